#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The question that comes before an editor writes an object over a file this run did not write.
class ReplaceQuestion {
    Q_DECLARE_TR_FUNCTIONS(ReplaceQuestion)
public:
    // Whether the object `objectName` may be written: true when its object file is missing or
    // was written by this run, otherwise the designer's answer to "replace it?", asked in a modal
    // box over `parent`'s window and titled like it. Only "Да" replaces; "Нет", Enter, Esc and
    // the close box keep the file.
    static bool mayWrite(QWidget *parent, const QString &objectName);
};

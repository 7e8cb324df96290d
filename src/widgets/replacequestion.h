#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The question that comes before an editor writes an object over a file this run did not write.
class ReplaceQuestion {
    Q_DECLARE_TR_FUNCTIONS(ReplaceQuestion)
public:
    // Asks whether the object `objectName`, whose file is already there, may be replaced, in a
    // modal box over `parent`'s window and titled like it. Only "Да" replaces; "Нет", Enter, Esc
    // and the close box keep the file.
    static bool confirm(QWidget *parent, const QString &objectName);
};

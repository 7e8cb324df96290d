#pragma once

#include <QDialog>
#include <QList>

class QPushButton;

namespace ui {
class SpinEdit;
}

// A small dialog that asks a few whole numbers, each a labelled spin edit, with "Да" and
// "Отмена": the position of a created or moved object, a zone, the value an action sets or adds.
class NumbersDialog : public QDialog {
    Q_OBJECT
public:
    struct Field {
        const char *name; // the spin edit's control name
        QString caption;
        int minimum = 0; // both 0: unbounded
        int maximum = 0;
    };
    NumbersDialog(const char *formName, const QString &caption, const QList<Field> &fields,
                  QWidget *parent = nullptr);

    // The numbers "Да" took, in field order; empty until then.
    QList<int> numbers() const { return m_numbers; }

private:
    void confirm();

    QList<ui::SpinEdit *> m_edits;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QList<int> m_numbers;
};

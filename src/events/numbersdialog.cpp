/*
 * Lays out one labelled spin edit per field, 32 pixels apart, with the two buttons below them. On
 * "Да" it collects the edits' values in field order before accepting. "Отмена" rejects without
 * setting numbers, so an empty list tells the caller nothing was taken.
 */
#include "events/numbersdialog.h"

#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/spinedit.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int fieldStep = 32;
} // namespace

NumbersDialog::NumbersDialog(const char *formName, const QString &caption, const QList<Field> &fields,
                             QWidget *parent)
    : QDialog(parent)
{
    // Two fields put the buttons at 16 + 2 × 32 = 80 and make the window 80 + 68 = 148 high.
    const int buttonsTop = 16 + int(fields.size()) * fieldStep;
    ui::setUpWindow(this, formName, caption, 192, 112, 249, buttonsTop + 25 + 16 + 27);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const int top = 12 + int(i) * fieldStep;
        auto *label = new QLabel(fields[i].caption, this);
        label->setGeometry(16, top + 3, 122, 17);
        auto *edit = ui::place(new ui::SpinEdit(this), fields[i].name, 144, top, 73, 22);
        edit->setBounds(fields[i].minimum, fields[i].maximum);
        // Each number starts at 0, or at its nearer bound when 0 is out of its range.
        edit->setValue(std::clamp(0, fields[i].minimum, std::max(fields[i].minimum, fields[i].maximum)));
        label->setBuddy(edit);
        m_edits << edit;
    }
    m_okButton = ui::button(this, "bOk", 24, buttonsTop, 75, 25, tr("Да"));
    m_cancelButton = ui::button(this, "bCancel", 136, buttonsTop, 75, 25, tr("Отмена"));
    ui::connectGuarded0(m_okButton, &QPushButton::clicked, this, &NumbersDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NumbersDialog::confirm()
{
    QList<int> numbers;
    for (ui::SpinEdit *edit : m_edits) {
        int value = edit->value();
        if (edit->bounded())
            value = std::clamp(value, edit->minValue(), edit->maxValue());
        numbers << value;
    }
    m_numbers = numbers;
    accept();
}

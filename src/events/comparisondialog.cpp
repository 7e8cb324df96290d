#include "events/comparisondialog.h"

#include "widgets/form.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {
// An unbounded spin edit at 0.
ui::SpinEdit *valueEdit(QWidget *parent, const char *name, int left, int top)
{
    auto *edit = ui::place(new ui::SpinEdit(parent), name, left, top, 49, 22);
    edit->setBounds(0, 0);
    edit->setValue(0);
    return edit;
}

QRadioButton *relationButton(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    return ui::place(new QRadioButton(caption, parent), name, left, top, 113, 17);
}
} // namespace

ComparisonDialog::ComparisonDialog(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmCompare1", tr("Сравнение с глобальным значением"), 192, 112, 319, 246);

    m_firstValueBox = ui::place(new QGroupBox(tr("Введите первое значение"), this), "GroupBox1", 8, 8, 297, 49);
    m_firstValueEdit = valueEdit(m_firstValueBox, "SpinEdit1", 96, 16);
    m_firstValueButton = ui::speedButton(m_firstValueBox, "SpeedButton1", 232, 16, 49, 25, tr("Редакт."));

    // The six relation buttons share their parent and so form one exclusive group; none is
    // chosen at first.
    m_relationBox = ui::place(new QGroupBox(tr("Выберите способ отношения"), this), "GroupBox2", 8, 64, 297, 81);
    m_equalButton = relationButton(m_relationBox, "RadioButton1", 8, 24, tr("равно"));
    m_notEqualButton = relationButton(m_relationBox, "RadioButton2", 8, 48, tr("не равно"));
    m_greaterButton = relationButton(m_relationBox, "RadioButton3", 88, 24, tr("больше"));
    m_greaterOrEqualButton = relationButton(m_relationBox, "RadioButton4", 176, 24, tr("больше или равно"));
    m_lessButton = relationButton(m_relationBox, "RadioButton5", 88, 48, tr("меньше"));
    m_lessOrEqualButton = relationButton(m_relationBox, "RadioButton6", 176, 48, tr("меньше или равно"));

    m_secondValueBox = ui::place(new QGroupBox(tr("Введите второе значение"), this), "GroupBox3", 8, 152, 297, 57);
    m_secondValueEdit = valueEdit(m_secondValueBox, "SpinEdit2", 104, 16);
    m_secondValueButton = ui::speedButton(m_secondValueBox, "SpeedButton2", 232, 16, 49, 25, tr("Редакт."));
}

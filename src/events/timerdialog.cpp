#include "events/timerdialog.h"

#include "widgets/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TimerDialog::TimerDialog(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmTimerSetup", QStringLiteral("fmTimerSetup"), 192, 112, 301, 173);

    m_timeBox = ui::place(new QGroupBox(tr("Введите значение времени"), this), "GroupBox1", 8, 8, 273, 73);
    m_minutesEdit = ui::place(new QLineEdit(m_timeBox), "eMin", 8, 32, 33, 21);
    m_minutesLabel = ui::label(m_timeBox, "Label1", 48, 40, 30, 13, tr("минут"));
    m_secondsEdit = ui::place(new QLineEdit(m_timeBox), "eSec", 88, 32, 33, 21);
    m_secondsLabel = ui::label(m_timeBox, "Label2", 128, 40, 35, 13, tr("секунд"));
    m_hundredthsEdit = ui::place(new QLineEdit(m_timeBox), "eSot", 184, 32, 33, 21);
    m_hundredthsLabel = ui::label(m_timeBox, "Label3", 224, 40, 30, 13, tr("сотых"));
    m_okButton = ui::button(this, "bOk", 32, 104, 75, 25, tr("Да"));
    m_cancelButton = ui::button(this, "bCancel", 176, 104, 75, 25, tr("Отмена"));
}

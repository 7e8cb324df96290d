#include "events/timerdialog.h"

#include "widgets/form.h"

TimerDialog::TimerDialog(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmTimerSetup", QStringLiteral("fmTimerSetup"), 192, 112, 301, 173);
}

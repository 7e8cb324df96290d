#include "events/timersetup.h"

#include "toolkit/form.h"

TfmTimerSetup::TfmTimerSetup(QWidget *parent) : QDialog(parent)
{
    instance = this;
    setObjectName(QStringLiteral("fmTimerSetup"));
    setWindowTitle(QStringLiteral("fmTimerSetup"));
    tk::setOuterGeometry(this, 192, 112, 301, 173);
}

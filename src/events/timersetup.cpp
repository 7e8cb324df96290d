/*
 * Constructs the dialog, stores it in the static instance pointer and sets its name, title and
 * geometry.
 */
#include "events/timersetup.h"

#include "widgets/form.h"

TfmTimerSetup::TfmTimerSetup(QWidget *parent) : QDialog(parent)
{
    instance = this;
    setObjectName(QStringLiteral("fmTimerSetup"));
    setWindowTitle(QStringLiteral("fmTimerSetup"));
    ui::setOuterGeometry(this, 192, 112, 301, 173);
}

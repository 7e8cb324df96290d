/*
 * Sets the comparison dialog's name, title and outer geometry, and records it as
 * TfmCompare1::instance.
 */
#include "events/compare1.h"

#include "widgets/form.h"

TfmCompare1::TfmCompare1(QWidget *parent) : QDialog(parent)
{
    instance = this;
    setObjectName(QStringLiteral("fmCompare1"));
    setWindowTitle(QStringLiteral("Сравнение с глобальным значением"));
    ui::setOuterGeometry(this, 192, 112, 319, 246);
}

/*
 * Sets up the bare creator window: records it as the current instance, names, titles and places
 * it.
 */
#include "active/createactive.h"

#include "widgets/form.h"

TfmCreateActive::TfmCreateActive(QWidget *parent) : QDialog(parent)
{
    instance = this;
    setObjectName(QStringLiteral("fmCreateActive"));
    setWindowTitle(QStringLiteral("Создание активного объекта"));
    ui::setOuterGeometry(this, 288, 223, 540, 482);
}

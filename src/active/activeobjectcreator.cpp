#include "active/activeobjectcreator.h"

#include "widgets/form.h"

ActiveObjectCreator::ActiveObjectCreator(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmCreateActive", QStringLiteral("Создание активного объекта"), 288, 223, 540, 482);
}

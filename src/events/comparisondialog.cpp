#include "events/comparisondialog.h"

#include "widgets/form.h"

ComparisonDialog::ComparisonDialog(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmCompare1", QStringLiteral("Сравнение с глобальным значением"), 192, 112, 319, 246);
}

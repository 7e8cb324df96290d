#include "widgets/replacequestion.h"

#include "graphics/textutil.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

// Asks in a modal question box whether an existing object file may be replaced, and reports
// whether the user chose the Yes button.
bool ReplaceQuestion::confirm(QWidget *parent, const QString &objectName)
{
    // The box takes its title from the parent's top-level window. The object name is shown
    // trimmed.
    QMessageBox question(QMessageBox::Question, parent->window()->windowTitle(),
                         tr("Объект «%1» уже есть. Заменить его?").arg(gfx::trimmed(objectName)),
                         QMessageBox::NoButton, parent);
    question.setObjectName(QStringLiteral("replaceObjectQuestion"));
    QPushButton *yes = question.addButton(tr("Да"), QMessageBox::YesRole);
    QPushButton *no = question.addButton(tr("Нет"), QMessageBox::NoRole);
    // Enter and Esc both keep the file: only a deliberate "Да" replaces it.
    question.setDefaultButton(no);
    question.setEscapeButton(no);
    // exec's return code is not used. The clicked button decides, and closing the box counts as
    // the escape button.
    question.exec();
    return question.clickedButton() == yes;
}

/*
 * Builds a modal chooser whose buttons each create an editor dialog, parented to the newest main
 * window, and run it modally. Construction records the chooser as the newest, lays out the window
 * and its three buttons, then wires the handlers. The background and active buttons are the only
 * ones given a handler.
 */
#include "app/objectkindchooser.h"

#include "active/activeobjectcreator.h"
#include "app/mainwindow.h"
#include "background/backgroundeditor.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

ObjectKindChooser::ObjectKindChooser(QWidget *parent) : QDialog(parent)
{
    // Set before anything else so that newest() finds this chooser; the QPointer turns null by
    // itself once the chooser is destroyed.
    s_newest = this;
    ui::setUpWindow(this, "FmNewObject", tr("Выберите тип создаваемого объекта"), 329, 178, 272, 159);

    m_backgroundButton = ui::speedButton(this, "sbFonCreate", 32, 40, 65, 41, tr("фоновый"));
    m_activeButton = ui::speedButton(this, "sbActiveCreate", 104, 40, 65, 41, tr("активный"));
    m_textButton = ui::speedButton(this, "SpeedButton3", 176, 40, 65, 41, tr("текстовый"));
    connectHandlers();
}

void ObjectKindChooser::connectHandlers()
{
    ui::connectGuarded0(m_backgroundButton, &ui::SpeedButton::clicked, this, &ObjectKindChooser::createBackground);
    ui::connectGuarded0(m_activeButton, &ui::SpeedButton::clicked, this, &ObjectKindChooser::createActiveObject);
}

// The editors outlive this chooser: they belong to the main window and stay, hidden, until the
// program ends.
void ObjectKindChooser::createBackground()
{
    (new BackgroundEditor(MainWindow::newest()))->exec();
}

void ObjectKindChooser::createActiveObject()
{
    (new ActiveObjectCreator(MainWindow::newest()))->exec();
}

/*
 * Lists the objects an event may name and returns the one taken. Objects not placed on the level
 * are shown but disabled. Both "Да" and a double click go through takeItem, which accepts only an
 * enabled item and stores its text.
 */
#include "events/objectchooser.h"

#include "graphics/error.h"
#include "widgets/form.h"
#include "widgets/guarded.h"

#include <QListWidget>
#include <QPushButton>

ObjectChooser::ObjectChooser(const QList<events::ObjectOption> &objects, QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmChooseObject", tr("Выбор объекта"), 192, 112, 249, 300);
    m_objectList = ui::place(new QListWidget(this), "lbObjects", 8, 8, 225, 209);
    for (const events::ObjectOption &object : objects) {
        auto *item = new QListWidgetItem(object.name, m_objectList);
        if (!object.placed) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setToolTip(tr("Не размещён на уровне: события называют только объекты уровня"));
        }
    }
    m_okButton = ui::button(this, "bOk", 24, 232, 75, 25, tr("Да"));
    m_cancelButton = ui::button(this, "bCancel", 136, 232, 75, 25, tr("Отмена"));
    connectHandlers();
}

void ObjectChooser::connectHandlers()
{
    ui::connectGuarded0(m_okButton, &QPushButton::clicked, this, &ObjectChooser::confirm);
    ui::connectGuarded(m_objectList, &QListWidget::itemDoubleClicked, this, &ObjectChooser::takeItem);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ObjectChooser::confirm()
{
    QListWidgetItem *item = m_objectList->currentItem();
    // Without a selected current item this throws instead of accepting, so the dialog stays open.
    if (!item || !item->isSelected())
        throw gfx::Error(tr("Choose an object in the list first"));
    takeItem(item);
}

void ObjectChooser::takeItem(QListWidgetItem *item)
{
    // A disabled, unplaced object is never taken, and the dialog stays open.
    if (!(item->flags() & Qt::ItemIsEnabled))
        return;
    m_chosen = item->text();
    accept();
}

#include "events/neweventdialog.h"

#include "events/conditioncatalogue.h"
#include "events/parameterprompts.h"
#include "widgets/errorbox.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "workspace/paths.h"

#include <QGroupBox>

namespace {
constexpr int iconTop = 32;
constexpr int iconSize = 33;
} // namespace

NewEventDialog::NewEventDialog(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmNewEvent", tr("Новое событие"), 417, 233, 541, 355);

    m_conditionBox = ui::place(new QGroupBox(tr("Выберите тип и название условия"), this), "GroupBox1",
                               16, 24, 337, 177);
    // The box stands out in the button-highlight colour rather than the window's.
    m_conditionBox->setBackgroundRole(QPalette::Light);
    m_conditionBox->setAutoFillBackground(true);

    for (const events::ConditionCategory &category : events::conditionCatalogue()) {
        m_icons.push_back(ui::place(new ui::PictureBox(m_conditionBox), category.iconName, category.iconLeft, iconTop,
                                    iconSize, iconSize));
        auto *menu = new ui::PopupMenu(this);
        ui::setControlName(menu, category.menuName);
        for (const events::Condition &condition : category.conditions) {
            QAction *item = ui::menuItem(menu, condition.itemName, condition.caption);
            const QString type = condition.type;
            ui::connectGuardedCall(item, &QAction::triggered, this, [this, type] { chooseCondition(type); });
        }
        m_menus.push_back(menu);
    }

    // The menus are bound only once every icon has loaded, so a failed load leaves all icons
    // without menus.
    ui::guard([this] {
        loadIcons();
        bindMenus();
    });
}

void NewEventDialog::loadIcons()
{
    const auto &catalogue = events::conditionCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        m_icons[i]->loadFromFile(ws::eventIconPath(catalogue[i].pictureNumber));
}

void NewEventDialog::bindMenus()
{
    for (std::size_t i = 0; i < m_icons.size(); ++i)
        m_icons[i]->setPopupMenu(m_menus[i]);
}

// An item without a type adds nothing; a cancelled parameter dialog leaves this dialog open for
// another choice.
void NewEventDialog::chooseCondition(const QString &type)
{
    if (type.isEmpty())
        return;
    const std::optional<level::EventItem> condition = events::askCondition(type, m_objects, this);
    if (!condition)
        return;
    m_chosen = condition;
    accept();
}

#pragma once

#include "events/objectchooser.h"
#include "level/model/events.h"

#include <QDialog>
#include <QPointer>

#include <optional>
#include <vector>

class QGroupBox;

namespace ui {
class PictureBox;
class PopupMenu;
}

// The new-event dialog: the condition catalogue as seven category icons, each with a pop-up
// menu of its conditions. Built anew for every opening; the icons are read from the working
// directory of that moment. Choosing a condition asks its parameters and, unless a dialog on the
// way is cancelled, closes the dialog with that condition chosen.
class NewEventDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewEventDialog(QWidget *parent = nullptr);

    // The most recently created dialog, or null once it is gone.
    static NewEventDialog *newest() { return s_newest; }

    // The objects a condition may name, for the object chooser.
    void setObjects(const QList<events::ObjectOption> &objects) { m_objects = objects; }

    // The condition chosen with its parameters; none until then.
    std::optional<level::EventItem> chosen() const { return m_chosen; }

private:
    void loadIcons();
    void bindMenus();
    void chooseCondition(const QString &type);

    inline static QPointer<NewEventDialog> s_newest;

    QGroupBox *m_conditionBox;
    std::vector<ui::PictureBox *> m_icons;
    std::vector<ui::PopupMenu *> m_menus;
    QList<events::ObjectOption> m_objects;
    std::optional<level::EventItem> m_chosen;
};

#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

class QGroupBox;

namespace ui {
class PictureBox;
class PopupMenu;
}

// The new-event dialog: the condition catalogue as seven category icons, each with a pop-up
// menu of its conditions. Built anew for every opening; the icons are read from the working
// directory of that moment. It returns nothing and its menu items have no actions.
class NewEventDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewEventDialog(QWidget *parent = nullptr);

    // The most recently created dialog, or null once it is gone.
    static NewEventDialog *newest() { return s_newest; }

private:
    void loadIcons();
    void bindMenus();

    inline static QPointer<NewEventDialog> s_newest;

    QGroupBox *m_conditionBox;
    std::vector<ui::PictureBox *> m_icons;
    std::vector<ui::PopupMenu *> m_menus;
};

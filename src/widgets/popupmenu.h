#pragma once

#include <QMenu>

namespace ui {

// A pop-up menu whose automatic showing (on a right click over the control it is attached to)
// can be switched off and on at run time.
class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr);

    bool autoPopup() const { return m_autoPopup; }
    void setAutoPopup(bool on) { m_autoPopup = on; }

    // Shows the menu at a global position when automatic showing is on.
    void popupIfAutomatic(const QPoint &globalPos);

private:
    bool m_autoPopup = true;
};

// Opens `menu` on right clicks over `widget` (for controls that are not PictureBoxes).
void attachPopup(QWidget *widget, PopupMenu *menu);

} // namespace ui

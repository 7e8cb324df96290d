#pragma once

#include "level/model/movement.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace level {
class ClickEdit;
}
namespace ui {
class SpeedButton;
}

// The key-control settings of 8-direction movement: a speed and one phone key per direction.
// A click on a direction's edit opens the key chooser and shows the chosen key code there; a key
// that steers another direction already is refused with a word under the directions. "Да" keeps
// what the window shows as the movement it hands back.
class KeyControlSettings : public QDialog {
    Q_OBJECT
public:
    // Opens showing `shown`'s speed and keys (a movement of no type shows speed 0 and no keys).
    explicit KeyControlSettings(QWidget *parent = nullptr, const level::Movement &shown = {});

    // The 8-direction movement the window showed when "Да" closed it; nothing after "Отмена", the
    // close box, or while it is open.
    const std::optional<level::Movement> &confirmedMovement() const { return m_confirmed; }

    // The most recently created settings window, or null once it is gone.
    static KeyControlSettings *newest() { return s_newest; }

private:
    level::ClickEdit *keyEdit(const char *name, int top);
    level::ClickEdit *keyEditOf(level::Direction direction) const;
    void connectHandlers();
    // Opens a new key chooser and shows its key code in the edit of `direction` (empty when it
    // was closed without one), unless another direction has that key.
    void chooseKey(level::Direction direction);
    level::Movement shownMovement() const;
    void confirm();
    void cancel();

    inline static QPointer<KeyControlSettings> s_newest;

    QLabel *m_speedLabel;
    QSlider *m_speedSlider;
    QLabel *m_speedValueLabel;
    QGroupBox *m_movementBox;
    QLabel *m_leftLabel;
    QLabel *m_rightLabel;
    QLabel *m_upLabel;
    QLabel *m_downLabel;
    level::ClickEdit *m_leftKeyEdit;
    level::ClickEdit *m_rightKeyEdit;
    level::ClickEdit *m_upKeyEdit;
    level::ClickEdit *m_downKeyEdit;
    QLabel *m_keyInUseLabel;
    ui::SpeedButton *m_okButton;
    ui::SpeedButton *m_cancelButton;
    std::optional<level::Movement> m_confirmed;
};

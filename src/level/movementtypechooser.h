#pragma once

#include "level/model/movement.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class QGroupBox;
class QPushButton;

namespace ui {
class SpeedButton;
}

// The movement-type chooser. "8 направлений" leads to the key-control settings; "Запланированное"
// and "Статический" close it with their choice, which the level editor carries out (the path
// settings, or no movement); the other types are shown but unavailable.
class MovementTypeChooser : public QDialog {
    Q_OBJECT
public:
    // `current` is the movement the key-control settings open with.
    explicit MovementTypeChooser(QWidget *parent = nullptr, const level::Movement &current = {});

    // The movement confirmed in the key-control settings, if they were closed with "Да", or no
    // movement after "Статический".
    const std::optional<level::Movement> &chosenMovement() const { return m_chosen; }
    // Whether "Запланированное" was chosen: the path settings are to open.
    bool pathChosen() const { return m_pathChosen; }

    // The most recently created chooser, or null once it is gone.
    static MovementTypeChooser *newest() { return s_newest; }

private:
    void connectHandlers();
    void setUpKeyControl();
    void chooseStatic();
    void choosePath();
    void cancel();

    inline static QPointer<MovementTypeChooser> s_newest;

    QGroupBox *m_playerControlBox;
    ui::SpeedButton *m_pointerButton;
    ui::SpeedButton *m_keysButton;
    ui::SpeedButton *m_carButton;
    ui::SpeedButton *m_platformButton;
    QGroupBox *m_phoneControlBox;
    ui::SpeedButton *m_bouncingBallButton;
    ui::SpeedButton *m_plannedPathButton;
    ui::SpeedButton *m_staticButton;
    QPushButton *m_cancelButton;
    level::Movement m_current;
    std::optional<level::Movement> m_chosen;
    bool m_pathChosen = false;
};

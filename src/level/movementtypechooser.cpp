/*
 * Builds the movement-type chooser at fixed pixel places and records its answer for the caller to
 * read once exec returns. Each enabled button stores its choice and closes the dialog: the
 * key-control settings fill m_chosen with what they confirmed, Статический stores a default
 * Movement, Запланированное sets m_pathChosen, and Отмена leaves both untouched. s_newest tracks
 * the latest chooser.
 */
#include "level/movementtypechooser.h"

#include "level/keycontrolsettings.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

#include <QGroupBox>
#include <QPushButton>

MovementTypeChooser::MovementTypeChooser(QWidget *parent, const level::Movement &current)
    : QDialog(parent), m_current(current)
{
    // s_newest is a QPointer, so it turns null once this dialog is destroyed.
    s_newest = this;
    ui::setUpWindow(this, "fmMovementType", tr("Выбор типа движения"), 192, 112, 249, 378);

    m_playerControlBox =
        ui::place(new QGroupBox(tr("Контроль игроком"), this), "GroupBox1", 8, 8, 225, 129);
    m_pointerButton = ui::speedButton(m_playerControlBox, "sbContrMouse", 8, 24, 89, 41, tr("Курсор"));
    m_keysButton =
        ui::speedButton(m_playerControlBox, "sbContrKlav", 120, 24, 89, 41, tr("8 направлений"));
    m_carButton = ui::speedButton(m_playerControlBox, "sbContrCar", 8, 80, 89, 41, tr("Автомобиль"));
    m_platformButton =
        ui::speedButton(m_playerControlBox, "sbContrplatform", 120, 80, 89, 41, tr("Платформа"));

    m_phoneControlBox =
        ui::place(new QGroupBox(tr("Контроль телефоном"), this), "GroupBox2", 8, 152, 225, 73);
    m_bouncingBallButton =
        ui::speedButton(m_phoneControlBox, "sbContrball", 8, 24, 89, 41, tr("Прыгающий мяч"));
    m_plannedPathButton =
        ui::speedButton(m_phoneControlBox, "sbContrWay", 120, 24, 89, 41, tr("Запланированное"));

    m_staticButton = ui::speedButton(this, "sbContrStatic", 72, 248, 97, 41, tr("Статический"));
    m_cancelButton = ui::button(this, "BitBtn1", 144, 320, 81, 17, tr("Отмена"));

    // Four types are shown disabled; keys, path and static are the ones connected in
    // connectHandlers.
    for (ui::SpeedButton *unavailable : {m_pointerButton, m_carButton, m_platformButton, m_bouncingBallButton})
        unavailable->setEnabled(false);
    connectHandlers();
}

void MovementTypeChooser::connectHandlers()
{
    ui::connectGuarded0(m_keysButton, &ui::SpeedButton::clicked, this, &MovementTypeChooser::setUpKeyControl);
    ui::connectGuarded0(m_staticButton, &ui::SpeedButton::clicked, this, &MovementTypeChooser::chooseStatic);
    ui::connectGuarded0(m_plannedPathButton, &ui::SpeedButton::clicked, this, &MovementTypeChooser::choosePath);
    ui::connectGuarded0(m_cancelButton, &QPushButton::clicked, this, &MovementTypeChooser::cancel);
}

void MovementTypeChooser::setUpKeyControl()
{
    // The settings open on m_current, the movement the caller passed in.
    auto *settings = new KeyControlSettings(this, m_current);
    settings->exec();
    // Taken whatever the settings ended with; an empty answer leaves the chooser with no choice.
    m_chosen = settings->confirmedMovement();
    close();
}

void MovementTypeChooser::chooseStatic()
{
    // A default Movement is the no-movement answer chosenMovement promises after Статический.
    m_chosen = level::Movement();
    close();
}

void MovementTypeChooser::choosePath()
{
    m_pathChosen = true;
    close();
}

void MovementTypeChooser::cancel()
{
    close();
}

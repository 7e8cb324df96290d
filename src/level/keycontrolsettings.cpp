/*
 * Builds the settings dialog for an 8-direction movement and turns its widgets back into a
 * Movement. The slider and the four edits are the only store of the settings. The constructor
 * fills them from `shown`, chooseKey writes chosen codes into them, and shownMovement reads them
 * back for the duplicate-key check and when "Да" confirms. Each click on an edit runs a key
 * chooser modally. Its code is refused when level::directionWithKey finds another direction
 * holding it.
 */
#include "level/keycontrolsettings.h"

#include "level/clickedit.h"
#include "level/keychooser.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <array>

KeyControlSettings::KeyControlSettings(QWidget *parent, const level::Movement &shown) : QDialog(parent)
{
    // The pointer is a QPointer, so newest() becomes null once this dialog is destroyed.
    s_newest = this;
    ui::setUpWindow(this, "fmsbContrKlav", tr("Настройки режима перемещения"), 192, 112, 291, 483);

    m_speedLabel = ui::label(this, "Label1", 32, 48, 47, 13, tr("скорость"));
    m_speedSlider = ui::place(new QSlider(Qt::Horizontal, this), "TrackBar1", 112, 40, 150, 45);
    m_speedSlider->setRange(0, 100);
    m_speedSlider->setValue(0);
    m_speedSlider->setTickPosition(QSlider::TicksBelow);
    m_speedSlider->setTickInterval(1);
    // The speed as a number, under its caption and left of the bar, kept up as the bar moves.
    m_speedValueLabel = ui::label(this, "lbSpeedValue", 32, 64, 73, 21, QString());
    m_speedValueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // qOverload<int> picks QLabel::setNum(int) over its double overload. The connection is made
    // before the speed from `shown` is set, so that setValue also updates the number.
    connect(m_speedSlider, &QSlider::valueChanged, m_speedValueLabel, qOverload<int>(&QLabel::setNum));
    // Connecting emits nothing, so the starting 0 has to be shown by hand.
    m_speedValueLabel->setNum(m_speedSlider->value());

    m_movementBox = ui::place(new QGroupBox(tr("Движение"), this), "GroupBox1", 32, 88, 217, 273);
    m_leftLabel = ui::label(m_movementBox, "Label2", 8, 40, 31, 13, tr("Влево"));
    m_rightLabel = ui::label(m_movementBox, "Label3", 8, 64, 37, 13, tr("Вправо"));
    m_upLabel = ui::label(m_movementBox, "Label4", 8, 88, 30, 13, tr("Вверх"));
    m_downLabel = ui::label(m_movementBox, "Label5", 8, 112, 25, 13, tr("Вниз"));
    m_leftKeyEdit = keyEdit("Edit1", 40);
    m_rightKeyEdit = keyEdit("Edit2", 64);
    m_upKeyEdit = keyEdit("Edit3", 88);
    m_downKeyEdit = keyEdit("Edit4", 112);
    // Below the directions, in the space above the buttons.
    m_keyInUseLabel = ui::label(this, "lbKeyInUse", 16, 365, 259, 15, QString());

    // Any other movement type leaves the slider at 0 and all four edits empty.
    if (shown.type == level::Movement::Type::EightDirections) {
        m_speedSlider->setValue(shown.speed);
        for (level::Direction d : runtime::directions)
            keyEditOf(d)->setText(shown.key(d));
    }

    m_okButton = ui::speedButton(this, "SpeedButton1", 40, 384, 81, 17, tr("Да"));
    m_cancelButton = ui::speedButton(this, "SpeedButton2", 160, 384, 81, 17, tr("Отмена"));
    connectHandlers();
}

level::ClickEdit *KeyControlSettings::keyEdit(const char *name, int top)
{
    return ui::place(new level::ClickEdit(m_movementBox), name, 64, top, 41, 21);
}

level::ClickEdit *KeyControlSettings::keyEditOf(level::Direction direction) const
{
    switch (direction) {
    case level::Direction::Right: return m_rightKeyEdit;
    case level::Direction::Up: return m_upKeyEdit;
    case level::Direction::Left: return m_leftKeyEdit;
    case level::Direction::Down: return m_downKeyEdit;
    }
    // Only the four directions are handled; Q_UNREACHABLE marks any other value as impossible.
    Q_UNREACHABLE();
}

void KeyControlSettings::connectHandlers()
{
    for (level::Direction d : runtime::directions)
        ui::connectGuardedCall(keyEditOf(d), &level::ClickEdit::clicked, this, [this, d] { chooseKey(d); });
    ui::connectGuarded0(m_okButton, &ui::SpeedButton::clicked, this, &KeyControlSettings::confirm);
    ui::connectGuarded0(m_cancelButton, &ui::SpeedButton::clicked, this, &KeyControlSettings::cancel);
}

void KeyControlSettings::chooseKey(level::Direction direction)
{
    auto *chooser = new KeyChooser(this);
    chooser->exec();
    const QString code = chooser->selectedKey();
    // The check runs on what the window shows now, so keys chosen since it opened count even
    // though nothing is confirmed yet. On refusal the edit keeps its old key.
    if (const auto holder = level::directionWithKey(shownMovement(), code, direction)) {
        m_keyInUseLabel->setText(tr("Клавиша «%1» уже задана: %2")
                                     .arg(code, level::directionCaption(*holder)));
        return;
    }
    // Once a key is taken, this removes any earlier refusal message.
    m_keyInUseLabel->clear();
    keyEditOf(direction)->setText(code);
}

level::Movement KeyControlSettings::shownMovement() const
{
    level::Movement movement;
    // The type is always 8 directions, whatever type `shown` had.
    movement.type = level::Movement::Type::EightDirections;
    movement.speed = m_speedSlider->value();
    for (level::Direction d : runtime::directions)
        movement.key(d) = keyEditOf(d)->text();
    return movement;
}

void KeyControlSettings::confirm()
{
    // Set before close(), so the caller can read it as soon as exec returns.
    m_confirmed = shownMovement();
    close();
}

void KeyControlSettings::cancel()
{
    close();
}

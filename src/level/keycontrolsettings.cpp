#include "level/keycontrolsettings.h"

#include "level/clickedit.h"
#include "level/keychooser.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>

KeyControlSettings::KeyControlSettings(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmsbContrKlav", tr("Настройки режима перемещения"), 192, 112, 291, 483);

    m_speedLabel = ui::label(this, "Label1", 32, 48, 47, 13, tr("скорость"));
    m_speedSlider = ui::place(new QSlider(Qt::Horizontal, this), "TrackBar1", 112, 40, 150, 45);
    m_speedSlider->setRange(0, 100);
    m_speedSlider->setValue(0);
    m_speedSlider->setTickPosition(QSlider::TicksBelow);
    m_speedSlider->setTickInterval(1);

    m_movementBox = ui::place(new QGroupBox(tr("Движение"), this), "GroupBox1", 32, 88, 217, 273);
    m_leftLabel = ui::label(m_movementBox, "Label2", 8, 40, 31, 13, tr("Влево"));
    m_rightLabel = ui::label(m_movementBox, "Label3", 8, 64, 37, 13, tr("Вправо"));
    m_upLabel = ui::label(m_movementBox, "Label4", 8, 88, 30, 13, tr("Вверх"));
    m_downLabel = ui::label(m_movementBox, "Label5", 8, 112, 25, 13, tr("Вниз"));
    m_leftKeyEdit = keyEdit("Edit1", 40);
    m_rightKeyEdit = keyEdit("Edit2", 64);
    m_upKeyEdit = keyEdit("Edit3", 88);
    m_downKeyEdit = keyEdit("Edit4", 112);

    m_okButton = ui::speedButton(this, "SpeedButton1", 40, 384, 81, 17, tr("Да"));
    m_cancelButton = ui::speedButton(this, "SpeedButton2", 160, 384, 81, 17, tr("Отмена"));
    connectHandlers();
}

level::ClickEdit *KeyControlSettings::keyEdit(const char *name, int top)
{
    return ui::place(new level::ClickEdit(m_movementBox), name, 64, top, 41, 21);
}

void KeyControlSettings::connectHandlers()
{
    for (level::ClickEdit *edit : {m_leftKeyEdit, m_rightKeyEdit, m_upKeyEdit, m_downKeyEdit})
        ui::connectGuardedCall(edit, &level::ClickEdit::clicked, this, [this, edit] { chooseKeyInto(edit); });
    ui::connectGuarded0(m_okButton, &ui::SpeedButton::clicked, this, &KeyControlSettings::confirm);
    ui::connectGuarded0(m_cancelButton, &ui::SpeedButton::clicked, this, &KeyControlSettings::cancel);
}

void KeyControlSettings::chooseKeyInto(QLineEdit *edit)
{
    auto *chooser = new KeyChooser(this);
    chooser->exec();
    edit->setText(chooser->selectedKey());
}

// "Да" keeps nothing: it closes the window as "Отмена" does.
void KeyControlSettings::confirm()
{
    close();
}

void KeyControlSettings::cancel()
{
    close();
}

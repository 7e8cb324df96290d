#include "level/keychooser.h"

#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

namespace {

// The keypad, top to bottom and left to right: each button's name, place, caption and the key
// code it stands for. The arrows' captions are translated; digits and signs are shown as they are.
struct KeyButton {
    const char *name;
    int left, top, width, height;
    const char *caption; // UTF-8, untranslated
    const char *keyCode;
};

const KeyButton keypad[] = {
    {"SpeedButton1", 8, 8, 41, 17, "", "ls"},
    {"SpeedButton6", 144, 8, 41, 17, "", "rs"},
    {"SpeedButton3", 80, 24, 33, 25, QT_TRANSLATE_NOOP("KeyChooser", "вверх"), "vv"},
    {"SpeedButton2", 48, 48, 33, 25, QT_TRANSLATE_NOOP("KeyChooser", "влево"), "vl"},
    {"SpeedButton19", 80, 48, 33, 25, "", "enter"},
    {"SpeedButton4", 112, 48, 33, 25, QT_TRANSLATE_NOOP("KeyChooser", "вправо"), "vp"},
    {"SpeedButton5", 80, 72, 33, 25, QT_TRANSLATE_NOOP("KeyChooser", "вниз"), "vn"},
    {"SpeedButton7", 32, 112, 33, 17, "1", "1"},
    {"SpeedButton8", 80, 112, 33, 17, "2", "2"},
    {"SpeedButton9", 128, 112, 33, 17, "3", "3"},
    {"SpeedButton12", 32, 136, 33, 17, "4", "4"},
    {"SpeedButton11", 80, 136, 33, 17, "5", "5"},
    {"SpeedButton10", 128, 136, 33, 17, "6", "6"},
    {"SpeedButton15", 32, 160, 33, 17, "7", "7"},
    {"SpeedButton14", 80, 160, 33, 17, "8", "8"},
    {"SpeedButton13", 128, 160, 33, 17, "9", "9"},
    {"SpeedButton18", 32, 184, 33, 17, "*", "*"},
    {"SpeedButton17", 80, 184, 33, 17, "0", "0"},
    {"SpeedButton16", 128, 184, 33, 17, "#", "#"},
};

} // namespace

KeyChooser::KeyChooser(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmSelectKey", tr("Выбор кнопки"), 1185, 349, 205, 251);
    buildKeypad();
}

void KeyChooser::buildKeypad()
{
    for (const KeyButton &key : keypad) {
        auto *button = ui::speedButton(this, key.name, key.left, key.top, key.width, key.height,
                                       tr(key.caption));
        ui::connectGuardedCall(button, &ui::SpeedButton::clicked, this,
                               [this, code = QString::fromLatin1(key.keyCode)] { choose(code); });
    }
}

// The designed position lies beyond the right edge of screens narrower than 1390 pixels. The
// window is kept inside once it is shown, when its frame is known.
void KeyChooser::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui::keepOnScreen(this);
}

void KeyChooser::choose(const QString &keyCode)
{
    m_selectedKey = keyCode;
    close();
}

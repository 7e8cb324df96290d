/*
 * Builds the phone keypad dialog from the keypad table and records the key code of the clicked
 * button in SelectedKey. Each row names the member to fill, the button's object name, place,
 * caption and click handler, so the constructor makes all nineteen buttons in one loop. Every
 * handler passes its fixed code to choose, which stores it and closes the dialog; the caller reads
 * SelectedKey afterwards. showEvent pulls the window onto the screen once shown.
 */
#include "level/selectkey.h"

#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

namespace {

// The keypad, top to bottom and left to right.
struct KeyButton {
    // Pointer to the TfmSelectKey field that receives the created button.
    ui::SpeedButton *TfmSelectKey::*member;
    const char *name;
    int left, top, width, height;
    const char *caption; // UTF-8
    // The slot connected to the button's click.
    void (TfmSelectKey::*handler)();
};

// Three rows have empty captions; their buttons are still made and connected like the rest.
const KeyButton keypad[] = {
    {&TfmSelectKey::SpeedButton1, "SpeedButton1", 8, 8, 41, 17, "", &TfmSelectKey::SpeedButton1Click},
    {&TfmSelectKey::SpeedButton6, "SpeedButton6", 144, 8, 41, 17, "", &TfmSelectKey::SpeedButton6Click},
    {&TfmSelectKey::SpeedButton3, "SpeedButton3", 80, 24, 33, 25, "вверх", &TfmSelectKey::SpeedButton3Click},
    {&TfmSelectKey::SpeedButton2, "SpeedButton2", 48, 48, 33, 25, "влево", &TfmSelectKey::SpeedButton2Click},
    {&TfmSelectKey::SpeedButton19, "SpeedButton19", 80, 48, 33, 25, "", &TfmSelectKey::SpeedButton19Click},
    {&TfmSelectKey::SpeedButton4, "SpeedButton4", 112, 48, 33, 25, "вправо", &TfmSelectKey::SpeedButton4Click},
    {&TfmSelectKey::SpeedButton5, "SpeedButton5", 80, 72, 33, 25, "вниз", &TfmSelectKey::SpeedButton5Click},
    {&TfmSelectKey::SpeedButton7, "SpeedButton7", 32, 112, 33, 17, "1", &TfmSelectKey::SpeedButton7Click},
    {&TfmSelectKey::SpeedButton8, "SpeedButton8", 80, 112, 33, 17, "2", &TfmSelectKey::SpeedButton8Click},
    {&TfmSelectKey::SpeedButton9, "SpeedButton9", 128, 112, 33, 17, "3", &TfmSelectKey::SpeedButton9Click},
    {&TfmSelectKey::SpeedButton12, "SpeedButton12", 32, 136, 33, 17, "4", &TfmSelectKey::SpeedButton12Click},
    {&TfmSelectKey::SpeedButton11, "SpeedButton11", 80, 136, 33, 17, "5", &TfmSelectKey::SpeedButton11Click},
    {&TfmSelectKey::SpeedButton10, "SpeedButton10", 128, 136, 33, 17, "6", &TfmSelectKey::SpeedButton10Click},
    {&TfmSelectKey::SpeedButton15, "SpeedButton15", 32, 160, 33, 17, "7", &TfmSelectKey::SpeedButton15Click},
    {&TfmSelectKey::SpeedButton14, "SpeedButton14", 80, 160, 33, 17, "8", &TfmSelectKey::SpeedButton14Click},
    {&TfmSelectKey::SpeedButton13, "SpeedButton13", 128, 160, 33, 17, "9", &TfmSelectKey::SpeedButton13Click},
    {&TfmSelectKey::SpeedButton18, "SpeedButton18", 32, 184, 33, 17, "*", &TfmSelectKey::SpeedButton18Click},
    {&TfmSelectKey::SpeedButton17, "SpeedButton17", 80, 184, 33, 17, "0", &TfmSelectKey::SpeedButton17Click},
    {&TfmSelectKey::SpeedButton16, "SpeedButton16", 128, 184, 33, 17, "#", &TfmSelectKey::SpeedButton16Click},
};

} // namespace

TfmSelectKey::TfmSelectKey(QWidget *parent)
    : QDialog(parent)
{
    // Each new dialog overwrites instance, so it names the latest one built.
    instance = this;
    setObjectName(QStringLiteral("fmSelectKey"));
    setWindowTitle(QStringLiteral("Выбор кнопки"));
    ui::setOuterGeometry(this, 1185, 349, 205, 251);

    for (const KeyButton &key : keypad) {
        auto *button = ui::place(new ui::SpeedButton(this), key.name, key.left, key.top, key.width, key.height);
        // The captions are UTF-8 Cyrillic held in plain char strings, hence fromUtf8.
        button->setText(QString::fromUtf8(key.caption));
        // Fills the named field so other code can reach the button through it.
        this->*key.member = button;
        ui::connectGuarded0(button, &ui::SpeedButton::clicked, this, key.handler);
    }
}

// The designed position lies beyond the right edge of screens narrower than 1390 pixels. The
// window is kept inside once it is shown, when its frame is known.
void TfmSelectKey::showEvent(QShowEvent *event)
{
    // The base handler runs first so the window is shown before keepOnScreen moves it.
    QDialog::showEvent(event);
    ui::keepOnScreen(this);
}

void TfmSelectKey::choose(const QString &keyCode)
{
    // Closing without a click leaves SelectedKey as it was.
    SelectedKey = keyCode;
    close();
}

void TfmSelectKey::SpeedButton1Click()
{
    choose(QStringLiteral("ls"));
}

void TfmSelectKey::SpeedButton2Click()
{
    choose(QStringLiteral("vl"));
}

void TfmSelectKey::SpeedButton3Click()
{
    choose(QStringLiteral("vv"));
}

void TfmSelectKey::SpeedButton4Click()
{
    choose(QStringLiteral("vp"));
}

void TfmSelectKey::SpeedButton5Click()
{
    choose(QStringLiteral("vn"));
}

void TfmSelectKey::SpeedButton6Click()
{
    choose(QStringLiteral("rs"));
}

void TfmSelectKey::SpeedButton7Click()
{
    choose(QStringLiteral("1"));
}

void TfmSelectKey::SpeedButton8Click()
{
    choose(QStringLiteral("2"));
}

void TfmSelectKey::SpeedButton9Click()
{
    choose(QStringLiteral("3"));
}

void TfmSelectKey::SpeedButton10Click()
{
    // SpeedButton10 sits at the right of the 4-5-6 row, captioned 6, so it chooses 6 despite its
    // number.
    choose(QStringLiteral("6"));
}

void TfmSelectKey::SpeedButton11Click()
{
    choose(QStringLiteral("5"));
}

void TfmSelectKey::SpeedButton12Click()
{
    // SpeedButton12 sits at the left of that row, captioned 4.
    choose(QStringLiteral("4"));
}

void TfmSelectKey::SpeedButton13Click()
{
    // Button numbers in the 7-8-9 row also run right to left: SpeedButton13 is captioned 9.
    choose(QStringLiteral("9"));
}

void TfmSelectKey::SpeedButton14Click()
{
    choose(QStringLiteral("8"));
}

void TfmSelectKey::SpeedButton15Click()
{
    choose(QStringLiteral("7"));
}

void TfmSelectKey::SpeedButton16Click()
{
    choose(QStringLiteral("#"));
}

void TfmSelectKey::SpeedButton17Click()
{
    choose(QStringLiteral("0"));
}

void TfmSelectKey::SpeedButton18Click()
{
    choose(QStringLiteral("*"));
}

void TfmSelectKey::SpeedButton19Click()
{
    // SpeedButton19 is the uncaptioned button in the middle of the arrow cross.
    choose(QStringLiteral("enter"));
}

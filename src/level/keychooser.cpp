#include "level/keychooser.h"

#include "level/model/phonekeys.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

KeyChooser::KeyChooser(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmSelectKey", tr("Выбор кнопки"), 1185, 349, 205, 251);
    buildKeypad();
}

void KeyChooser::buildKeypad()
{
    for (const level::PhoneKey &key : level::phoneKeys()) {
        auto *button = ui::speedButton(this, key.buttonName, key.left, key.top, key.width, key.height,
                                       tr(key.caption));
        ui::connectGuardedCall(button, &ui::SpeedButton::clicked, this,
                               [this, code = QString::fromLatin1(key.code)] { choose(code); });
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

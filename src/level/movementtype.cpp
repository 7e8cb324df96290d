/*
 * Builds the older movement-type dialog at fixed pixel places: a player-control group, a
 * phone-control group, Статический and Отмена. The constructor records itself in instance, lays
 * out the buttons through speedButton and disables four types. Only 8 направлений and Отмена are
 * connected: the first runs the key-control settings modally and then closes the dialog, the
 * second just closes it. No choice is stored here.
 */
#include "level/movementtype.h"

#include "level/contrklav.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

#include <QGroupBox>
#include <QPushButton>

namespace {
// Places a speed button under parent with its object name and geometry, then sets its caption.
ui::SpeedButton *speedButton(QWidget *parent, const char *name, int left, int top, int width, int height,
                             const QString &caption)
{
    auto *button = ui::place(new ui::SpeedButton(parent), name, left, top, width, height);
    button->setText(caption);
    return button;
}
} // namespace

TfmMovementType::TfmMovementType(QWidget *parent)
    : QDialog(parent)
{
    // Each new dialog overwrites instance, so it names the latest one built.
    instance = this;
    setObjectName(QStringLiteral("fmMovementType"));
    setWindowTitle(QStringLiteral("Выбор типа движения"));
    ui::setOuterGeometry(this, 192, 112, 249, 378);

    GroupBox1 = ui::place(new QGroupBox(QStringLiteral("Контроль игроком"), this), "GroupBox1", 8, 8, 225, 129);
    sbContrMouse = speedButton(GroupBox1, "sbContrMouse", 8, 24, 89, 41, QStringLiteral("Курсор"));
    sbContrKlav = speedButton(GroupBox1, "sbContrKlav", 120, 24, 89, 41, QStringLiteral("8 направлений"));
    sbContrCar = speedButton(GroupBox1, "sbContrCar", 8, 80, 89, 41, QStringLiteral("Автомобиль"));
    sbContrplatform = speedButton(GroupBox1, "sbContrplatform", 120, 80, 89, 41, QStringLiteral("Платформа"));

    GroupBox2 = ui::place(new QGroupBox(QStringLiteral("Контроль телефоном"), this), "GroupBox2", 8, 152, 225, 73);
    sbContrball = speedButton(GroupBox2, "sbContrball", 8, 24, 89, 41, QStringLiteral("Прыгающий мяч"));
    sbContrWay = speedButton(GroupBox2, "sbContrWay", 120, 24, 89, 41, QStringLiteral("Запланированное"));

    sbContrStatic = speedButton(this, "sbContrStatic", 72, 248, 97, 41, QStringLiteral("Статический"));
    BitBtn1 = ui::place(new QPushButton(QStringLiteral("Отмена"), this), "BitBtn1", 144, 320, 81, 17);
    // Without autoDefault, Отмена does not become the default button that Enter presses when it
    // has focus.
    BitBtn1->setAutoDefault(false);

    // These four stay visible but cannot be clicked; sbContrWay and sbContrStatic stay enabled
    // with no handler.
    for (ui::SpeedButton *disabled : {sbContrMouse, sbContrCar, sbContrplatform, sbContrball})
        disabled->setEnabled(false);

    ui::connectGuarded0(sbContrKlav, &ui::SpeedButton::clicked, this, &TfmMovementType::sbContrKlavClick);
    ui::connectGuarded0(BitBtn1, &QPushButton::clicked, this, &TfmMovementType::BitBtn1Click);
}

void TfmMovementType::sbContrKlavClick()
{
    auto *settings = new TfmsbContrKlav(this);
    settings->exec();
    // The chooser closes after the settings whatever they ended with.
    close();
}

void TfmMovementType::BitBtn1Click()
{
    close();
}

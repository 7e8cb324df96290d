#include "app/newobject.h"

#include "active/createactive.h"
#include "app/mainform.h"
#include "background/newfon.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

TFmNewObject::TFmNewObject(QWidget *parent) : QDialog(parent)
{
    instance = this;
    setObjectName(QStringLiteral("FmNewObject"));
    setWindowTitle(QStringLiteral("Выберите тип создаваемого объекта"));
    ui::setOuterGeometry(this, 329, 178, 272, 159);

    auto button = [this](const char *name, int left, const QString &caption) {
        auto *b = ui::place(new ui::SpeedButton(this), name, left, 40, 65, 41);
        b->setText(caption);
        return b;
    };
    sbFonCreate = button("sbFonCreate", 32, QStringLiteral("фоновый"));
    sbActiveCreate = button("sbActiveCreate", 104, QStringLiteral("активный"));
    SpeedButton3 = button("SpeedButton3", 176, QStringLiteral("текстовый"));
    ui::connectGuarded0(sbFonCreate, &ui::SpeedButton::clicked, this, &TFmNewObject::sbFonCreateClick);
    ui::connectGuarded0(sbActiveCreate, &ui::SpeedButton::clicked, this, &TFmNewObject::sbActiveCreateClick);
}

// The chooser is destroyed after each run; its shared reference must not outlive it.
TFmNewObject::~TFmNewObject()
{
    if (instance == this)
        instance = nullptr;
}

// The editors outlive this chooser: they belong to the main window and stay, hidden, until the
// program ends.
void TFmNewObject::sbFonCreateClick()
{
    (new TfmNewFon(TMainform::instance))->exec();
}

void TFmNewObject::sbActiveCreateClick()
{
    (new TfmCreateActive(TMainform::instance))->exec();
}

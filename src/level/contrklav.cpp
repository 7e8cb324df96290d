/*
 * Builds a fixed-layout dialog with a movement speed and four direction keys, and reacts to its
 * clicks. The constructor places a 0–100 slider, a group of four captioned rows with a clickable
 * edit in each, and two buttons, and connects each edit's click to its own handler. All four edit
 * handlers pass their edit to chooseKeyInto, which runs a key chooser modally and copies its key
 * code into that edit. Both buttons only close the window.
 */
#include "level/contrklav.h"

#include "level/clickedit.h"
#include "level/selectkey.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>

namespace {
// Creates a label with `caption` under `parent` and passes it to ui::place with its object name
// and geometry, returning whatever ui::place returns.
QLabel *label(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption)
{
    return ui::place(new QLabel(caption, parent), name, left, top, width, height);
}
} // namespace

TfmsbContrKlav::TfmsbContrKlav(QWidget *parent)
    : QDialog(parent)
{
    // Points at the most recently constructed dialog; nothing in this file clears it.
    instance = this;
    setObjectName(QStringLiteral("fmsbContrKlav"));
    setWindowTitle(QStringLiteral("Настройки режима перемещения"));
    ui::setOuterGeometry(this, 192, 112, 291, 483);

    Label1 = label(this, "Label1", 32, 48, 47, 13, QStringLiteral("скорость"));
    TrackBar1 = ui::place(new QSlider(Qt::Horizontal, this), "TrackBar1", 112, 40, 150, 45);
    TrackBar1->setRange(0, 100);
    TrackBar1->setValue(0);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);

    GroupBox1 = ui::place(new QGroupBox(QStringLiteral("Движение"), this), "GroupBox1", 32, 88, 217, 273);
    Label2 = label(GroupBox1, "Label2", 8, 40, 31, 13, QStringLiteral("Влево"));
    Label3 = label(GroupBox1, "Label3", 8, 64, 37, 13, QStringLiteral("Вправо"));
    Label4 = label(GroupBox1, "Label4", 8, 88, 30, 13, QStringLiteral("Вверх"));
    Label5 = label(GroupBox1, "Label5", 8, 112, 25, 13, QStringLiteral("Вниз"));

    using Self = TfmsbContrKlav;
    // One row per direction: the member pointer to fill, the object name, the row's top inside the
    // group box and the click handler. The tops step by 24 to match the labels, so Edit3 at 88
    // sits beside Label4 at 88.
    struct KeyEdit {
        QLineEdit *Self::*member;
        const char *name;
        int top;
        void (Self::*handler)();
    };
    const KeyEdit edits[] = {
        {&Self::Edit1, "Edit1", 40, &Self::Edit1Click},
        {&Self::Edit2, "Edit2", 64, &Self::Edit2Click},
        {&Self::Edit3, "Edit3", 88, &Self::Edit3Click},
        {&Self::Edit4, "Edit4", 112, &Self::Edit4Click},
    };
    for (const KeyEdit &key : edits) {
        auto *edit = ui::place(new level::ClickEdit(GroupBox1), key.name, 64, key.top, 41, 21);
        // The new edit is stored through the member pointer, so Edit1 to Edit4 are set before any
        // click can reach their handlers.
        this->*key.member = edit;
        ui::connectGuarded0(edit, &level::ClickEdit::clicked, this, key.handler);
    }

    SpeedButton1 = ui::place(new ui::SpeedButton(this), "SpeedButton1", 40, 384, 81, 17);
    SpeedButton1->setText(QStringLiteral("Да"));
    SpeedButton2 = ui::place(new ui::SpeedButton(this), "SpeedButton2", 160, 384, 81, 17);
    SpeedButton2->setText(QStringLiteral("Отмена"));
    ui::connectGuarded0(SpeedButton1, &ui::SpeedButton::clicked, this, &Self::SpeedButton1Click);
    ui::connectGuarded0(SpeedButton2, &ui::SpeedButton::clicked, this, &Self::SpeedButton2Click);
}

void TfmsbContrKlav::chooseKeyInto(QLineEdit *edit)
{
    auto *chooser = new TfmSelectKey(this);
    // exec blocks until the chooser closes, so SelectedKey is read only after a key was chosen or
    // the window was shut.
    chooser->exec();
    edit->setText(chooser->SelectedKey);
}

void TfmsbContrKlav::Edit1Click()
{
    chooseKeyInto(Edit1);
}

void TfmsbContrKlav::Edit2Click()
{
    chooseKeyInto(Edit2);
}

void TfmsbContrKlav::Edit3Click()
{
    chooseKeyInto(Edit3);
}

void TfmsbContrKlav::Edit4Click()
{
    chooseKeyInto(Edit4);
}

// Neither button reads the slider or the edits before closing.
void TfmsbContrKlav::SpeedButton1Click()
{
    close();
}

void TfmsbContrKlav::SpeedButton2Click()
{
    close();
}

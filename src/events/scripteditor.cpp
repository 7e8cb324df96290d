#include "events/scripteditor.h"

#include "graphics/canvas.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "graphics/pictures.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

namespace {
// Storyboard cells on imMain's surface, in drawing order: stage 1 view, stage 2 view, stage 1
// comment. Neighbours share their border line.
constexpr int cells[3][4] = {{0, 0, 152, 97}, {0, 96, 152, 128}, {151, 0, 522, 97}};
} // namespace

TFrScriptEditor::TFrScriptEditor(QWidget *parent) : QFrame(parent)
{
    instance = this;
    setObjectName(QStringLiteral("FrScriptEditor"));
    resize(577, 377);
    auto button = [this](const char *name, int l, int t, int w, int h, const QString &caption) {
        auto *b = ui::place(new ui::SpeedButton(this), name, l, t, w, h);
        b->setText(caption);
        return b;
    };
    sbnumber = button("sbnumber", 0, 0, 33, 33, QStringLiteral("№"));
    sbview = button("sbview", 32, 0, 153, 33, QStringLiteral("Вид"));
    sbcomment = button("sbcomment", 184, 0, 369, 33, QStringLiteral("Комментарии"));
    sbetap1 = button("sbetap1", 0, 32, 33, 97, QStringLiteral("1"));
    sbetap2 = button("sbetap2", 0, 128, 33, 33, QStringLiteral("2"));
    imMain = ui::place(new ui::PictureBox(this), "imMain", 32, 32, 521, 345);
    imekran1 = ui::place(new ui::PictureBox(this), "imekran1", 40, 40, 137, 81);

    pminform = new ui::PopupMenu(this);
    pminform->setObjectName(QStringLiteral("pminform"));
    dsfs1 = pminform->addAction(QStringLiteral("Редактор уровня"));
    dsfs1->setObjectName(QStringLiteral("dsfs1"));
    N1 = pminform->addAction(QStringLiteral("Редактор событий"));
    N1->setObjectName(QStringLiteral("N1"));
    imekran1->setPopupMenu(pminform);
    ui::connectGuarded0(dsfs1, &QAction::triggered, this, &TFrScriptEditor::dsfs1Click);
    ui::connectGuarded0(N1, &QAction::triggered, this, &TFrScriptEditor::N1Click);
}

void TFrScriptEditor::start()
{
    gfx::Canvas canvas(imMain->surface());
    canvas.penColor = QColor(0, 0, 0);
    for (const auto &cell : cells)
        canvas.Rectangle(cell[0], cell[1], cell[2], cell[3]);
    imMain->changed();
    imekran1->setPicture(gfx::loadPicture(QStringLiteral("images/object1.bmp")));
}

void TFrScriptEditor::dsfs1Click()
{
    emit levelEditorRequested();
}

void TFrScriptEditor::N1Click()
{
    emit eventsEditorRequested();
}

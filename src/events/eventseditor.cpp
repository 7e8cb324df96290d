#include "events/eventseditor.h"

#include "widgets/form.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

#include <QLabel>

namespace {
constexpr int toolbarLeft = 201;
constexpr int buttonSize = 33;
} // namespace

TFrEventsEditor::TFrEventsEditor(QWidget *parent) : QFrame(parent)
{
    instance = this;
    setObjectName(QStringLiteral("FrEventsEditor"));
    resize(889, 465);
    Panel1 = ui::place(new QFrame(this), "Panel1", 0, 0, 721, 545);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    SpeedButton1 = ui::place(new ui::SpeedButton(Panel1), "SpeedButton1", 0, 0, 201, 33);
    SpeedButton1->setText(QStringLiteral("Все события"));

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("новая строка"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("Группа событий"));
    N2->setObjectName(QStringLiteral("N2"));
    N3 = PopupMenu1->addAction(QStringLiteral("комментарий"));
    N3->setObjectName(QStringLiteral("N3"));
}

QString TFrEventsEditor::glyphFile(int i)
{
    if (i <= 6)
        return QStringLiteral("images/event%1.bmp").arg(i);
    if (i == 7)
        return QStringLiteral("images/event8.bmp");
    return QStringLiteral("images/event7.bmp");
}

void TFrEventsEditor::start()
{
    for (int i = 1; i <= eventKindCount; ++i) {
        auto *button = new ui::SpeedButton(Panel1);
        button->setObjectName(QStringLiteral("eventKindButton%1").arg(i));
        button->setGeometry(toolbarLeft + (i - 1) * buttonSize, 0, buttonSize, buttonSize);
        button->show();
        button->loadGlyph(glyphFile(i));
        eventKindButtons[i] = button;
    }
    Panel1->resize(eventKindButtons[eventKindCount]->x() + 35, Panel1->height());

    rowNumberButton = ui::place(new ui::SpeedButton(Panel1), "rowNumberButton1", 0, 33, 33, 33);
    rowNumberButton->setText(QStringLiteral("1"));
    ui::attachPopup(rowNumberButton, PopupMenu1);
    rowNumberButton->show();

    rowLabel = new QLabel(QStringLiteral("Новое условие"), Panel1);
    rowLabel->setObjectName(QStringLiteral("rowLabel1"));
    rowLabel->move(40, 43);
    rowLabel->adjustSize();
    rowLabel->show();
}

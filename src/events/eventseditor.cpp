#include "events/eventseditor.h"

#include "events/neweventdialog.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

#include <QLabel>

namespace {
constexpr int toolbarLeft = 201;
constexpr int buttonSize = 33;
} // namespace

EventsEditor::EventsEditor(QWidget *parent) : QFrame(parent)
{
    s_newest = this;
    setObjectName(QStringLiteral("FrEventsEditor"));
    resize(889, 465);
    m_panel = ui::place(new QFrame(this), "Panel1", 0, 0, 721, 545);
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_allEventsButton = ui::speedButton(m_panel, "SpeedButton1", 0, 0, 201, 33, tr("Все события"));

    m_rowMenu = new ui::PopupMenu(this);
    m_rowMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_newRowItem = ui::menuItem(m_rowMenu, "N1", tr("новая строка"));
    m_eventGroupItem = ui::menuItem(m_rowMenu, "N2", tr("Группа событий"));
    m_commentItem = ui::menuItem(m_rowMenu, "N3", tr("комментарий"));
    connectHandlers();
}

// "Группа событий" and "комментарий" have no actions: choosing them only closes the menu.
void EventsEditor::connectHandlers()
{
    ui::connectGuarded0(m_newRowItem, &QAction::triggered, this, &EventsEditor::openNewEventDialog);
}

QString EventsEditor::glyphFile(int i)
{
    if (i <= 6)
        return QStringLiteral("images/event%1.bmp").arg(i);
    if (i == 7)
        return QStringLiteral("images/event8.bmp");
    return QStringLiteral("images/event7.bmp");
}

void EventsEditor::start()
{
    ui::SpeedButton *last = nullptr;
    for (int i = 1; i <= eventKindCount; ++i) {
        last = new ui::SpeedButton(m_panel);
        last->setObjectName(QStringLiteral("eventKindButton%1").arg(i));
        last->setGeometry(toolbarLeft + (i - 1) * buttonSize, 0, buttonSize, buttonSize);
        last->show();
        last->loadGlyph(glyphFile(i));
    }
    m_panel->resize(last->x() + 35, m_panel->height());

    auto *rowNumberButton = ui::speedButton(m_panel, "rowNumberButton1", 0, 33, 33, 33, QStringLiteral("1"));
    ui::attachPopup(rowNumberButton, m_rowMenu);
    rowNumberButton->show();

    auto *rowLabel = new QLabel(tr("Новое условие"), m_panel);
    rowLabel->setObjectName(QStringLiteral("rowLabel1"));
    rowLabel->move(40, 43);
    rowLabel->adjustSize();
    rowLabel->show();
}

// Every choice builds a new dialog; closed dialogs stay, hidden, with the window that owns them.
void EventsEditor::openNewEventDialog()
{
    (new NewEventDialog(window()))->exec();
}

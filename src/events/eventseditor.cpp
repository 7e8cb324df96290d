/*
 * Shows a level's events as rows on a scrolled panel and edits them through pop-up menus. The
 * constructor builds only the header button and the menus; start() adds the event-kind toolbar and
 * the first rows, and until it has run, document changes are ignored. Every edit copies the
 * document's events, changes the copy and hands it back with setEvents. The rows are rebuilt from
 * the history's indexChanged signal rather than by the edit itself. Row and cell menus record the
 * row and kind they were opened on, and the handlers they trigger read those fields afterwards.
 */
#include "events/eventseditor.h"

#include "events/actioncatalogue.h"
#include "events/neweventdialog.h"
#include "events/parameterprompts.h"
#include "level/model/leveldocument.h"
#include "level/model/placement.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/popupmenu.h"
#include "widgets/scrollthumbs.h"
#include "widgets/speedbutton.h"

#include <QFileInfo>
#include <QLabel>
#include <QUndoStack>

#include <algorithm>

namespace {
// Event-kind button i stands at left 201 + 33 × (i − 1), so the toolbar and the action cells below
// it share columns: kind 3 starts at 267.
constexpr int toolbarLeft = 201;
constexpr int buttonSize = 33;
constexpr int panelHeight = 545;
// A row's label stands 40 pixels in and 10 below the row's top, and wraps before the toolbar.
constexpr int labelLeft = 40;
constexpr int labelDrop = 10;
// 158 pixels, from the label's left edge to 3 pixels before the toolbar's first column.
constexpr int labelWidth = toolbarLeft - labelLeft - 3;

QString cellName(int row, int kind)
{
    return QStringLiteral("actionCell%1_%2").arg(row).arg(kind);
}
} // namespace

EventsEditor::EventsEditor(level::LevelDocument &document, QWidget *parent)
    : QScrollArea(parent), m_document(document)
{
    s_newest = this;
    setObjectName(QStringLiteral("FrEventsEditor"));
    setFrameShape(QFrame::NoFrame);
    resize(889, 465);
    // 721 wide for now; start() widens the panel to end just past the last toolbar button.
    m_panel = ui::place(new QFrame, "Panel1", 0, 0, 721, panelHeight);
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_allEventsButton = ui::speedButton(m_panel, "SpeedButton1", 0, 0, 201, 33, tr("Все события"));
    setWidget(m_panel);
    ui::showScrollThumbs(this);

    m_rowMenu = new ui::PopupMenu(this);
    m_rowMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_newRowItem = ui::menuItem(m_rowMenu, "N1", tr("новая строка"));
    m_eventGroupItem = ui::menuItem(m_rowMenu, "N2", tr("Группа событий"));
    m_commentItem = ui::menuItem(m_rowMenu, "N3", tr("комментарий"));
    m_deleteRowItem = ui::menuItem(m_rowMenu, "actDeleteRow", tr("удалить строку"));
    buildActionMenus();
    connectHandlers();
}

// Each kind with actions has its menu; its "удалить действия" shows only for a marked cell.
void EventsEditor::buildActionMenus()
{
    // Kinds index the arrays directly, leaving slot 0 unused; a kind with no choices keeps a null
    // menu and delete item, which openCellMenu checks first.
    for (int kind = 1; kind <= actionKindCount; ++kind) {
        const std::vector<events::ActionChoice> choices = events::actionsOfKind(kind);
        if (choices.empty())
            continue;
        auto *menu = new ui::PopupMenu(this);
        menu->setObjectName(QStringLiteral("pmActions%1").arg(kind));
        std::map<QString, QMenu *> submenus;
        // Submenus are created first and keyed by control name, so each choice that names one can
        // be placed in it below.
        for (const events::ActionSubmenu &submenu : events::submenusOfKind(kind)) {
            QMenu *sub = menu->addMenu(submenu.caption);
            sub->setObjectName(QString::fromLatin1(submenu.name));
            sub->menuAction()->setObjectName(QString::fromLatin1(submenu.name));
            submenus[sub->objectName()] = sub;
        }
        for (const events::ActionChoice &choice : choices) {
            QMenu *into = choice.submenu ? submenus.at(QString::fromLatin1(choice.submenu)) : menu;
            QAction *item = ui::menuItem(into, choice.itemName, choice.caption);
            // Copied for the lambda because choice refers into choices, which is destroyed when
            // this kind's pass ends.
            const QString type = choice.type, target = choice.target;
            ui::connectGuardedCall(item, &QAction::triggered, this, [this, type, target] { addAction(type, target); });
        }
        menu->addSeparator();
        // Every kind's menu uses the same control name for this item; it is kept per kind so
        // openCellMenu can hide it.
        m_deleteActionsItems[kind] = ui::menuItem(menu, "actDeleteActions", tr("удалить действия"));
        ui::connectGuarded0(m_deleteActionsItems[kind], &QAction::triggered, this, &EventsEditor::deleteActions);
        m_actionMenus[kind] = menu;
    }
}

// "Группа событий" and "комментарий" have no actions: choosing them only closes the menu.
void EventsEditor::connectHandlers()
{
    ui::connectGuarded0(m_newRowItem, &QAction::triggered, this, &EventsEditor::openNewEventDialog);
    ui::connectGuarded0(m_deleteRowItem, &QAction::triggered, this, &EventsEditor::deleteRow);
    // Every change of the level's history may have changed its events: an edit here, undo, redo,
    // a new or an opened level.
    ui::connectGuarded0(&m_document.history(), &QUndoStack::indexChanged, this, &EventsEditor::followDocument);
}

// Buttons 1 to 6 use their own picture, button 7 uses event8.bmp and buttons 8 to 20 all use
// event7.bmp; glyphFile(12) is images/event7.bmp.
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
    // If loadGlyph throws, the loop stops with the earlier buttons shown, and m_started stays
    // false, so followDocument keeps ignoring the document.
    for (int i = 1; i <= eventKindCount; ++i) {
        last = new ui::SpeedButton(m_panel);
        last->setObjectName(QStringLiteral("eventKindButton%1").arg(i));
        last->setGeometry(toolbarLeft + (i - 1) * buttonSize, 0, buttonSize, buttonSize);
        last->show();
        last->loadGlyph(glyphFile(i));
    }
    // With 20 buttons, the last stands at 201 + 19 × 33 = 828, so the panel becomes 863 wide.
    m_panel->resize(last->x() + 35, m_panel->height());
    m_started = true;
    showRows();
}

void EventsEditor::followDocument()
{
    // Rebuilding is skipped when a history step leaves the events equal to those shown.
    if (m_started && m_document.events() != m_shown)
        showRows();
}

// Rows are built anew from the document; the panel grows to hold them all.
void EventsEditor::showRows()
{
    qDeleteAll(m_rowWidgets);
    m_rowWidgets.clear();
    m_shown = m_document.events();
    // Rows start below the 33-pixel toolbar, and each returned height moves the next row down.
    int top = buttonSize;
    for (int number = 1; number <= m_shown.size(); ++number)
        top += buildEventRow(number, top);
    buildEmptyRow(int(m_shown.size()) + 1, top);
    // The panel keeps its laid-out height, which the frame cuts off at its bottom, unless the rows
    // need more.
    m_rowsBottom = top + buttonSize + 2;
    // Three one-button rows end at 33 + 3 × 33 = 132, so m_rowsBottom is 132 + 33 + 2 = 167 and
    // the panel keeps 545.
    m_panel->resize(m_panel->width(), std::max(panelHeight, m_rowsBottom));
    showScrollBarIfNeeded();
}

void EventsEditor::showScrollBarIfNeeded()
{
    // Measured against the rows' bottom rather than the panel, which is at least 545 high, so a
    // frame shorter than the panel but taller than the rows shows no bar.
    setVerticalScrollBarPolicy(m_rowsBottom > height() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void EventsEditor::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    showScrollBarIfNeeded();
}

void EventsEditor::buildRowNumberButton(int number, int top, int height)
{
    auto *button = new ui::SpeedButton(m_panel);
    button->setObjectName(QStringLiteral("rowNumberButton%1").arg(number));
    button->setText(QString::number(number));
    button->setGeometry(0, top, buttonSize, height);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click point arrives in the button's coordinates and the menu opens at global ones; the
    // row number is captured by value for the menu handlers.
    connect(button, &QWidget::customContextMenuRequested, this, [this, number, button](const QPoint &pos) {
        ui::guard([&] { openRowMenu(number, button->mapToGlobal(pos)); });
    });
    button->show();
    m_rowWidgets << button;
}

// Returns the row's height: a button's, or more when its conditions take several lines.
int EventsEditor::buildEventRow(int number, int top)
{
    QStringList conditions;
    for (const level::EventItem &condition : m_shown[number - 1].conditions)
        conditions << level::describeCondition(condition);
    auto *label = new QLabel(conditions.join(tr(" и ")), m_panel);
    label->setObjectName(QStringLiteral("lbEvent%1").arg(number));
    label->setWordWrap(true);
    // With word wrap on, heightForWidth gives the height the wrapped text needs at 158 pixels.
    const int labelHeight = label->heightForWidth(labelWidth);
    label->setGeometry(labelLeft, top + labelDrop, labelWidth, labelHeight);
    label->show();
    m_rowWidgets << label;

    // The label plus 10 above and 8 below, never less than a button: a 40-pixel label makes the
    // row 58 high, while a 10-pixel one leaves it at 33.
    const int height = std::max(buttonSize, labelDrop + labelHeight + labelDrop - 2);
    buildRowNumberButton(number, top, height);
    for (int kind = 1; kind <= actionKindCount; ++kind)
        buildCell(number, kind, top, height);
    return height;
}

void EventsEditor::buildEmptyRow(int number, int top)
{
    // The empty row has only its number button and caption, with no cells, so no action menu
    // reaches it.
    buildRowNumberButton(number, top, buttonSize);
    auto *label = new QLabel(tr("Новое условие"), m_panel);
    label->setObjectName(QStringLiteral("lbNewCondition"));
    label->move(labelLeft, top + labelDrop);
    label->adjustSize();
    label->show();
    m_rowWidgets << label;
}

// A cell holding actions of its kind shows a check mark and lists them in its tooltip.
void EventsEditor::buildCell(int number, int kind, int top, int height)
{
    const QList<level::EventItem> actions = events::actionsOfKind(m_shown[number - 1].actions, kind);
    auto *cell = new QLabel(m_panel);
    cell->setObjectName(cellName(number, kind));
    cell->setGeometry(toolbarLeft + (kind - 1) * buttonSize, top, buttonSize, height);
    cell->setFrameStyle(QFrame::Box | QFrame::Plain);
    cell->setForegroundRole(QPalette::Mid);
    cell->setAlignment(Qt::AlignCenter);
    if (!actions.isEmpty()) {
        cell->setText(QStringLiteral("<span style=\"color: #006400; font-size: 16pt; font-weight: bold\">✓</span>"));
        QStringList lines;
        for (const level::EventItem &action : actions)
            lines << level::describeAction(action);
        cell->setToolTip(lines.join(QLatin1Char('\n')));
    }
    cell->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cell, &QWidget::customContextMenuRequested, this, [this, number, kind, cell](const QPoint &pos) {
        ui::guard([&] { openCellMenu(number, kind, cell->mapToGlobal(pos)); });
    });
    cell->show();
    m_rowWidgets << cell;
}

void EventsEditor::openRowMenu(int number, const QPoint &globalPos)
{
    m_menuRow = number;
    // The empty row's number is one past the events, so only real rows can be deleted.
    m_deleteRowItem->setEnabled(number <= m_shown.size());
    m_rowMenu->popupIfAutomatic(globalPos);
}

void EventsEditor::openCellMenu(int number, int kind, const QPoint &globalPos)
{
    ui::PopupMenu *menu = m_actionMenus[kind];
    if (!menu)
        return;
    m_cellRow = number;
    m_cellKind = kind;
    // Delete shows only when the clicked cell holds actions of its kind, as read from the rows
    // shown.
    m_deleteActionsItems[kind]->setVisible(!events::actionsOfKind(m_shown[number - 1].actions, kind).isEmpty());
    menu->popupIfAutomatic(globalPos);
}

// Every choice builds a new dialog; closed dialogs stay, hidden, with the window that owns them.
// The chosen condition joins the row the menu was opened on, or starts a new event on the empty
// row.
void EventsEditor::openNewEventDialog()
{
    auto *dialog = new NewEventDialog(window());
    dialog->setObjects(objectOptions());
    // exec blocks until the dialog closes; chosen() is empty when it closed without a condition.
    dialog->exec();
    const std::optional<level::EventItem> chosen = dialog->chosen();
    if (!chosen)
        return;
    level::Events changed = m_document.events();
    // A row outside the events, such as the empty row, starts a new event with this one condition
    // and no actions.
    if (m_menuRow >= 1 && m_menuRow <= changed.size())
        changed[m_menuRow - 1].conditions << *chosen;
    else
        changed << level::EventRow{{*chosen}, {}};
    // The rows are rebuilt from the history signal this triggers, not here.
    m_document.setEvents(changed);
}

void EventsEditor::deleteRow()
{
    level::Events changed = m_document.events();
    if (m_menuRow < 1 || m_menuRow > changed.size())
        return;
    changed.removeAt(m_menuRow - 1);
    m_document.setEvents(changed);
}

// A new action follows the row's other actions.
void EventsEditor::addAction(const QString &type, const QString &target)
{
    // Checked before asking, so no parameter dialog opens for a row outside the events; the row is
    // copied so the later edit uses the number the menu was opened on.
    if (m_cellRow < 1 || m_cellRow > m_document.events().size())
        return;
    const int row = m_cellRow;
    const std::optional<level::EventItem> action = events::askAction(type, target, objectOptions(), window());
    if (!action)
        return;
    level::Events changed = m_document.events();
    changed[row - 1].actions << *action;
    m_document.setEvents(changed);
}

void EventsEditor::deleteActions()
{
    level::Events changed = m_document.events();
    if (m_cellRow < 1 || m_cellRow > changed.size())
        return;
    QList<level::EventItem> &actions = changed[m_cellRow - 1].actions;
    // Removes every action of the cell's kind and keeps the others in order.
    actions.removeIf([this](const level::EventItem &action) { return events::actionKind(action) == m_cellKind; });
    m_document.setEvents(changed);
}

// The palette's objects, each once, then any object of the level the palette lacks; events may
// name only those the level holds.
QList<events::ObjectOption> EventsEditor::objectOptions() const
{
    // Each palette file gives its name without the last extension, so objects/box.bmp gives box.
    // Empty names and repeats are skipped, and placed names missing from the palette follow in the
    // order objectNames returns them.
    const QStringList placed = level::objectNames(m_document.placements());
    QStringList names;
    for (const QString &file : m_document.palette().objectFiles) {
        const QString name = QFileInfo(file).completeBaseName();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    for (const QString &name : placed)
        if (!names.contains(name))
            names << name;
    QList<events::ObjectOption> options;
    for (const QString &name : names)
        options << events::ObjectOption{name, placed.contains(name)};
    return options;
}

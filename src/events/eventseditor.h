#pragma once

#include "events/objectchooser.h"
#include "level/model/events.h"

#include <QPointer>
#include <QScrollArea>

#include <array>

class QAction;
class QFrame;
class QLabel;

namespace level {
class LevelDocument;
}

namespace ui {
class SpeedButton;
class PopupMenu;
}

// The events editor frame: a header button, the event-kind toolbar and the level's event rows.
// Each row shows its number, its conditions and, under event-kind buttons 1 to 7, a cell that is
// marked when the row holds actions of that kind; below them stands the empty row "Новое
// условие". The row-number buttons' pop-up adds a condition to its row (or a new event on the
// empty row) or deletes the row; a cell's pop-up adds an action of its kind or deletes the cell's
// actions. Every change is one undo step of the level document, and the rows follow the
// document's events through undo, redo, opening and new levels. The frame scrolls where the rows
// do not fit.
class EventsEditor : public QScrollArea {
    Q_OBJECT
public:
    // Edits the events of `document`, which must outlive the editor.
    explicit EventsEditor(level::LevelDocument &document, QWidget *parent = nullptr);

    // The most recently created frame, or null once it is gone.
    static EventsEditor *newest() { return s_newest; }

    static constexpr int eventKindCount = 20;
    // The event kinds whose cells a row has: the condition catalogue's categories.
    static constexpr int actionKindCount = 7;
    // Relative glyph file of event-kind button i (1 to 20).
    static QString glyphFile(int i);

    // Builds the toolbar, then the rows; throws gfx::Error at the first glyph that cannot be read,
    // leaving the buttons before it complete and no rows.
    void start();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectHandlers();
    void showScrollBarIfNeeded();
    void buildActionMenus();
    // Builds the rows again when the document's events differ from those shown.
    void followDocument();
    void showRows();
    int buildEventRow(int number, int top);
    void buildEmptyRow(int number, int top);
    void buildRowNumberButton(int number, int top, int height);
    void buildCell(int number, int kind, int top, int height);

    void openRowMenu(int number, const QPoint &globalPos);
    void openCellMenu(int number, int kind, const QPoint &globalPos);
    void openNewEventDialog();
    void deleteRow();
    void addAction(const QString &type, const QString &target);
    void deleteActions();
    QList<events::ObjectOption> objectOptions() const;

    inline static QPointer<EventsEditor> s_newest;

    level::LevelDocument &m_document;
    QFrame *m_panel;
    ui::SpeedButton *m_allEventsButton;
    ui::PopupMenu *m_rowMenu;
    QAction *m_newRowItem;
    QAction *m_eventGroupItem;
    QAction *m_commentItem;
    QAction *m_deleteRowItem;
    // Kind k's actions menu and its "удалить действия", null for a kind without actions.
    std::array<ui::PopupMenu *, actionKindCount + 1> m_actionMenus{};
    std::array<QAction *, actionKindCount + 1> m_deleteActionsItems{};

    bool m_started = false;
    level::Events m_shown;
    QList<QWidget *> m_rowWidgets;
    // Where the rows end on the panel; the frame scrolls only when they reach beyond its bottom.
    int m_rowsBottom = 0;
    // The row whose pop-up was opened last (1-based); a row beyond the events is the empty row.
    int m_menuRow = 0;
    // The cell whose pop-up was opened last.
    int m_cellRow = 0;
    int m_cellKind = 0;
};

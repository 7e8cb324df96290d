#pragma once

#include <QFrame>
#include <QPointer>

class QAction;
class QFrame;

namespace ui {
class SpeedButton;
class PopupMenu;
}

// The events editor frame: a header button, the event-kind toolbar and condition row 1, the
// toolbar and row built by start() from glyph files under the process's current directory.
class EventsEditor : public QFrame {
    Q_OBJECT
public:
    explicit EventsEditor(QWidget *parent = nullptr);

    // The most recently created frame, or null once it is gone.
    static EventsEditor *newest() { return s_newest; }

    static constexpr int eventKindCount = 20;
    // Relative glyph file of event-kind button i (1 to 20).
    static QString glyphFile(int i);

    // Builds the toolbar and condition row 1; throws gfx::Error at the first glyph that cannot
    // be read, leaving the buttons before it complete.
    void start();

private:
    void connectHandlers();
    void openNewEventDialog();

    inline static QPointer<EventsEditor> s_newest;

    QFrame *m_panel;
    ui::SpeedButton *m_allEventsButton;
    ui::PopupMenu *m_rowMenu;
    QAction *m_newRowItem;
    QAction *m_eventGroupItem;
    QAction *m_commentItem;
};

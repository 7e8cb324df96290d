#pragma once

#include <QFrame>

#include <array>

class QLabel;
class QAction;

namespace ui {
class SpeedButton;
class PopupMenu;
}

// The events editor frame: a header button, the event-kind toolbar and condition row 1, the
// toolbar and row built by start() from glyph files under the process's current directory.
class TFrEventsEditor : public QFrame {
    Q_OBJECT
public:
    explicit TFrEventsEditor(QWidget *parent = nullptr);

    inline static TFrEventsEditor *instance = nullptr;

    static constexpr int eventKindCount = 20;
    // Relative glyph file of event-kind button i (1 to 20).
    static QString glyphFile(int i);

    QFrame *Panel1;
    ui::SpeedButton *SpeedButton1;
    ui::PopupMenu *PopupMenu1;
    QAction *N1;
    QAction *N2;
    QAction *N3;

    // Entries 1 to 20; index 0 unused. Filled by start().
    std::array<ui::SpeedButton *, eventKindCount + 1> eventKindButtons{};
    ui::SpeedButton *rowNumberButton = nullptr;
    QLabel *rowLabel = nullptr;

public slots:
    // Builds the toolbar and condition row 1; throws gfx::Error at the first glyph that cannot
    // be read, leaving the buttons before it complete.
    void start();
};

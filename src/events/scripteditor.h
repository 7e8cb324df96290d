#pragma once

#include <QFrame>
#include <QPointer>

class QAction;

namespace ui {
class PictureBox;
class PopupMenu;
class SpeedButton;
}

// The script editor frame: a storyboard of outlined cells with a screen thumbnail whose pop-up
// menu asks the main window to switch editors.
class ScriptEditor : public QFrame {
    Q_OBJECT
public:
    explicit ScriptEditor(QWidget *parent = nullptr);

    // The most recently created frame, or null once it is gone.
    static ScriptEditor *newest() { return s_newest; }

    // Outlines the storyboard cells, then loads the thumbnail from images/object1.bmp under the
    // process's current directory (throws gfx::Error when it cannot be read).
    void start();

signals:
    void levelEditorRequested();
    void eventsEditorRequested();

private:
    void connectHandlers();
    void requestLevelEditor();
    void requestEventsEditor();

    inline static QPointer<ScriptEditor> s_newest;

    ui::SpeedButton *m_numberHeader;
    ui::SpeedButton *m_viewHeader;
    ui::SpeedButton *m_commentHeader;
    ui::SpeedButton *m_stage1Button;
    ui::SpeedButton *m_stage2Button;
    ui::PictureBox *m_storyboard;
    ui::PictureBox *m_screenThumbnail;
    ui::PopupMenu *m_screenMenu;
    QAction *m_levelEditorItem;
    QAction *m_eventsEditorItem;
};

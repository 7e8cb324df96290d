#pragma once

#include "script/model/gamedocument.h"
#include "widgets/filedialog.h"

#include <QFrame>
#include <QPointer>

class QAction;
class QScrollArea;
class StageRows;

namespace ui {
class PictureBox;
class PopupMenu;
class SpeedButton;
}

// The script editor frame: the storyboard of the game's stages. Without a game it shows its
// outlined cells and the screen thumbnail from images/object1.bmp; with one, a row per stage in
// a scroll area over them. The thumbnails' pop-up menu opens a stage's level in the level or
// events editor (through the main window, which asks the editor switch) and chooses a stage's
// level; the stage buttons' pop-up menu adds, removes and moves stages. Every change of the game
// is one step of its own history and is written to game.world at once.
class ScriptEditor : public QFrame {
    Q_OBJECT
public:
    explicit ScriptEditor(QWidget *parent = nullptr);

    // The most recently created frame, or null once it is gone.
    static ScriptEditor *newest() { return s_newest; }

    // Outlines the storyboard cells, reads the game of the working directory, then loads the
    // thumbnail from images/object1.bmp under the process's current directory (throws gfx::Error
    // when it cannot be read).
    void start();

    // Reads the game again when the working directory's world is another one or its file changed,
    // and draws the stages' thumbnails anew from their levels. A refused world throws gfx::Error
    // and shows no stages.
    void refresh();

    script::GameDocument &game() { return m_game; }

signals:
    void levelEditorRequested();
    void eventsEditorRequested();
    // A stage's level is to be opened in the level or the events editor.
    void stageLevelRequested(const QString &levelPath);
    void stageEventsRequested(const QString &levelPath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void connectHandlers();
    void showGame();
    void requestLevelEditor();
    void requestEventsEditor();
    void openStageMenu(int index, const QPoint &globalPos);
    void openThumbnailMenu(int index, const QPoint &globalPos);
    // The level file the designer chooses in the levels folder; empty when cancelled.
    QString chooseLevel();
    void chooseStageLevel();
    void addStage();
    void removeStage();
    void moveStageUp();
    void moveStageDown();
    void keepComment(int index, const QString &comment);

    inline static QPointer<ScriptEditor> s_newest;

    script::GameDocument m_game;
    // The stage whose menu is open; -1 for the thumbnail shown without a game.
    int m_menuStage = -1;

    ui::SpeedButton *m_numberHeader;
    ui::SpeedButton *m_viewHeader;
    ui::SpeedButton *m_commentHeader;
    ui::SpeedButton *m_stage1Button;
    ui::SpeedButton *m_stage2Button;
    ui::PictureBox *m_storyboard;
    ui::PictureBox *m_screenThumbnail;
    QScrollArea *m_stageScroll;
    StageRows *m_stageRows;
    ui::PopupMenu *m_screenMenu;
    QAction *m_levelEditorItem;
    QAction *m_eventsEditorItem;
    QAction *m_stageLevelItem;
    ui::PopupMenu *m_stageMenu;
    QAction *m_addStageItem;
    QAction *m_removeStageItem;
    QAction *m_stageUpItem;
    QAction *m_stageDownItem;
    ui::FileDialog m_levelDialog;
};

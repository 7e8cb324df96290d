#pragma once

#include "level/model/leveldocument.h"
#include "widgets/filedialog.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class EventsEditor;
class ScriptEditor;
class LevelEditor;

namespace ui {
class PictureBox;
class SpeedButton;
}

// The main window: the toolbar, the working-directory field and the three stacked editor frames,
// of which exactly one is visible.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The most recently created main window, or null once it is gone.
    static MainWindow *newest() { return s_newest; }

    // The text of the working-directory field, as typed.
    QString workingDirectory() const;
    void setWorkingDirectory(const QString &directory);

    // The level the level editor edits and play plays.
    level::LevelDocument &level() { return m_level; }

private:
    void buildFileMenu();
    void buildEditMenu();
    void buildPlayMenu();
    void buildToolbar();
    void buildFrames();
    void connectHandlers();

    void startEditors();
    void showEditor(const QString &caption, QWidget *shown);
    void showScriptEditor();
    void showLevelEditor();
    void showEventsEditor();
    void createObject();
    void chooseWorkingDirectory();
    void loadObject();
    void newLevel();
    void openLevel();
    // Both return whether the level was written (a cancelled dialog writes nothing).
    bool saveLevel();
    bool saveLevelAs();
    // Asks whether to save a level that changed since its file was written; false when the
    // designer cancels, or chose to save and the save did not happen.
    bool settleUnsavedLevel();
    void showHistory();
    void editBackground();
    void playLevel();
    void exportWeb();
    // The game of stages (mainwindowgame.cpp): the "Игра" items that play and export it, and the
    // opening of a stage's level from the storyboard.
    void buildGameItems();
    void connectGameHandlers();
    // The levels of the working directory's game, in stage order; refused with gfx::Error when
    // there is no game yet.
    QStringList gameLevelPaths() const;
    void playGame();
    void exportGame();
    void openStageLevel(const QString &path, QWidget *editor);
    void keepStageComment(const QString &levelPath, const QString &comment);
    // Opens the level file at `path` in the level document, reporting what it could not keep.
    void openLevelFile(const QString &path);
    // "Правка" takes back the steps of the editor shown: the game's in the script editor, the
    // level's in the others.
    bool gameHistoryShown() const;
    void undo();
    void redo();

protected:
    void closeEvent(QCloseEvent *event) override;

private:

    inline static QPointer<MainWindow> s_newest;

    level::LevelDocument m_level;
    QMenu *m_fileMenu;
    QAction *m_newLevelItem;
    QAction *m_openLevelItem;
    QAction *m_saveLevelItem;
    QAction *m_saveLevelAsItem;
    QAction *m_editBackgroundItem;
    QMenu *m_editMenu;
    QAction *m_undoItem;
    QAction *m_redoItem;
    QMenu *m_playMenu;
    QAction *m_playLevelItem;
    QAction *m_exportWebItem;
    QAction *m_playGameItem;
    QAction *m_exportGameItem;
    QFrame *m_splitter;
    ui::PictureBox *m_sidePicture;
    QFrame *m_toolbar;
    ui::SpeedButton *m_scriptEditorButton;
    ui::SpeedButton *m_levelEditorButton;
    ui::SpeedButton *m_eventsEditorButton;
    QLabel *m_objectsLabel;
    QComboBox *m_objectNameBox;
    ui::SpeedButton *m_loadObjectButton;
    ui::SpeedButton *m_createObjectButton;
    QLineEdit *m_workingDirectoryEdit;
    ui::SpeedButton *m_browseButton;
    ScriptEditor *m_scriptEditor;
    LevelEditor *m_levelEditor;
    EventsEditor *m_eventsEditor;
    QLineEdit *m_spareEdit;
    ui::FileDialog m_objectFileDialog;
    ui::FileDialog m_openLevelDialog;
    ui::FileDialog m_saveLevelDialog{ui::FileDialog::Purpose::Save};
    ui::FileDialog m_editBackgroundDialog;
    ui::FileDialog m_exportWebDialog{ui::FileDialog::Purpose::Save};
    ui::FileDialog m_exportGameDialog{ui::FileDialog::Purpose::Save};
};

#include "app/mainwindow.h"

#include "app/objectkindchooser.h"
#include "app/workdirectorydialog.h"
#include "background/backgroundeditor.h"
#include "events/eventseditor.h"
#include "events/scripteditor.h"
#include "graphics/error.h"
#include "level/leveleditor.h"
#include "play/playwindow.h"
#include "play/web/webexport.h"
#include "widgets/errorbox.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <memory>

namespace {
// Translated where they are shown.
const char *const scriptCaption = QT_TRANSLATE_NOOP("MainWindow", "Brevanto - Редактор сценария");
const char *const levelCaption = QT_TRANSLATE_NOOP("MainWindow", "Brevanto - Редактор уровня");
const char *const eventsCaption = QT_TRANSLATE_NOOP("MainWindow", "Brevanto - Редактор событий");

QAction *menuItem(QMenu *menu, const char *name, const QString &caption, const QList<QKeySequence> &shortcuts)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcuts(shortcuts);
    return item;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("Mainform"));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    buildFileMenu();
    buildEditMenu();
    buildPlayMenu();

    auto *client = new QWidget(this);
    setCentralWidget(client);
    ui::setOuterGeometry(this, 214, 253, 977, 559);

    m_splitter = ui::place(new QFrame(client), "Splitter1", 0, 0, 3, ui::clientSizeFor(977, 559).height());
    m_sidePicture = ui::place(new ui::PictureBox(client), "Image1", 888, 104, 81, 129);
    buildToolbar();
    buildFrames();
    m_spareEdit = ui::place(new QLineEdit(QStringLiteral("Edit1"), client), "Edit1", 896, 264, 65, 21);
    connectHandlers();

    ws::setWorkingDirectoryAccessor(
        [] { return s_newest ? s_newest->workingDirectory() : QDir::currentPath(); });

    s_newest = this;
    ui::guard([this] { startEditors(); });
}

MainWindow::~MainWindow()
{
    // The level's history outlives the menu items it updates while the children are deleted, and
    // the game's is deleted with them.
    disconnect(&m_level.history(), nullptr, this, nullptr);
    disconnect(&m_scriptEditor->game().history(), nullptr, this, nullptr);
    if (s_newest == this)
        ws::setWorkingDirectoryAccessor(nullptr);
}

QString MainWindow::workingDirectory() const
{
    return m_workingDirectoryEdit->text();
}

void MainWindow::setWorkingDirectory(const QString &directory)
{
    m_workingDirectoryEdit->setText(directory);
}

// "Файл" holds the level file commands and, apart from them, the reopening of a background's
// composition; the menu and its bar item share the name N1.
void MainWindow::buildFileMenu()
{
    m_fileMenu = menuBar()->addMenu(tr("Файл"));
    m_fileMenu->setObjectName(QStringLiteral("N1"));
    m_fileMenu->menuAction()->setObjectName(QStringLiteral("N1"));
    m_newLevelItem = menuItem(m_fileMenu, "actNewLevel", tr("Новый уровень"), {QKeySequence::New});
    m_openLevelItem = menuItem(m_fileMenu, "actOpenLevel", tr("Открыть уровень..."), {QKeySequence::Open});
    m_saveLevelItem = menuItem(m_fileMenu, "actSaveLevel", tr("Сохранить уровень"), {QKeySequence::Save});
    m_saveLevelAsItem = menuItem(m_fileMenu, "actSaveLevelAs", tr("Сохранить уровень как..."),
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    const QString levelFilter = tr("Уровни (*.tmx)");
    m_openLevelDialog.filter = levelFilter;
    m_saveLevelDialog.filter = levelFilter;
    m_saveLevelDialog.defaultSuffix = QStringLiteral("tmx");
    m_fileMenu->addSeparator();
    m_editBackgroundItem = menuItem(m_fileMenu, "actEditBackground", tr("Открыть фон для правки..."), {});
    m_editBackgroundDialog.filter = tr("Фоны (*.tmx)");
}

// "Правка" undoes and redoes the level's edits; each item names the step it would take back or
// take again, and is disabled when there is none.
void MainWindow::buildEditMenu()
{
    m_editMenu = menuBar()->addMenu(tr("Правка"));
    m_editMenu->setObjectName(QStringLiteral("N2"));
    m_editMenu->menuAction()->setObjectName(QStringLiteral("N2"));
    m_undoItem = menuItem(m_editMenu, "actUndo", tr("Отменить"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m_redoItem = menuItem(m_editMenu, "actRedo", tr("Повторить"),
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

// "Игра" plays the level in the play window; the name N3 is the events editor's.
void MainWindow::buildPlayMenu()
{
    m_playMenu = menuBar()->addMenu(tr("Игра"));
    m_playMenu->setObjectName(QStringLiteral("mnPlay"));
    m_playMenu->menuAction()->setObjectName(QStringLiteral("mnPlay"));
    m_playLevelItem = menuItem(m_playMenu, "actPlayLevel", tr("Играть"), {QKeySequence(Qt::Key_F5)});
    m_exportWebItem = menuItem(m_playMenu, "actExportWeb", tr("Экспорт для браузера..."), {});
    m_exportWebDialog.filter = tr("Веб-страница (*.html)");
    m_exportWebDialog.defaultSuffix = QStringLiteral("html");
    buildGameItems();
}

void MainWindow::showHistory()
{
    const QUndoStack *history = gameHistoryShown() ? &m_scriptEditor->game().history() : &m_level.history();
    const QString undoStep = history->undoText();
    const QString redoStep = history->redoText();
    m_undoItem->setText(undoStep.isEmpty() ? tr("Отменить") : tr("Отменить %1").arg(undoStep));
    m_undoItem->setEnabled(history->canUndo());
    m_redoItem->setText(redoStep.isEmpty() ? tr("Повторить") : tr("Повторить %1").arg(redoStep));
    m_redoItem->setEnabled(history->canRedo());
}

void MainWindow::buildToolbar()
{
    QWidget *client = centralWidget();
    m_toolbar = ui::place(new QFrame(client), "Panel1", 0, 0, 969, 33);
    m_toolbar->setFrameShape(QFrame::Box);

    m_scriptEditorButton = ui::speedButton(m_toolbar, "SpeedButton1", 8, 0, 25, 25, tr("РСц"));
    m_levelEditorButton = ui::speedButton(m_toolbar, "SpeedButton2", 32, 0, 25, 25, tr("РУ"));
    m_eventsEditorButton = ui::speedButton(m_toolbar, "SpeedButton3", 56, 0, 25, 25, tr("РСо"));
    m_objectsLabel = ui::label(m_toolbar, "Label1", 144, 8, 44, 13, tr("объекты"));
    m_objectNameBox = ui::place(new QComboBox(m_toolbar), "ComboBox1", 208, 0, 177, 21);
    m_objectNameBox->setEditable(true);
    // The box is inert: Enter must not add the typed text to its list.
    m_objectNameBox->setInsertPolicy(QComboBox::NoInsert);
    m_objectNameBox->setEditText(QStringLiteral("ComboBox1"));
    m_loadObjectButton = ui::speedButton(m_toolbar, "sbLoadObject", 384, 0, 65, 25, tr("загрузить"));
    m_createObjectButton =
        ui::speedButton(m_toolbar, "SpeedButton4", 496, 0, 97, 25, tr("создать объект"));
    m_workingDirectoryEdit = ui::place(new QLineEdit(QDir::currentPath(), m_toolbar), "EDirectory", 608, 0, 201, 21);
    m_browseButton = ui::speedButton(m_toolbar, "SpeedButton5", 808, 0, 41, 25, tr("Обзор"));
}

void MainWindow::buildFrames()
{
    QWidget *client = centralWidget();
    m_scriptEditor = ui::place(new ScriptEditor(client), "FrScriptEditor1", 0, 32, 577, 377);
    m_scriptEditor->hide();
    m_levelEditor = ui::place(new LevelEditor(m_level, client), "FrLevelEditor1", 0, 32, 889, 465);
    m_levelEditor->setCanvasPosition(QPoint(72, -8));
    m_eventsEditor = ui::place(new EventsEditor(m_level, client), "FrEventsEditor1", 0, 32, 889, 465);
}

void MainWindow::connectHandlers()
{
    ui::connectGuarded0(m_scriptEditorButton, &ui::SpeedButton::clicked, this, &MainWindow::showScriptEditor);
    ui::connectGuarded0(m_levelEditorButton, &ui::SpeedButton::clicked, this, &MainWindow::showLevelEditor);
    ui::connectGuarded0(m_eventsEditorButton, &ui::SpeedButton::clicked, this, &MainWindow::showEventsEditor);
    ui::connectGuarded0(m_loadObjectButton, &ui::SpeedButton::clicked, this, &MainWindow::loadObject);
    ui::connectGuarded0(m_createObjectButton, &ui::SpeedButton::clicked, this, &MainWindow::createObject);
    ui::connectGuarded0(m_browseButton, &ui::SpeedButton::clicked, this, &MainWindow::chooseWorkingDirectory);
    ui::connectGuarded0(m_newLevelItem, &QAction::triggered, this, &MainWindow::newLevel);
    ui::connectGuarded0(m_openLevelItem, &QAction::triggered, this, &MainWindow::openLevel);
    ui::connectGuardedCall(m_saveLevelItem, &QAction::triggered, this, [this] { saveLevel(); });
    ui::connectGuardedCall(m_saveLevelAsItem, &QAction::triggered, this, [this] { saveLevelAs(); });
    ui::connectGuarded0(m_editBackgroundItem, &QAction::triggered, this, &MainWindow::editBackground);
    ui::connectGuarded0(m_playLevelItem, &QAction::triggered, this, &MainWindow::playLevel);
    ui::connectGuarded0(m_exportWebItem, &QAction::triggered, this, &MainWindow::exportWeb);
    ui::connectGuarded0(m_undoItem, &QAction::triggered, this, &MainWindow::undo);
    ui::connectGuarded0(m_redoItem, &QAction::triggered, this, &MainWindow::redo);
    connect(&m_level.history(), &QUndoStack::indexChanged, this, &MainWindow::showHistory);
    connectGameHandlers();
    showHistory();
    ui::connectGuarded0(m_scriptEditor, &ScriptEditor::levelEditorRequested, this, &MainWindow::showLevelEditor);
    ui::connectGuarded0(m_scriptEditor, &ScriptEditor::eventsEditorRequested, this, &MainWindow::showEventsEditor);
}

// Runs once the window is built: the script editor is the one shown, and every frame starts.
void MainWindow::startEditors()
{
    setWindowTitle(tr(scriptCaption));
    m_eventsEditor->hide();
    m_levelEditor->hide();
    m_scriptEditor->show();
    showHistory();
    m_eventsEditor->start();
    m_scriptEditor->start();
    m_levelEditor->start();
}

void MainWindow::showEditor(const QString &caption, QWidget *shown)
{
    setWindowTitle(caption);
    for (QWidget *frame : {static_cast<QWidget *>(m_scriptEditor), static_cast<QWidget *>(m_levelEditor),
                           static_cast<QWidget *>(m_eventsEditor)})
        frame->setVisible(frame == shown);
    showHistory();
}

// The storyboard shows the stages' levels as their files hold them now.
void MainWindow::showScriptEditor()
{
    showEditor(tr(scriptCaption), m_scriptEditor);
    m_scriptEditor->refresh();
}

void MainWindow::showLevelEditor()
{
    showEditor(tr(levelCaption), m_levelEditor);
}

void MainWindow::showEventsEditor()
{
    showEditor(tr(eventsCaption), m_eventsEditor);
}

void MainWindow::createObject()
{
    auto *chooser = new ObjectKindChooser(this);
    chooser->exec();
    delete chooser;
    // A background or sprite written there may have replaced a picture the level shows.
    m_levelEditor->refresh();
}

void MainWindow::chooseWorkingDirectory()
{
    auto *chooser = new WorkDirectoryDialog(this);
    connect(chooser, &WorkDirectoryDialog::directoryChosen, this, &MainWindow::setWorkingDirectory);
    chooser->exec();
}

void MainWindow::loadObject()
{
    m_objectFileDialog.initialDir = ws::objectsDialogDir();
    if (!m_objectFileDialog.execute(this))
        return;
    const QString chosen = m_objectFileDialog.fileName;
    // A file that is no object file is refused with an error box, as is an object whose picture
    // cannot be read; either way the palette stays as it was.
    const QString kind = ws::objectKind(chosen);
    m_levelEditor->addEntry(ws::siblingPath(chosen, ws::Sibling::Picture), kind, chosen);
    m_levelEditor->refresh();
}

// The level commands show the level editor, where the level they change is seen.
void MainWindow::newLevel()
{
    if (!settleUnsavedLevel())
        return;
    showLevelEditor();
    m_levelEditor->newLevel();
}

void MainWindow::openLevel()
{
    if (!settleUnsavedLevel())
        return;
    m_openLevelDialog.initialDir = ws::levelsDialogDir();
    if (!m_openLevelDialog.execute(this))
        return;
    showLevelEditor();
    openLevelFile(m_openLevelDialog.fileName);
}

void MainWindow::openLevelFile(const QString &path)
{
    const QStringList leftOut = m_levelEditor->openLevel(path);
    if (!leftOut.isEmpty())
        ui::report(tr("The level \"%1\" was opened without what the level editor does not keep: %2. "
                      "Saving it will ask for a file name, so that this file keeps them.")
                       .arg(path, leftOut.join(QStringLiteral("; "))));
}

bool MainWindow::saveLevel()
{
    if (m_level.needsName())
        return saveLevelAs();
    m_level.save(m_level.filePath());
    return true;
}

bool MainWindow::saveLevelAs()
{
    const QString levels = ws::levelsDialogDir();
    if (!QDir().mkpath(levels))
        gfx::throwFileError(gfx::FileAction::Create, levels, tr("the folder cannot be made"));
    m_saveLevelDialog.initialDir = levels;
    if (!m_saveLevelDialog.execute(this))
        return false;
    m_level.save(m_saveLevelDialog.fileName);
    return true;
}

bool MainWindow::settleUnsavedLevel()
{
    if (!m_level.hasUnsavedChanges())
        return true;
    const QString file = m_level.filePath();
    const QString text = file.isEmpty()
                             ? tr("Сохранить изменения в новом уровне?")
                             : tr("Сохранить изменения в уровне «%1»?").arg(QFileInfo(file).completeBaseName());
    QMessageBox question(QMessageBox::Question, windowTitle(), text, QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("unsavedLevelQuestion"));
    QPushButton *yes = question.addButton(tr("Да"), QMessageBox::YesRole);
    QPushButton *no = question.addButton(tr("Нет"), QMessageBox::NoRole);
    question.setEscapeButton(question.addButton(tr("Отмена"), QMessageBox::RejectRole));
    question.setDefaultButton(yes);
    question.exec();
    if (question.clickedButton() == no)
        return true;
    if (question.clickedButton() != yes)
        return false;
    // A save that fails throws: the guard reports it, and what asked goes no further.
    return saveLevel();
}

// A background's composition, chosen in the objects folder, opens in a new background editor.
// The editor is shown only once the composition is restored: a refused file opens none.
void MainWindow::editBackground()
{
    m_editBackgroundDialog.initialDir = ws::objectsDialogDir();
    if (!m_editBackgroundDialog.execute(this))
        return;
    auto editor = std::make_unique<BackgroundEditor>(this);
    editor->openComposition(m_editBackgroundDialog.fileName);
    // Like every editor it stays, hidden, once closed.
    editor.release()->exec();
    m_levelEditor->refresh();
}

// Plays the level as it is now; the level, its canvas and its history stay as they are.
void MainWindow::playLevel()
{
    PlayWindow::playLevel(m_level.placements(), this, m_level.events());
}

// Writes the level as it is now as one web page, on the screen last chosen in the play window,
// into the level's folder by default and named after the level.
void MainWindow::exportWeb()
{
    const QString file = m_level.filePath();
    //: The name of a level without a file, for its web page and the page's title.
    const QString name = file.isEmpty() ? tr("уровень") : QFileInfo(file).completeBaseName();
    m_exportWebDialog.initialDir = file.isEmpty() ? ws::levelsDialogDir() : QFileInfo(file).absolutePath();
    m_exportWebDialog.suggestedName = name + QStringLiteral(".html");
    if (!m_exportWebDialog.execute(this))
        return;
    play::exportLevelPage(m_level.placements(), name, PlayWindow::lastScreen(), m_exportWebDialog.fileName,
                          m_level.events());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    bool settled = false;
    ui::guard([&] { settled = settleUnsavedLevel(); });
    if (settled)
        event->accept();
    else
        event->ignore();
}

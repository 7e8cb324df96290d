/*
 * Drives the running editor the way a designer would and records every text its windows show. run
 * builds a sample workspace, starts the main window and calls the steps in a fixed order, and
 * later steps rely on earlier ones: levelFileDialogs drops the walker that levelAndMovementDialogs
 * loaded. Each step opens windows through clicks and actions. collect turns a window's parts into
 * ShownText entries through partTexts and placeOf. throughModal nests for chains of modal windows.
 * Texts and problems gather in m_walk, which run returns.
 */
#include "textwalk.h"
#include "windowparts.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "events/comparisondialog.h"
#include "events/timerdialog.h"
#include "level/model/levelstate.h"
#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>

using testsupport::control;

namespace textwalk {

namespace {

// The menu a menu bar keeps for the items it has no room for. It repeats the bar's own items,
// which the bar records with the room they get, and keeps the ones it held while the window was
// still being laid out.
bool isMenuBarOverflow(const QMenu *menu)
{
    const auto *bar = qobject_cast<const QMenuBar *>(menu->parentWidget());
    // The extension button is found by the object name Qt gives it. A menu whose parent is not a
    // menu bar, or a bar without that button, is never the overflow.
    const auto *button = bar ? bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button")) : nullptr;
    return button && button->menu() == menu;
}

class Walker {
public:
    Walk run();

private:
    void collectPart(QWidget *widget, QWidget *window, const QString &moment);
    void collectMenu(QMenu *menu, QWidget *window, const QString &moment);
    // Records the texts `window` shows now: its visible parts, every page of its tab widgets,
    // and its menus.
    void collect(QWidget *window, const QString &moment = {});
    // Runs `trigger`, which opens the modal window named `expected` (a file dialog when empty),
    // and `answer` on that window once it shows; the window is closed afterwards if the answer
    // left it open. Notes a problem when no window, or one of another name, opened.
    void throughModal(const QString &expected, const std::function<void()> &trigger,
                      const std::function<void(QWidget *)> &answer);

    void mainWindowFrames();
    void eventDialogs();
    void objectEditors();
    void levelAndMovementDialogs();
    void levelFileDialogs();
    void workingDirectoryChooser();

    void click(QWidget *widget, QPoint at = {});
    // Clicks the button of `role` in the message box `box`.
    void clickButton(QWidget *box, QMessageBox::ButtonRole role);
    static void openInFileDialog(QWidget *dialog, const QString &path);
    void dropWalker(QPoint onCanvas);
    void rightClickCanvas(QPoint onCanvas);
    QWidget *levelFrame() const { return control<QWidget>(m_main.get(), "FrLevelEditor1"); }
    QAction *item(const char *name) const { return control<QAction>(m_main.get(), name); }

    // Everything the walk found; collect and throughModal append to it and nothing removes from
    // it.
    Walk m_walk;
    // The temporary sample workspace; the file dialogs are pointed at its images and objects
    // folders.
    std::unique_ptr<testsupport::TempWorkspace> m_work;
    // Declared after m_work, so even without run's reset the main window is destroyed before the
    // workspace.
    std::unique_ptr<MainWindow> m_main;
};

void Walker::collectPart(QWidget *widget, QWidget *window, const QString &moment)
{
    // Each text partTexts finds gets the part's place, and its width is measured in that part's
    // own font, so room and width compare like with like.
    for (const PartText &shown : partTexts(widget, window))
        m_walk.texts.append({placeOf(widget, window, moment), shown.text, shown.origin, shown.room,
                             textWidth(widget, shown.text)});
}

void Walker::collectMenu(QMenu *menu, QWidget *window, const QString &moment)
{
    // Menus size themselves to their items, so room is -1, and separators carry no text. An item's
    // place is the menu's place plus the action's objectName.
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            m_walk.texts.append({placeOf(menu, window, moment) + QLatin1Char('/') + action->objectName(),
                                 action->text(), Origin::Editor, -1, textWidth(menu, action->text())});
}

void Walker::collect(QWidget *window, const QString &moment)
{
    // Dialogs parented to this window are among its children, but their tab widgets belong to
    // their own window and are skipped. The current pages are remembered so they can be put back
    // at the end.
    QList<QTabWidget *> tabWidgets;
    QList<int> shownPages;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        if (tabs->window() == window) {
            tabWidgets << tabs;
            shownPages << tabs->currentIndex();
        }

    // Each part once, though the pages are walked one after the other.
    QSet<QString> seen;
    auto collectShown = [&] {
        collectPart(window, window, moment);
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            auto *menu = qobject_cast<QMenu *>(widget);
            // A menu is a window of its own, so it counts as shown when its parent belongs to this
            // window, whether or not it is open. Other parts count only when visible within the
            // window, which is why hidden tab pages need passes of their own.
            const bool shown = menu ? menu->parentWidget() && menu->parentWidget()->window() == window
                                          && !isMenuBarOverflow(menu)
                                    : widget->window() == window && widget->isVisibleTo(window);
            if (!shown)
                continue;
            const QString place = placeOf(widget, window, moment);
            // The place is the key, so a part already recorded in an earlier pass, such as a tab
            // bar, is not recorded again.
            if (seen.contains(place))
                continue;
            seen.insert(place);
            if (menu)
                collectMenu(menu, window, moment);
            else
                collectPart(widget, window, moment);
        }
    };
    // One pass as the window stands, then one per page of each tab widget: tab widgets of 3 and 2
    // pages make 1 + 3 + 2 = 6 passes.
    collectShown();
    for (QTabWidget *tabs : tabWidgets)
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            collectShown();
        }
    // Puts every tab widget back on the page it showed, so later steps find the window as it was.
    for (int i = 0; i < tabWidgets.size(); ++i)
        tabWidgets[i]->setCurrentIndex(shownPages[i]);
}

void Walker::throughModal(const QString &expected, const std::function<void()> &trigger,
                          const std::function<void(QWidget *)> &answer)
{
    // The modal window already active, such as the outer window of a nested chain, so it is not
    // taken for the new one.
    QWidget *before = QApplication::activeModalWidget();
    bool shown = false;
    // A modal window runs its own event loop inside trigger, which does not return until that
    // window closes. The new window is therefore found by a timer that this loop still fires every
    // 10 ms. The outer call's timer stops before its answer runs, so in a nested chain only the
    // innermost timer polls.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible())
            return;
        poll.stop();
        shown = true;
        // Lets the new window finish showing and laying itself out before its texts are read.
        QTest::qWait(20);
        if (modal->objectName() == expected || (expected.isEmpty() && qobject_cast<QFileDialog *>(modal)))
            answer(modal);
        else
            m_walk.problems << QStringLiteral("expected %1, got %2").arg(expected, modal->objectName());
        // Closing the window ends its modal loop, so trigger returns even when the answer left it
        // open or the wrong window opened.
        if (modal->isVisible())
            modal->close();
    });
    poll.start();
    trigger();
    poll.stop();
    if (!shown)
        m_walk.problems << QStringLiteral("%1 did not open").arg(expected.isEmpty() ? QStringLiteral("a file dialog") : expected);
}

void Walker::openInFileDialog(QWidget *dialog, const QString &path)
{
    // fileNameEdit is the name Qt's own file dialog gives its file name field; Return accepts the
    // typed path, as a person would.
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

void Walker::clickButton(QWidget *box, QMessageBox::ButtonRole role)
{
    auto *question = qobject_cast<QMessageBox *>(box);
    // Anything but a QMessageBox gives an empty list and falls through to the problem, which
    // reports the role as its enum number.
    for (QAbstractButton *button : question ? question->buttons() : QList<QAbstractButton *>())
        if (question->buttonRole(button) == role) {
            button->click();
            return;
        }
    m_walk.problems << QStringLiteral("%1 has no button of role %2").arg(box->objectName()).arg(role);
}

void Walker::click(QWidget *widget, QPoint at)
{
    // A null point means the widget's middle, so a click asked for at exactly (0, 0) also lands in
    // the middle. The wait lets what the click sets off run.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    QTest::qWait(10);
}

// Puts the sample's walker from the palette onto the level canvas, as a person drags it.
void Walker::dropWalker(QPoint onCanvas)
{
    QWidget *palette = control<QWidget>(levelFrame(), "pnObjectsList");
    auto *canvas = control<ui::PictureBox>(levelFrame(), "ImPositionObjects");
    QWindow *window = m_main->windowHandle();
    // Both points are mapped into the main window and sent to its QWindow, so Qt routes each event
    // to whichever widget lies there. The mouse is moved before each click, as a hand would move
    // it.
    const QPoint beside = palette->mapTo(m_main.get(), QPoint(40, 10));
    const QPoint target = canvas->mapTo(m_main.get(), onCanvas);
    QTest::mouseMove(window, beside);
    QTest::mouseClick(window, Qt::LeftButton, {}, beside);
    QTest::mouseMove(window, target);
    QTest::mouseClick(window, Qt::LeftButton, {}, target);
    QTest::qWait(10);
}

void Walker::rightClickCanvas(QPoint onCanvas)
{
    auto *canvas = control<ui::PictureBox>(levelFrame(), "ImPositionObjects");
    const QPoint at = canvas->mapTo(m_main.get(), onCanvas);
    // A press and a release go to the main window's QWindow at the canvas point; the caller uses
    // the pop-up and closes it.
    QTest::mousePress(m_main->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(m_main->windowHandle(), Qt::RightButton, {}, at);
}

void Walker::mainWindowFrames()
{
    // The moment names the frame on show, so the same parts collected in the three frames get
    // places that differ in the window's bracket. SpeedButton2 and SpeedButton3 switch to the
    // frames the next moments name.
    collect(m_main.get(), QStringLiteral("script editor"));
    click(control<ui::SpeedButton>(m_main.get(), "SpeedButton2"));
    collect(m_main.get(), QStringLiteral("level editor"));
    click(control<ui::SpeedButton>(m_main.get(), "SpeedButton3"));
    collect(m_main.get(), QStringLiteral("events editor"));
}

// The new-event dialog from the events editor's row menu; the timer and comparison dialogs,
// which no command opens, shown as they are.
void Walker::eventDialogs()
{
    QWidget *frame = control<QWidget>(m_main.get(), "FrEventsEditor1");
    auto *rowMenu = control<ui::PopupMenu>(frame, "PopupMenu1");
    // The answer leaves the dialog open; throughModal closes it once its texts are collected.
    throughModal(QStringLiteral("fmNewEvent"), [&] { control<QAction>(rowMenu, "N1")->trigger(); },
                 [&](QWidget *dialog) { collect(dialog); });

    // These two are not opened modally. Each is found among the main window's children, shown,
    // collected and hidden again; a missing one is only noted.
    for (QDialog *dialog : std::initializer_list<QDialog *>{m_main->findChild<TimerDialog *>(),
                                                            m_main->findChild<ComparisonDialog *>()}) {
        if (!dialog) {
            m_walk.problems << QStringLiteral("the timer or comparison dialog does not exist");
            continue;
        }
        dialog->show();
        QTest::qWait(10);
        collect(dialog);
        dialog->hide();
    }
}

// "создать объект" leads through the object-kind chooser to the background editor and to the
// creator, whose slot pictures ask for a frame number.
void Walker::objectEditors()
{
    // Opens the chooser with SpeedButton4 and collects it, then opens `editor` with the kind
    // button and runs `inEditor` there. Each throughModal closes its own window, first the editor,
    // then the chooser.
    auto throughChooser = [this](const char *kindButton, const QString &editor,
                                 const std::function<void(QWidget *)> &inEditor) {
        throughModal(QStringLiteral("FmNewObject"),
                     [&] { click(control<ui::SpeedButton>(m_main.get(), "SpeedButton4")); },
                     [&](QWidget *chooser) {
                         collect(chooser);
                         throughModal(editor, [&] { click(control<ui::SpeedButton>(chooser, kindButton)); },
                                      inEditor);
                     });
    };
    throughChooser("sbFonCreate", QStringLiteral("fmNewFon"), [this](QWidget *editor) { collect(editor); });
    throughChooser("sbActiveCreate", QStringLiteral("fmCreateActive"), [this](QWidget *creator) {
        // Collected before and after a picture strip is loaded, under different moments, so each
        // state gets its own places.
        collect(creator, QStringLiteral("empty"));
        throughModal({}, [&] { click(control<ui::SpeedButton>(creator, "sbLoadImage")); },
                     [this](QWidget *dialog) { openInFileDialog(dialog, m_work->images() + QStringLiteral("/walker.bmp")); });
        collect(creator, QStringLiteral("strip loaded"));
        throughModal(QStringLiteral("fmNumberCadre"),
                     [&] { click(control<ui::PictureBox>(creator, "slotPicture1"), QPoint(28, 28)); },
                     [this](QWidget *prompt) {
                         collect(prompt);
                         click(control<ui::SpeedButton>(prompt, "SpeedButton1"));
                     });
    });
}

// The walker loaded and dropped on the level, which names the undo and redo steps; its pop-up
// leads to the movement dialogs.
void Walker::levelAndMovementDialogs()
{
    // The walker is loaded and dropped in the level editor frame, which SpeedButton2 shows.
    click(control<ui::SpeedButton>(m_main.get(), "SpeedButton2"));
    throughModal({}, [&] { click(control<ui::SpeedButton>(m_main.get(), "sbLoadObject")); },
                 [this](QWidget *dialog) { openInFileDialog(dialog, m_work->objects() + QStringLiteral("/walker.bvt")); });
    // Kept so the right click below lands 8 pixels right of and below the drop point.
    const QPoint walkerAt(200, 120);
    dropWalker(walkerAt);
    collect(m_main.get(), QStringLiteral("after a drop"));
    // After the undo, the menus are collected while they name a redo step; the redo puts the
    // walker back for the pop-up below.
    item("actUndo")->trigger();
    collect(m_main.get(), QStringLiteral("after an undo"));
    item("actRedo")->trigger();

    rightClickCanvas(walkerAt + QPoint(8, 8));
    auto *objectMenu = control<ui::PopupMenu>(levelFrame(), "PopupMenu1");
    // Three modal windows, nested one in another: movement type, its keyboard-control settings,
    // and the key chooser opened from Edit1. Each inner window is left through its button before
    // the outer one's button is clicked, and each throughModal closes whatever is still open.
    throughModal(
        QStringLiteral("fmMovementType"), [&] { control<QAction>(objectMenu, "N1")->trigger(); },
        [this](QWidget *chooser) {
            collect(chooser);
            throughModal(
                QStringLiteral("fmsbContrKlav"), [&] { click(control<ui::SpeedButton>(chooser, "sbContrKlav")); },
                [this](QWidget *settings) {
                    collect(settings);
                    throughModal(QStringLiteral("fmSelectKey"), [&] { click(control<QLineEdit>(settings, "Edit1")); },
                                 [this](QWidget *keys) {
                                     collect(keys);
                                     click(control<ui::SpeedButton>(keys, "SpeedButton2"));
                                 });
                    click(control<ui::SpeedButton>(settings, "SpeedButton2"));
                });
            click(control<QPushButton>(chooser, "BitBtn1"));
        });
    // The level's pop-up menu is closed here, since no modal step closes it.
    objectMenu->close();
}

// The open and save dialogs of levels and backgrounds, and the questions a changed level asks
// before it is replaced: one naming its file, one for a level that never had a file.
void Walker::levelFileDialogs()
{
    // Saving first gives the level a file, so the first unsaved-changes question names it.
    throughModal({}, [&] { item("actSaveLevelAs")->trigger(); }, [&](QWidget *dialog) {
        collect(dialog, QStringLiteral("save level as"));
        openInFileDialog(dialog, m_work->file(QStringLiteral("levels/walk.tmx")));
    });
    throughModal({}, [&] { item("actOpenLevel")->trigger(); },
                 [&](QWidget *dialog) { collect(dialog, QStringLiteral("open level")); });
    // A drop changes the level, so actNewLevel asks before replacing it.
    dropWalker(QPoint(400, 300));
    throughModal(QStringLiteral("unsavedLevelQuestion"), [&] { item("actNewLevel")->trigger(); },
                 [&](QWidget *question) {
                     collect(question, QStringLiteral("unsaved level"));
                     // Answered with the no-role button; the drop below then changes the level
                     // again.
                     clickButton(question, QMessageBox::NoRole);
                 });
    dropWalker(QPoint(400, 300));
    // Left unanswered: throughModal closes the question once the answer returns.
    throughModal(QStringLiteral("unsavedLevelQuestion"), [&] { item("actNewLevel")->trigger(); },
                 [&](QWidget *question) { collect(question, QStringLiteral("unsaved new level")); });
    throughModal({}, [&] { item("actEditBackground")->trigger(); },
                 [&](QWidget *dialog) { collect(dialog, QStringLiteral("open background")); });
}

void Walker::workingDirectoryChooser()
{
    // Opened with SpeedButton5 and left through sbCancel.
    throughModal(QStringLiteral("fmWorkDirectory"),
                 [&] { click(control<ui::SpeedButton>(m_main.get(), "SpeedButton5")); },
                 [this](QWidget *chooser) {
                     collect(chooser);
                     click(control<ui::SpeedButton>(chooser, "sbCancel"));
                 });
}

Walk Walker::run()
{
    // The workspace is filled before the current directory moves into it and before the windows
    // start on it.
    m_work = std::make_unique<testsupport::TempWorkspace>();
    sample::createSampleWorkspace(m_work->path());
    testsupport::CurrentDirectory cd(m_work->path());
    // Editor state is reset before the window is made and again after it is destroyed, so every
    // walk starts alike and leaves nothing behind.
    level::resetEditorState();
    // Records error boxes for the whole walk. Its messages are read only after the main window is
    // gone, so boxes raised during its teardown count too.
    testsupport::ErrorRecorder errors;
    m_main.reset(createStartupWindows(m_work->path()));
    m_main->show();
    // A window that never shows is noted, yet the walk goes on.
    if (!QTest::qWaitForWindowExposed(m_main.get()))
        m_walk.problems << QStringLiteral("the main window was not shown");

    mainWindowFrames();
    eventDialogs();
    objectEditors();
    levelAndMovementDialogs();
    levelFileDialogs();
    workingDirectoryChooser();

    m_main.reset();
    level::resetEditorState();
    for (const QString &message : errors.messages)
        m_walk.problems << QStringLiteral("error box: ") + message;
    return m_walk;
}

} // namespace

Walk walkEveryWindow()
{
    // A fresh Walker for each call, so each walk has its own workspace and texts.
    return Walker().run();
}

} // namespace textwalk

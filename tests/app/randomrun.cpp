// A seeded random run through the real windows: clicks, drags, keys, typing and menu choices
// sent to whichever window takes input, every file dialog answered with a random fixture file or
// a cancel (a save dialog with a level name). Now and then it follows a route a designer takes to the dialogs that random input
// seldom finds: an active object placed on the level and its movement dialogs opened from the
// canvas's pop-up, the events editor's new row and the new-event dialog's condition menus, or a
// background composed with strokes over the map grid and generated under a sample object's name.
// Now and then another program spoils an object picture or puts it back.
// After every step it checks that no modal window is stuck, that every file in the objects
// folder is complete and every saved level a sound map file. Usage: random_run [--seed N] [--events N] [--must-reach window,window...]
#include "app/mainwindow.h"
#include "app/startup.h"
#include "background/compositionfile.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/leveldocument.h"
#include "level/leveleditor.h"
#include "level/model/levelstate.h"
#include "mapfiles/mapreader.h"
#include "sample/samplegen.h"
#include "support/badfiles.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"
#include "widgets/drawgrid.h"
#include "widgets/errorbox.h"
#include "widgets/labelededit.h"
#include "widgets/spinedit.h"
#include "workspace/writtenobjects.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// Fixture files that dialogs may be answered with, next to the sample workspace's own.
void writeFixtures(const QString &dir)
{
    using namespace badfiles;
    QDir(dir).mkpath(QStringLiteral("fixtures/folder.bmp"));
    const auto put = [&](const char *name, const QByteArray &bytes) {
        testsupport::writeFile(dir + QStringLiteral("/fixtures/") + QString::fromLatin1(name), bytes);
    };
    const QImage pattern = testsupport::patternPicture(40, 12);
    put("empty.bmp", QByteArray());
    put("truncated.bmp", bmpBytes(pattern).left(300));
    put("huge.bmp", hugeDeclaredBmp());
    put("png-named.bmp", pngBytes(pattern));
    put("one.bmp", bmpBytes(testsupport::patternPicture(1, 1)));
    put("strip.bmp", bmpBytes(testsupport::patternPicture(160, 20)));
    put("tiles.png", pngBytes(testsupport::patternPicture(96, 64)));
    put("one.png", pngBytes(testsupport::patternPicture(1, 1)));
    put("wide.png", pngBytes(testsupport::patternPicture(16384, 1)));
    put("truncated.png", pngBytes(pattern).left(60));
    put("huge.png", pngfiles::pngWithHeader(100000, 100000));
    put("text.png", "not a picture\r\n");
    put("fon.bvt", "fon\r\n");
    put("fon.bmp", bmpBytes(pattern));
    put("active.bvt", "active\r\n");
    put("active.bmp", bmpBytes(testsupport::patternPicture(10, 20)));
    put("nopicture.bvt", "fon\r\n");
    put("empty.bvt", QByteArray());
    put("blanks.bvt", "fon  \r\n");
    put("cr.bvt", "fon\rmore\r");
    put("binary.bvt", binary(4096));
    put("utf16.bvt", utf16WithBom(QStringLiteral("fon\r\n")));
    put("long.bvt", QByteArray(1 << 20, 'f'));
}

// Whether an object file holds one of the two complete layouts.
bool completeObjectFile(const QByteArray &bytes)
{
    if (bytes == "fon\r\n")
        return true;
    if (!bytes.endsWith("\r\n"))
        return false;
    const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
    if (lines.size() != 99 || lines.first() != "active\r")
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = i + 1 == lines.size() ? lines[i] : lines[i].chopped(1);
        bool number = false;
        line.toLongLong(&number);
        if (!number || (i + 1 < lines.size() && !lines[i].endsWith('\r')))
            return false;
    }
    return true;
}

class RandomRun : public QObject {
public:
    // `mustReach` names windows the run must have seen open by its end.
    RandomRun(quint32 seed, int events, const QString &workspace, const QStringList &mustReach)
        : m_random(seed), m_seed(seed), m_events(events), m_workspace(workspace), m_mustReach(mustReach)
    {
        QDirIterator files(workspace, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            m_answers << files.next();
        m_answers << workspace + QStringLiteral("/fixtures/folder.bmp") << workspace + QStringLiteral("/missing.bmp");
        m_answers.sort();
    }

    int run(MainWindow *main)
    {
        m_main = main;
        ui::setErrorSink([this](const QString &message) {
            ++m_errorCount;
            if (message.trimmed().isEmpty())
                fail(QStringLiteral("an empty error message"));
        });
        QTimer::singleShot(0, this, [this] { step(); });
        m_loop.exec();
        ui::setErrorSink(nullptr);
        for (const QString &window : std::as_const(m_mustReach))
            if (!m_seen.contains(window))
                fail(QStringLiteral("the run never reached the window \"%1\"").arg(window));
        std::printf("random run: seed %u, %d events, %d error messages, no failure\n", m_seed, m_done, m_errorCount);
        for (auto it = m_visits.cbegin(); it != m_visits.cend(); ++it)
            std::printf("  %d events in %s\n", it.value(), qPrintable(it.key()));
        for (auto it = m_routeEnds.cbegin(); it != m_routeEnds.cend(); ++it)
            std::printf("  %s: %d times\n", qPrintable(it.key()), it.value());
        return 0;
    }

private:
    [[noreturn]] void fail(const QString &problem)
    {
        std::fprintf(stderr, "random run FAILED at event %d of seed %u: %s\n", m_done, m_seed, qPrintable(problem));
        std::fflush(stderr);
        _exit(1);
    }

    int pick(int bound) { return int(m_random.bounded(quint32(bound))); }
    bool chance(int percent) { return pick(100) < percent; }

    // Runs one step; the next one is scheduled first, so it also runs inside a modal window
    // that this step opens.
    void step()
    {
        check();
        if (m_done >= m_events) {
            finish();
            return;
        }
        ++m_done;
        QTimer::singleShot(0, this, [this] { step(); });
        act();
    }

    // After the last event every open window is closed, innermost first; then the run ends.
    void finish()
    {
        QWidget *open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (!open) {
            m_loop.quit();
            return;
        }
        closeWindow(open);
        QTimer::singleShot(0, this, [this] { step(); });
    }

    void check()
    {
        if (!m_main || !m_main->isVisible())
            fail(QStringLiteral("the main window is gone"));
        if (m_closing) {
            if (m_closing->isVisible() && ++m_closeAttempts > 3)
                fail(QStringLiteral("the window \"%1\" does not close").arg(m_closing->objectName()));
            if (!m_closing->isVisible())
                m_closing = nullptr;
        }
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (!modal->isVisible())
                fail(QStringLiteral("the modal window \"%1\" is hidden").arg(modal->objectName()));
            m_seen.insert(modal->objectName());
        }
        checkObjectFiles();
        checkLevelFiles();
    }

    // Every level file the editor saved reads as a map (its pictures may have been spoilt since).
    void checkLevelFiles()
    {
        QDirIterator files(m_workspace + QStringLiteral("/levels"), QDir::Files | QDir::Hidden);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            const QString stamp = stampOf(file);
            if (m_checked.value(file.filePath()) == stamp)
                continue;
            if (file.suffix() != QLatin1String("tmx"))
                fail(QStringLiteral("unexpected file %1").arg(file.filePath()));
            try {
                mapfiles::readMap(file.filePath());
            } catch (const gfx::Error &failure) {
                fail(QStringLiteral("unreadable level: %1").arg(failure.message()));
            }
            m_checked.insert(file.filePath(), stamp);
        }
    }

    // Every file in the objects folder is a complete object file, a complete BMP picture, or a
    // complete file of a background's composition (its map, its tile picture); nothing else (a
    // temporary file) is left there. Unchanged files are not read again.
    void checkObjectFiles()
    {
        QDirIterator files(m_workspace + QStringLiteral("/objects"), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            const QString stamp = stampOf(file);
            if (m_checked.value(file.filePath()) == stamp)
                continue;
            const QString suffix = file.suffix();
            if (suffix == QLatin1String("bvt")) {
                if (!completeObjectFile(testsupport::readFile(file.filePath())))
                    fail(QStringLiteral("incomplete object file %1").arg(file.filePath()));
            } else if (suffix == QLatin1String("bmp")) {
                try {
                    gfx::loadBmp(file.filePath());
                } catch (const gfx::Error &failure) {
                    fail(QStringLiteral("damaged picture: %1").arg(failure.message()));
                }
            } else if (suffix == QLatin1String("tmx")) {
                try {
                    bg::readComposition(file.filePath());
                } catch (const gfx::Error &failure) {
                    fail(QStringLiteral("damaged composition: %1").arg(failure.message()));
                }
            } else if (suffix == QLatin1String("tsx")) {
                try {
                    mapfiles::readTileset(file.filePath());
                } catch (const gfx::Error &failure) {
                    fail(QStringLiteral("damaged sprite tileset: %1").arg(failure.message()));
                }
            } else if (file.fileName().endsWith(QLatin1String("-tiles.png"))
                       || file.fileName().endsWith(QLatin1String("-frames.png"))) {
                if (QImage(file.filePath()).isNull())
                    fail(QStringLiteral("damaged tile picture %1").arg(file.filePath()));
            } else {
                fail(QStringLiteral("unexpected file %1").arg(file.filePath()));
            }
            m_checked.insert(file.filePath(), stamp);
        }
    }

    static QString stampOf(const QFileInfo &file)
    {
        return QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    }

    // Another program changes an object picture behind the editor's back: it is overwritten with
    // a fixture picture, sound or damaged, or gets its own bytes back. The objects check leaves
    // such a file alone until the editor writes it again.
    void tamperWithPicture()
    {
        QStringList pictures;
        QDirIterator files(m_workspace + QStringLiteral("/objects"), {QStringLiteral("*.bmp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            pictures << files.next();
        if (pictures.isEmpty())
            return;
        pictures.sort();
        const QString path = pictures[pick(int(pictures.size()))];
        if (m_originals.contains(path) && chance(50)) {
            testsupport::writeFile(path, m_originals.take(path));
        } else {
            if (!m_originals.contains(path))
                m_originals.insert(path, testsupport::readFile(path));
            static const char *const replacements[] = {"empty.bmp", "truncated.bmp", "huge.bmp", "png-named.bmp",
                                                       "one.bmp",   "strip.bmp",     "fon.bmp"};
            const char *replacement = replacements[pick(int(std::size(replacements)))];
            testsupport::writeFile(path, testsupport::readFile(m_workspace + QStringLiteral("/fixtures/")
                                                               + QString::fromLatin1(replacement)));
        }
        m_checked.insert(path, stampOf(QFileInfo(path)));
    }

    void closeWindow(QWidget *window)
    {
        if (m_closing != window)
            m_closeAttempts = 0;
        m_closing = window;
        window->close();
    }

    void act()
    {
        if (!m_route.isEmpty()) {
            followRoute();
            return;
        }
        if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget() && chance(4)) {
            const int route = pick(3);
            if (route == 0)
                startMovementRoute();
            else if (route == 1)
                startNewEventRoute();
            else
                startBackgroundRoute();
            followRoute();
            return;
        }
        if (QWidget *popup = QApplication::activePopupWidget()) {
            actOnPopup(popup);
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            answerFileDialog(files);
            return;
        }
        QWidget *target = modal ? modal : m_main.data();
        ++m_visits[target->objectName()];
        if (modal && chance(4)) {
            closeWindow(modal);
            return;
        }
        const int kind = pick(100);
        if (kind < 40)
            click(target, chance(85) ? Qt::LeftButton : Qt::RightButton);
        else if (kind < 50 && !strokeOnMapGrid(target))
            drag(target);
        else if (kind < 55)
            doubleClick(target);
        else if (kind < 75)
            key(target);
        else if (kind < 92)
            type(target);
        else if (kind < 93)
            restoreWorkingDirectory();
        else if (kind < 94)
            tamperWithPicture();
        else
            moveOver(target);
    }

    // A route is the way a designer takes to a dialog that random input seldom finds. Each of
    // its steps is one event of the run, so a modal window that one step opens is open for the
    // next. A step returns false when the run is not where the route expects it; the route is
    // then dropped and random input goes on from there.
    using RouteStep = std::function<bool()>;

    void followRoute()
    {
        const RouteStep next = m_route.takeFirst();
        const int step = ++m_routeStep;
        if (!next()) {
            m_route.clear();
            ++m_routeEnds[QStringLiteral("%1 stopped before step %2").arg(m_routeName).arg(step)];
        } else if (m_route.isEmpty()) {
            ++m_routeEnds[QStringLiteral("%1 went all the way").arg(m_routeName)];
        }
    }

    void startRoute(const QString &name, QList<RouteStep> steps)
    {
        m_routeName = name;
        m_routeStep = 0;
        m_route = std::move(steps);
    }

    QWidget *mainControl(const char *name) { return m_main->findChild<QWidget *>(QString::fromLatin1(name)); }

    // Clicks a button of the main window's toolbar.
    bool clickMain(const char *name)
    {
        QWidget *toolbar = m_main->centralWidget()->findChild<QWidget *>(QStringLiteral("Panel1"), Qt::FindDirectChildrenOnly);
        QWidget *button = toolbar ? toolbar->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
        if (!button || QApplication::activeModalWidget())
            return false;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        return true;
    }

    void send(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // A right click as the platform gives it: press, release, then the context menu request.
    void rightClick(QWidget *widget, QPoint at)
    {
        QPointer<QWidget> alive = widget;
        send(widget, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at);
        if (alive)
            send(widget, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at);
        if (alive) {
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, alive->mapToGlobal(at));
            QApplication::sendEvent(alive, &request);
        }
    }

    // Closes the open pop-up menu, then chooses its item `name` (any item when empty).
    bool chooseFromPopup(const QString &name)
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        QList<QAction *> items = menu->actions();
        if (!name.isEmpty()) {
            auto *item = menu->findChild<QAction *>(name);
            items = item ? QList<QAction *>{item} : QList<QAction *>();
        }
        closeWindow(menu);
        if (items.isEmpty())
            return false;
        items[pick(int(items.size()))]->trigger();
        return true;
    }

    // Level editor, load an active object, pick an active entry, drop it, right-click a placed
    // active object and choose "редактировать перемещение"; now and then on into the key-control
    // settings and the key chooser.
    void startMovementRoute()
    {
        const QString object = chance(70) ? m_workspace + QStringLiteral("/objects/walker.bvt")
                                          : m_workspace + QStringLiteral("/fixtures/active.bvt");
        startRoute(QStringLiteral("movement route"), {
            [this] { return clickMain("SpeedButton2") && clickMain("sbLoadObject"); },
            [this, object] { return answerFileDialogWith(object); },
            [this] { return pickActiveEntry(); },
            [this] { return dropOnCanvas(); },
            [this] { return rightClickActivePlacement(); },
            [this] { return chooseFromPopup(QStringLiteral("N1")); },
            [this] { return chance(60) && clickInModal("fmMovementType", "sbContrKlav"); },
            [this] { return chance(60) && clickInModal("fmsbContrKlav", "Edit1"); },
        });
    }

    // Events editor, right-click the row button "1", choose "новая строка", then right-click
    // a condition icon of the new-event dialog and choose one of its items.
    void startNewEventRoute()
    {
        startRoute(QStringLiteral("new-event route"), {
            [this] { return clickMain("SpeedButton3"); },
            [this] {
                QWidget *row = mainControl("rowNumberButton1");
                if (!row || !row->isVisible())
                    return false;
                rightClick(row, QPoint(10, 10));
                return true;
            },
            [this] { return chooseFromPopup(QStringLiteral("N1")); },
            [this] { return rightClickConditionIcon(); },
            [this] { return chooseFromPopup(QString()); },
        });
    }

    // The working directory typed again, "создать объект", "фоновый", the sample tileset loaded
    // and sliced, a field sized, a fragment chosen, a stroke over the map grid, then
    // "сгенерировать код" under a name that may be a sample object's, and the question that asks
    // before replacing it answered.
    void startBackgroundRoute()
    {
        static const char *const names[] = {"meadow", "walker", "valley"};
        const QString name = QString::fromLatin1(names[pick(int(std::size(names)))]);
        startRoute(QStringLiteral("background route"), {
            [this] {
                restoreWorkingDirectory();
                return clickMain("SpeedButton4");
            },
            [this] { return clickInModal("FmNewObject", "sbFonCreate"); },
            [this] { return inBackgroundEditor("TabSheet1", [](QWidget *editor) { clickControl(editor, "BitBtn4"); }); },
            [this] { return answerFileDialogWith(m_workspace + QStringLiteral("/images/tileset.png")); },
            [this] {
                return inBackgroundEditor("TabSheet1", [this](QWidget *editor) {
                    setSpinValue(editor, "SpinEdit1", 1 + pick(6));
                    setSpinValue(editor, "SpinEdit2", 1 + pick(4));
                    clickControl(editor, "BitBtn1");
                });
            },
            [this] {
                return inBackgroundEditor("TabSheet2", [this](QWidget *editor) {
                    // Entries of at least a whole fragment of the 160 x 96 tileset.
                    setSpinValue(editor, "SpinEdit3", 160 + pick(600));
                    setSpinValue(editor, "SpinEdit4", 96 + pick(400));
                    clickControl(editor, "BitBtn3");
                    auto *palette = editor->findChild<ui::DrawGrid *>(QStringLiteral("DrawGrid3"));
                    QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(pick(2), pick(8)).center());
                });
            },
            [this] {
                return inBackgroundEditor("TabSheet2", [this](QWidget *editor) {
                    stroke(editor->findChild<ui::DrawGrid *>(QStringLiteral("DrawGrid2")));
                });
            },
            [this, name] {
                return inBackgroundEditor("TabSheet4", [name](QWidget *editor) {
                    editor->findChild<ui::LabeledEdit *>(QStringLiteral("leNameObject"))->setText(name);
                    clickControl(editor, "BitBtn6");
                });
            },
            [this] {
                auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!question || question->objectName() != QLatin1String("replaceObjectQuestion"))
                    return false;
                const QList<QAbstractButton *> buttons = question->buttons();
                QTest::mouseClick(buttons[pick(int(buttons.size()))], Qt::LeftButton);
                return true;
            },
        });
    }

    // Shows the page `page` of the background editor open on top, then acts in the editor.
    bool inBackgroundEditor(const char *page, const std::function<void(QWidget *)> &act)
    {
        QWidget *editor = QApplication::activeModalWidget();
        if (!editor || editor->objectName() != QLatin1String("fmNewFon"))
            return false;
        auto *pages = editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        auto *shown = editor->findChild<QWidget *>(QString::fromLatin1(page));
        if (!pages || !shown)
            return false;
        pages->setCurrentWidget(shown);
        act(editor);
        return true;
    }

    static void clickControl(QWidget *window, const char *name)
    {
        QTest::mouseClick(window->findChild<QWidget *>(QString::fromLatin1(name)), Qt::LeftButton, {}, QPoint(5, 5));
    }

    static void setSpinValue(QWidget *window, const char *name, int value)
    {
        window->findChild<ui::SpinEdit *>(QString::fromLatin1(name))->setValue(value);
    }

    bool answerFileDialogWith(const QString &path)
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit)
            return false;
        edit->setFocus();
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    }

    // Releases over the bare palette beside a visible active entry.
    bool pickActiveEntry()
    {
        LevelEditor *editor = LevelEditor::newest();
        QWidget *panel = mainControl("pnObjectsList");
        if (!editor || !panel || QApplication::activeModalWidget())
            return false;
        QList<int> active;
        // Entries past the twelfth lie below the panel's bottom.
        for (int i = 1; i <= std::min(12, editor->document().palette().count()); ++i)
            if (editor->document().palette().kinds[i - 1] == QLatin1String("active"))
                active << i;
        if (active.isEmpty())
            return false;
        const int entry = active[pick(int(active.size()))];
        const QPoint beside(40 + pick(3), 50 * (entry - 1) + pick(40));
        send(panel, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, beside);
        send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, beside);
        return level::editorState().pending.pending;
    }

    bool dropOnCanvas()
    {
        QWidget *canvas = mainControl("ImPositionObjects");
        if (!canvas || QApplication::activeModalWidget())
            return false;
        const QPoint at(pick(700), 10 + pick(400));
        send(canvas, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        return true;
    }

    // Right-clicks strictly inside the placed active object drawn on top at that point.
    bool rightClickActivePlacement()
    {
        QWidget *canvas = mainControl("ImPositionObjects");
        if (!canvas || QApplication::activeModalWidget())
            return false;
        const QList<level::Placement> &placed = LevelEditor::newest()->document().placements();
        for (qsizetype j = placed.size() - 1; j >= 0; --j) {
            const level::Placement &p = placed[j];
            if (p.kind != QLatin1String("active") || p.width < 3 || p.height < 3)
                continue;
            const QPoint centre(p.x + p.width / 2, p.y + p.height / 2);
            if (!canvas->rect().contains(centre))
                continue;
            send(canvas, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, centre);
            rightClick(canvas, centre);
            return QApplication::activePopupWidget() != nullptr;
        }
        return false;
    }

    bool rightClickConditionIcon()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("fmNewEvent"))
            return false;
        QList<QWidget *> icons;
        for (QWidget *child : dialog->findChildren<QWidget *>())
            if (child->inherits("ui::PictureBox") && child->isVisible())
                icons << child;
        if (icons.isEmpty())
            return false;
        QWidget *icon = icons[pick(int(icons.size()))];
        rightClick(icon, QPoint(5 + pick(20), 5 + pick(20)));
        return true;
    }

    bool clickInModal(const char *window, const char *name)
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String(window))
            return false;
        auto *target = dialog->findChild<QWidget *>(QString::fromLatin1(name));
        if (!target)
            return false;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        return true;
    }

    void actOnPopup(QWidget *popup)
    {
        const int choice = pick(3);
        if (choice == 0) {
            QTest::keyClick(popup, Qt::Key_Escape);
        } else if (choice == 1) {
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        } else {
            auto *menu = qobject_cast<QMenu *>(popup);
            const QList<QAction *> items = menu ? menu->actions() : QList<QAction *>();
            if (!items.isEmpty())
                items[pick(int(items.size()))]->trigger();
            closeWindow(popup);
        }
    }

    void answerFileDialog(QFileDialog *dialog)
    {
        if (chance(25)) {
            dialog->reject();
            return;
        }
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            dialog->reject();
            return;
        }
        edit->setFocus();
        // A save dialog gets a level name (with or without its extension): a level saved over a
        // fixture or an object file would only be what the designer asked for.
        if (dialog->acceptMode() == QFileDialog::AcceptSave)
            edit->setText(m_workspace + QStringLiteral("/levels/level%1").arg(pick(3))
                          + (chance(50) ? QStringLiteral(".tmx") : QString()));
        else
            edit->setText(m_answers[pick(int(m_answers.size()))]);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A visible, enabled control of the window, or the window itself; mostly one with a control
    // name (the toolkit's own inner widgets have none), and in the main window often one of the
    // level editor's, where the way to the movement dialogs begins.
    QWidget *someControl(QWidget *window)
    {
        QList<QWidget *> named{window}, all{window}, level;
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (!child->isVisible() || !child->isEnabled() || child->window() != window || child->width() <= 0
                || child->height() <= 0)
                continue;
            all << child;
            if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
                continue;
            named << child;
            for (QWidget *parent = child->parentWidget(); parent; parent = parent->parentWidget())
                if (parent->objectName() == QLatin1String("FrLevelEditor1"))
                    level << child;
        }
        const QList<QWidget *> &from = !level.isEmpty() && chance(40) ? level : chance(80) ? named : all;
        return from[pick(int(from.size()))];
    }

    QPoint somePoint(QWidget *widget)
    {
        // Mostly inside, now and then just outside the control's edges.
        return QPoint(pick(widget->width() + 8) - 4, pick(widget->height() + 8) - 4);
    }

    void click(QWidget *window, Qt::MouseButton button)
    {
        QWidget *widget = someControl(window);
        QPointer<QWidget> alive = widget;
        const QPoint at = somePoint(widget);
        QTest::mousePress(widget, button, {}, at);
        if (alive)
            QTest::mouseRelease(alive, button, {}, at);
        // The platform follows a right click with a context menu request.
        if (alive && button == Qt::RightButton) {
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, alive->mapToGlobal(at));
            QApplication::sendEvent(alive, &request);
        }
    }

    void doubleClick(QWidget *window)
    {
        QWidget *widget = someControl(window);
        QPointer<QWidget> alive = widget;
        const QPoint at = somePoint(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        if (alive)
            QTest::mouseDClick(alive, Qt::LeftButton, {}, at);
    }

    void moveOver(QWidget *window)
    {
        QWidget *widget = someControl(window);
        QMouseEvent move(QEvent::MouseMove, somePoint(widget), widget->mapToGlobal(QPointF(0, 0)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // A stroke over the background editor's map grid: a press on a cell, moves with the button
    // held over cells near it, and the release. The editor's composition page is shown first now
    // and then; false when the window has no map grid in view.
    bool strokeOnMapGrid(QWidget *window)
    {
        auto *map = window->findChild<ui::DrawGrid *>(QStringLiteral("DrawGrid2"));
        auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        if (map && pages && !map->isVisible() && chance(30))
            pages->setCurrentWidget(map->parentWidget());
        if (!map || !map->isVisible() || map->width() <= 0 || map->height() <= 0 || chance(30))
            return false;
        stroke(map);
        return true;
    }

    void stroke(ui::DrawGrid *map)
    {
        const QSize step(map->defaultColWidth() + 1, map->defaultRowHeight() + 1);
        QPoint at(pick(map->width()), pick(map->height()));
        send(map, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
        for (int n = pick(6); n >= 0 && map->isVisible(); --n) {
            at += QPoint((pick(7) - 3) * step.width(), (pick(7) - 3) * step.height());
            at = QPoint(std::clamp(at.x(), -4, map->width() + 4), std::clamp(at.y(), -4, map->height() + 4));
            send(map, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at);
        }
        send(map, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
    }

    void drag(QWidget *window)
    {
        QWidget *widget = someControl(window);
        QPointer<QWidget> alive = widget;
        const Qt::MouseButton button = chance(85) ? Qt::LeftButton : Qt::RightButton;
        QPoint at = somePoint(widget);
        QTest::mousePress(widget, button, {}, at);
        for (int n = pick(4); n >= 0 && alive; --n) {
            at = somePoint(widget);
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(QPointF(at)), Qt::NoButton, button,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
        if (alive)
            QTest::mouseRelease(alive, button, {}, at);
    }

    void key(QWidget *window)
    {
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab,
                                       Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                                       Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space,
                                       Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A, Qt::Key_5};
        // Undo and redo, in the main window and in the background editor.
        static const QKeySequence history[] = {QKeySequence(Qt::CTRL | Qt::Key_Z),
                                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                               QKeySequence(Qt::CTRL | Qt::Key_Y)};
        // The level canvas's own keys: delete the pressed object, drop the carried one.
        static const Qt::Key levelKeys[] = {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape};
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window || chance(30)) {
            focus = someControl(window);
            focus->setFocus();
        }
        if (focus->objectName() == QLatin1String("ImPositionObjects") && chance(50))
            QTest::keyClick(focus, levelKeys[pick(int(std::size(levelKeys)))]);
        else if (chance(25))
            QTest::keySequence(focus, history[pick(int(std::size(history)))]);
        else
            QTest::keyClick(focus, keys[pick(int(std::size(keys)))]);
    }

    // Typing into an edit or a spin edit of the window: digits, letters, blanks, a minus.
    void type(QWidget *window)
    {
        QList<QWidget *> edits;
        for (QWidget *child : window->findChildren<QWidget *>())
            if ((qobject_cast<QLineEdit *>(child) || qobject_cast<QAbstractSpinBox *>(child)) && child->isVisible()
                && child->isEnabled() && child->window() == window)
                edits << child;
        if (edits.isEmpty())
            return;
        QWidget *edit = edits[pick(int(edits.size()))];
        edit->setFocus();
        static const QString letters = QStringLiteral("0123456789-   abcxyzАяё");
        QString text;
        for (int n = pick(6); n >= 0; --n)
            text += letters[pick(int(letters.size()))];
        if (chance(30))
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typeText(edit, text);
    }

    // Key presses that carry the text; letters outside ASCII have no key code of their own.
    static void typeText(QWidget *widget, const QString &text)
    {
        for (QChar c : text) {
            QPointer<QWidget> alive = widget;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            if (!alive)
                return;
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    // The designer types the workspace folder into the directory field again.
    void restoreWorkingDirectory()
    {
        if (QApplication::activeModalWidget())
            return;
        auto *field = testsupport::control<QLineEdit>(m_main.data(), "EDirectory");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        typeText(field, m_workspace);
    }

    QRandomGenerator m_random;
    quint32 m_seed;
    int m_events;
    int m_done = 0;
    int m_errorCount = 0;
    QString m_workspace;
    QStringList m_answers;
    QPointer<MainWindow> m_main;
    QPointer<QWidget> m_closing;
    int m_closeAttempts = 0;
    QHash<QString, QString> m_checked;
    QHash<QString, QByteArray> m_originals;
    QMap<QString, int> m_visits;
    QStringList m_mustReach;
    QSet<QString> m_seen;
    QList<RouteStep> m_route;
    QString m_routeName;
    int m_routeStep = 0;
    QMap<QString, int> m_routeEnds;
    QEventLoop m_loop;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quint32 seed = 1;
    int events = 1000;
    QStringList mustReach;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--events"))
            events = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--must-reach"))
            mustReach = args[i + 1].split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    std::printf("random run: seed %u, %d events\n", seed, events);
    std::fflush(stdout);

    QTemporaryDir workspace;
    sample::createSampleWorkspace(workspace.path());
    // The sample's objects count as files of an earlier run, as with `make run`: replacing them
    // asks first.
    ws::forgetWrittenObjects();
    writeFixtures(workspace.path());
    // The events and script editors read their pictures relative to the current directory.
    QDir::setCurrent(workspace.path());

    MainWindow *main = createStartupWindows();
    main->setWorkingDirectory(workspace.path());
    main->show();
    const int code = RandomRun(seed, events, workspace.path(), mustReach).run(main);
    delete main;
    return code;
}

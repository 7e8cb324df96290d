/*
 * Drives the editor's main window through Qt Test. Before each test function, init builds a fresh
 * temporary workspace filled with sample files and makes it the current directory; most tests then
 * open a main window through openMainWindow. Tests click buttons, trigger actions, queue
 * file-dialog answers with answerFileDialog and handle modal dialogs with whenModal handlers set
 * up before the click that opens them. They then check the window caption, which editor frame is
 * visible, the level palette and its thumbnails, and the messages an ErrorRecorder collected.
 * cleanup tears these down in reverse order after every test.
 */
#include "app/mainwindow.h"
#include "app/objectkindchooser.h"
#include "app/startup.h"
#include "app/workdirectorydialog.h"
#include "background/backgroundeditor.h"
#include "events/comparisondialog.h"
#include "events/eventseditor.h"
#include "events/scripteditor.h"
#include "events/timerdialog.h"
#include "level/keycontrolsettings.h"
#include "level/model/leveldocument.h"
#include "level/leveleditor.h"
#include "level/movementtypechooser.h"
#include "level/keychooser.h"
#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "widgets/drawgrid.h"
#include "widgets/folderlist.h"
#include "widgets/spinedit.h"
#include "widgets/labelededit.h"
#include "graphics/pictures.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <memory>

using testsupport::CurrentDirectory;
using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;
using testsupport::whenModal;

namespace {
// The window captions compared exactly by the tests, one for each editor; a change to the
// program's caption text has to be repeated here.
const QString scriptCaption = QStringLiteral("Brevanto - Редактор сценария");
const QString levelCaption = QStringLiteral("Brevanto - Редактор уровня");
const QString eventsCaption = QStringLiteral("Brevanto - Редактор событий");

// Joins the object names of the three editor frames that are visible relative to `form`, with
// commas between them; a working switch leaves exactly one name such as "FrLevelEditor1", and an
// empty string means none is shown.
QString visibleFrame(MainWindow *form)
{
    QStringList shown;
    for (const char *name : {"FrScriptEditor1", "FrLevelEditor1", "FrEventsEditor1"})
        if (QWidget *frame = control<QWidget>(form, name); frame->isVisibleTo(form))
            shown << frame->objectName();
    return shown.join(QLatin1Char(','));
}
// Palette entries are numbered from 1, and entry n is looked up by the name "thumbnail<n>"; the
// tests read a null result as "this entry has no thumbnail".
ui::PictureBox *thumbnailOf(const LevelEditor *level, int entry)
{
    return testsupport::newestControl<ui::PictureBox>(level, QStringLiteral("thumbnail%1").arg(entry));
}
} // namespace

class AppTest : public QObject {
    Q_OBJECT

private:
    // Holds the temporary workspace for one test function; it is replaced in init and released
    // last in cleanup.
    std::unique_ptr<TempWorkspace> m_work;
    std::unique_ptr<CurrentDirectory> m_cd;
    // Owns the window from openMainWindow, so each test ends with it destroyed in cleanup even
    // when a check fails early.
    std::unique_ptr<MainWindow> m_form;

    MainWindow *openMainWindow()
    {
        // Resetting replaces the window from any earlier call, so a test always works on a newly
        // built main window.
        m_form.reset(new MainWindow);
        m_form->show();
        // The clicks that follow need a mapped window, so a window that never appears stops the
        // whole run instead of failing one check.
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            qFatal("main window not shown");
        return m_form.get();
    }

private slots:
    void init()
    {
        m_work = std::make_unique<TempWorkspace>();
        // The sample files are written before the directory is made current, so the main window's
        // start finds them relative to the current path.
        sample::createSampleWorkspace(m_work->path());
        m_cd = std::make_unique<CurrentDirectory>(m_work->path());
    }

    void cleanup()
    {
        // The window goes first, while the directory and files it may still use exist; the
        // workspace is removed last.
        m_form.reset();
        m_cd.reset();
        m_work.reset();
    }

    void startUpShowsScriptEditor()
    {
        ErrorRecorder errors;
        MainWindow *form = openMainWindow();
        QCOMPARE(form->windowTitle(), scriptCaption);
        QCOMPARE(visibleFrame(form), QStringLiteral("FrScriptEditor1"));
        // The directory field starts as the current path, which init set to the workspace.
        QCOMPARE(control<QLineEdit>(form, "EDirectory")->text(), QDir::currentPath());
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        // All three starts ran: the events toolbar, the storyboard thumbnail, the palette frame.
        QVERIFY(form->findChild<ui::SpeedButton *>(QStringLiteral("eventKindButton20")));
        // Only a start that ran to its end gives the storyboard thumbnail a picture.
        QVERIFY(control<ui::PictureBox>(form, "imekran1")->hasPicture());
    }

    // Removing one event picture makes a start fail part way: exactly one error names it, the
    // events toolbar stops at that picture (button 2 has an icon, button 4 never exists), and
    // later starts do not run, yet the window still opens on the script editor.
    void failingStartStopsLaterStarts()
    {
        QVERIFY(QFile::remove(m_work->file(QStringLiteral("images/event3.bmp"))));
        ErrorRecorder errors;
        MainWindow *form = openMainWindow();
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].contains(QStringLiteral("event3.bmp")), qPrintable(errors.messages[0]));
        QCOMPARE(form->windowTitle(), scriptCaption);
        QCOMPARE(visibleFrame(form), QStringLiteral("FrScriptEditor1"));
        QVERIFY(!control<ui::SpeedButton>(form, "eventKindButton2")->icon().isNull());
        QVERIFY(!form->findChild<ui::SpeedButton *>(QStringLiteral("eventKindButton4")));
        QVERIFY(!form->findChild<ui::SpeedButton *>(QStringLiteral("rowNumberButton1")));
        // The script editor's start never ran: no storyboard thumbnail.
        QVERIFY(!control<ui::PictureBox>(form, "imekran1")->hasPicture());
    }

    void switching_data()
    {
        // Each row gives the button to press, the caption it must produce and the one frame it
        // must leave visible.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("frame");
        QTest::newRow("level") << "SpeedButton2" << levelCaption << "FrLevelEditor1";
        QTest::newRow("events") << "SpeedButton3" << eventsCaption << "FrEventsEditor1";
        QTest::newRow("script") << "SpeedButton1" << scriptCaption << "FrScriptEditor1";
    }

    void switching()
    {
        QFETCH(QString, button);
        MainWindow *form = openMainWindow();
        // Start from another editor so that every switch really changes something.
        QTest::mouseClick(form->findChild<ui::SpeedButton *>(button == QStringLiteral("SpeedButton3")
                                                                 ? QStringLiteral("SpeedButton2")
                                                                 : QStringLiteral("SpeedButton3")),
                          Qt::LeftButton);
        // The same button is pressed twice: the second press must keep the caption and frame, not
        // toggle them back.
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(form->findChild<ui::SpeedButton *>(button), Qt::LeftButton);
            QTEST(form->windowTitle(), "caption");
            QTEST(visibleFrame(form), "frame");
        }
    }

    void scriptMenuSwitches()
    {
        MainWindow *form = openMainWindow();
        // dsfs1 belongs to the form and opens the level editor; the following N1 is looked up
        // inside the script frame and opens the events editor.
        control<QAction>(form, "dsfs1")->trigger();
        QCOMPARE(form->windowTitle(), levelCaption);
        QCOMPARE(visibleFrame(form), QStringLiteral("FrLevelEditor1"));
        control<QAction>(control<QWidget>(form, "FrScriptEditor1"), "N1")->trigger();
        QCOMPARE(form->windowTitle(), eventsCaption);
        QCOMPARE(visibleFrame(form), QStringLiteral("FrEventsEditor1"));
    }

    void startUpCreatesWindowsInOrder()
    {
        ErrorRecorder errors;
        // The caller owns the window that createStartupWindows returns; the unique_ptr deletes it
        // together with the dialogs parented to it.
        std::unique_ptr<MainWindow> form(createStartupWindows());
        QVERIFY(MainWindow::newest() == form.get());
        // Each of these seven windows must exist, stay hidden and have the main window as parent;
        // the list is also the required creation order.
        const QList<QWidget *> hidden{WorkDirectoryDialog::newest(), TimerDialog::newest(), ComparisonDialog::newest(),
                                      MovementTypeChooser::newest(),  BackgroundEditor::newest(),     KeyControlSettings::newest(),
                                      KeyChooser::newest()};
        for (QWidget *window : hidden) {
            QVERIFY(window != nullptr);
            QVERIFY(!window->isVisible());
            QCOMPARE(window->parent(), form.get());
        }
        // Creation order shows as the order of the main window's children.
        QList<QWidget *> order;
        // QObject::children() keeps the order in which children were added, so filtering it down
        // to these windows shows the order they were created in.
        for (QObject *child : form->children())
            if (hidden.contains(qobject_cast<QWidget *>(child)))
                order << static_cast<QWidget *>(child);
        QCOMPARE(order, hidden);
        QVERIFY(errors.messages.isEmpty());
    }

    void browseChoosesFolder()
    {
        MainWindow *form = openMainWindow();
        const QString before = control<QLineEdit>(form, "EDirectory")->text();
        // The chooser needs a "levels" folder to open and a "forest" folder inside it to
        // highlight.
        QVERIFY(QDir(m_work->path()).mkpath(QStringLiteral("levels/forest")));
        // Resolved with canonicalPath, the form that the checks below expect for the list's
        // folder, the directory field and the current path.
        const QString target = QDir(m_work->file(QStringLiteral("levels"))).canonicalPath();

        // "Отмена" leaves the field alone even after a folder was opened.
        whenModal([](QWidget *dialog) {
            auto *chooser = qobject_cast<WorkDirectoryDialog *>(dialog);
            QVERIFY(chooser);
            auto *list = control<ui::FolderList>(chooser, "DirectoryListBox1");
            const auto items = list->findItems(QStringLiteral("levels"), Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            const QRect rect = list->visualItemRect(items.first());
            // The single click selects the entry and the double click opens the folder, so the
            // list has moved into "levels" before the cancel.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseClick(control<ui::SpeedButton>(chooser, "sbCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(control<ui::SpeedButton>(form, "SpeedButton5"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(form, "EDirectory")->text(), before);

        // The next chooser opens at the folder opened last; highlighting a subfolder without
        // opening it does not change what "Да" copies.
        whenModal([target](QWidget *dialog) {
            auto *chooser = qobject_cast<WorkDirectoryDialog *>(dialog);
            QVERIFY(chooser);
            auto *list = control<ui::FolderList>(chooser, "DirectoryListBox1");
            // The chooser opens in "levels" although the earlier chooser was cancelled: opening a
            // folder is remembered even without "Да".
            QCOMPARE(list->directory(), target);
            const auto items = list->findItems(QStringLiteral("forest"), Qt::MatchContains);
            QVERIFY(!items.isEmpty());
            list->setCurrentItem(items.first());
            QTest::mouseClick(control<ui::SpeedButton>(chooser, "sbOk"), Qt::LeftButton);
        });
        QTest::mouseClick(control<ui::SpeedButton>(form, "SpeedButton5"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(form, "EDirectory")->text(), target);
        // Accepting changes the process's current directory as well as the field.
        QCOMPARE(QDir::currentPath(), target);
    }

    void objectKindChooserLifecycle()
    {
        MainWindow *form = openMainWindow();
        QList<QWidget *> editors;
        QList<QPointer<ObjectKindChooser>> choosers;
        // Two rounds show that each click on SpeedButton4 builds a new chooser and that each
        // chooser is destroyed when it closes.
        for (int round = 0; round < 2; ++round) {
            // Handlers nest: this one runs when the chooser opens modally, and inside it a second
            // handler is queued for the background editor before sbFonCreate is clicked.
            whenModal([&](QWidget *dialog) {
                auto *chooser = qobject_cast<ObjectKindChooser *>(dialog);
                QVERIFY(chooser);
                choosers << chooser;
                QTest::mouseClick(control<ui::SpeedButton>(chooser, "SpeedButton3"), Qt::LeftButton); // "текстовый": nothing
                // The text-kind button opened nothing, so the chooser is still the active modal
                // window.
                QCOMPARE(QApplication::activeModalWidget(), chooser);
                whenModal([&](QWidget *editor) {
                    QVERIFY(qobject_cast<BackgroundEditor *>(editor));
                    editors << editor;
                    editor->close();
                });
                QTest::mouseClick(control<ui::SpeedButton>(chooser, "sbFonCreate"), Qt::LeftButton);
                // The chooser is still open beneath the closed editor.
                QVERIFY(chooser->isVisible());
                chooser->close();
            });
            QTest::mouseClick(control<ui::SpeedButton>(form, "SpeedButton4"), Qt::LeftButton);
        }
        QCOMPARE(editors.size(), 2);
        // Each run builds its own background editor rather than reusing the earlier one.
        QVERIFY(editors[0] != editors[1]);
        QCOMPARE(choosers.size(), 2);
        QVERIFY(choosers[0].isNull() && choosers[1].isNull()); // destroyed after each run
        QVERIFY(!editors[0]->isVisible());
        QCOMPARE(editors[1], BackgroundEditor::newest());
    }

    void loadObjectFile_data()
    {
        // `kind` is the expected first line and `picture` the expected picture path: the chosen
        // path with its suffix replaced by ".bmp", or with ".bmp" appended when the file name has
        // none.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("picture");

        QTest::newRow("fon") << "objects/sea.bvt" << QByteArray("fon\r\n") << "fon" << "objects/sea.bmp";
        QTest::newRow("active") << "objects/hero.bvt" << QByteArray("active\r\n4\r\n1\r\n") << "active"
                                << "objects/hero.bmp";
        QTest::newRow("no extension") << "objects/sea" << QByteArray("fon\r\n") << "fon" << "objects/sea.bmp";
        // Only a dot in the file name counts as a suffix: "my.levels/sea" gives
        // "my.levels/sea.bmp", not "my.bmp".
        QTest::newRow("dotted folder, no extension")
            << "my.levels/sea" << QByteArray("fon\r\n") << "fon" << "my.levels/sea.bmp";
        // The object file may sit in any folder and have any suffix; a bare LF also ends the first
        // line.
        QTest::newRow("outside objects") << "elsewhere/hero.txt" << QByteArray("active\n") << "active"
                                         << "elsewhere/hero.bmp";
        // A lone CR ends the first line, so "fon\rwhatever" is read as "fon"; with no line end at
        // all, the whole content is the kind.
        QTest::newRow("lone CR") << "objects/sea.bvt" << QByteArray("fon\rwhatever") << "fon" << "objects/sea.bmp";
        QTest::newRow("no line end") << "objects/hero.bvt" << QByteArray("active") << "active" << "objects/hero.bmp";
    }

    void loadObjectFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QString, picture);
        const QString chosen = m_work->file(fileName);
        // Creates the folder that holds the chosen file, because some rows use folders the sample
        // workspace lacks.
        QVERIFY(QDir().mkpath(QFileInfo(chosen).path()));
        QVERIFY(testsupport::writeFile(chosen, bytes));
        if (!picture.isEmpty())
            gfx::saveBmp(testsupport::patternPicture(12, 10), m_work->file(picture));

        ErrorRecorder errors;
        MainWindow *form = openMainWindow();
        // The palette size before loading; the load must add exactly one entry to it.
        const int before = control<LevelEditor>(form, "FrLevelEditor1")->document().palette().count();
        // Queues the path that the next file dialog will return, so the click below loads this
        // file without user input.
        testsupport::answerFileDialog(chosen);
        QTest::mouseClick(control<ui::SpeedButton>(form, "sbLoadObject"), Qt::LeftButton);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        const level::Palette &palette = control<LevelEditor>(form, "FrLevelEditor1")->document().palette();
        QCOMPARE(palette.count(), before + 1);
        QCOMPARE(palette.kinds.last(), kind);
        QCOMPARE(palette.picturePaths.last(), m_work->file(picture));
        // The new thumbnail is numbered by the new palette count, since entries are numbered from
        // 1.
        QVERIFY(thumbnailOf(control<LevelEditor>(form, "FrLevelEditor1"), palette.count())->hasPicture());
    }

    void notAnObjectFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The first line is compared exactly: case and blanks are kept, so "FON", "fon " and "
        // active" are all rejected, and only "fon" and "active" are accepted.
        QTest::addColumn<QString>("quoted"); // the first line as the error box quotes it

        const QString replacement(QChar::ReplacementCharacter);
        const QByteArray digits = QByteArray("0123456789").repeated(10);
        const QString cyrillic = QStringLiteral("фон").repeated(30);
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("upper case") << QByteArray("FON\r\n") << QStringLiteral("FON");
        QTest::newRow("trailing blank") << QByteArray("fon \r\n") << QStringLiteral("fon ");
        QTest::newRow("leading blank") << QByteArray(" active\r\n") << QStringLiteral(" active");
        // Only the first line is judged: "text" is rejected even though the second line is "fon".
        QTest::newRow("other kind") << QByteArray("text\r\nfon\r\n") << QStringLiteral("text");
        QTest::newRow("empty first line") << QByteArray("\r\nfon\r\n") << QString();
        // The quote is cut to 40 characters: 100 digits give the first 40.
        QTest::newRow("100 characters") << digits + "\r\n" << QString::fromLatin1(digits.left(40));
        // The cut counts characters, not bytes: 30 repeats of a three-letter word give 90 Cyrillic
        // letters (180 UTF-8 bytes), and the quote is their first 40 letters.
        QTest::newRow("90 Cyrillic letters") << cyrillic.toUtf8() + "\n" << cyrillic.left(40);
        // The 11 bytes end their first line at the newline; the six bytes between "BM" and "z"
        // (zero, 0x01, DEL, two invalid UTF-8 bytes and a tab) each show as U+FFFD, giving "BM"
        // plus six replacement characters plus "z".
        QTest::newRow("binary bytes") << QByteArray("BM\x00\x01\x7f\xff\xfe\tz\n\x00", 11)
                                      << QStringLiteral("BM") + replacement.repeated(6) + QStringLiteral("z");
    }

    // A chosen file that is no object file shows one error box naming it and quoting its first
    // line, and adds nothing; the next load works.
    void notAnObjectFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, quoted);
        const QString chosen = m_work->file(QStringLiteral("objects/odd.bvt"));
        QVERIFY(testsupport::writeFile(chosen, bytes));
        // The matching picture exists, so any rejection comes from the first line and not from a
        // missing picture.
        gfx::saveBmp(testsupport::patternPicture(12, 10), m_work->file(QStringLiteral("objects/odd.bmp")));

        ErrorRecorder errors;
        MainWindow *form = openMainWindow();
        LevelEditor *level = control<LevelEditor>(form, "FrLevelEditor1");
        testsupport::answerFileDialog(chosen);
        QTest::mouseClick(control<ui::SpeedButton>(form, "sbLoadObject"), Qt::LeftButton);
        // Exactly one message, naming the file by its name alone, not its full path.
        QCOMPARE(errors.messages,
                 QStringList{QStringLiteral("Файл «odd.bvt» — не файл объекта: первая строка «%1»").arg(quoted)});
        QCOMPARE(level->document().palette().count(), 0);
        QVERIFY(!thumbnailOf(level, 1));

        // The variable named `sea` holds the sample meadow object; loading it must work after the
        // rejection and add no further error.
        const QString sea = m_work->file(QStringLiteral("objects/meadow.bvt"));
        testsupport::answerFileDialog(sea);
        QTest::mouseClick(control<ui::SpeedButton>(form, "sbLoadObject"), Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(level->document().palette().objectFiles, QStringList{sea});
        // The file was closed: it can be replaced at once.
        QVERIFY(QFile::remove(chosen));
    }

    void loadDialogStartsInObjectsAndCancelChangesNothing()
    {
        ErrorRecorder errors;
        MainWindow *form = openMainWindow();
        QString shownDirectory;
        // The handler records the folder that the file dialog opened at and rejects it, so the
        // load ends without choosing a file.
        whenModal([&](QWidget *dialog) {
            auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(fileDialog);
            shownDirectory = fileDialog->directory().absolutePath();
            fileDialog->reject();
        });
        QTest::mouseClick(control<ui::SpeedButton>(form, "sbLoadObject"), Qt::LeftButton);
        QCOMPARE(shownDirectory, QDir(m_work->objects()).absolutePath());

        // The working-directory text reaches the dialog untrimmed: a folder whose name ends in a
        // blank is opened, not its trimmed namesake.
        const QString spaced = m_work->path() + QStringLiteral(" ");
        // A second "objects" folder under a path that ends in a blank; opening the unpadded
        // workspace's folder instead would make the comparison below fail.
        QVERIFY(QDir().mkpath(spaced + QStringLiteral("/objects")));
        control<QLineEdit>(form, "EDirectory")->setText(spaced);
        whenModal([&](QWidget *dialog) {
            auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(fileDialog);
            shownDirectory = fileDialog->directory().absolutePath();
            fileDialog->reject();
        });
        QTest::mouseClick(control<ui::SpeedButton>(form, "sbLoadObject"), Qt::LeftButton);
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave the folder behind.
        QVERIFY(QDir(spaced).removeRecursively());
        QCOMPARE(shownDirectory, spaced + QStringLiteral("/objects"));
        // Cancelling the dialog added nothing to the palette.
        QCOMPARE(control<LevelEditor>(form, "FrLevelEditor1")->document().palette().count(), 0);
        QVERIFY(errors.messages.isEmpty());
    }

    // A designer loads an object whose picture is missing, then a good one, then the first again
    // once its picture exists: only the loads that read their picture are in the palette, each
    // once, and a failed load leaves the entries and thumbnails as they were.
    void loadWithMissingPictureAddsNothing()
    {
        const QString ghost = m_work->file(QStringLiteral("objects/ghost.bvt"));
        QVERIFY(testsupport::writeFile(ghost, "active\r\n"));
        const QString ghostPicture = m_work->file(QStringLiteral("objects/ghost.bmp"));
        const QString meadow = m_work->file(QStringLiteral("objects/meadow.bvt"));
        ErrorRecorder errors;
        MainWindow *form = openMainWindow();
        // Switches to the level editor, so thumbnails are laid out and the visibility check below
        // is meaningful.
        QTest::mouseClick(control<ui::SpeedButton>(form, "SpeedButton2"), Qt::LeftButton);
        LevelEditor *level = control<LevelEditor>(form, "FrLevelEditor1");
        // A reference into the document, so it shows the palette after each later load.
        const level::Palette &palette = level->document().palette();
        // Each load queues the file-dialog answer and then clicks the load button.
        const auto load = [form](const QString &file) {
            testsupport::answerFileDialog(file);
            QTest::mouseClick(control<ui::SpeedButton>(form, "sbLoadObject"), Qt::LeftButton);
        };

        load(ghost);
        QCOMPARE(errors.messages.size(), 1);
        // The error names the missing picture by its full path.
        QVERIFY2(errors.messages[0].contains(ghostPicture), qPrintable(errors.messages[0]));
        QCOMPARE(palette.count(), 0);
        QVERIFY(!thumbnailOf(level, 1));

        load(meadow);
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(palette.objectFiles, QStringList{meadow});
        ui::PictureBox *shown = thumbnailOf(level, 1);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->picture(), gfx::loadPicture(m_work->file(QStringLiteral("objects/meadow.bmp"))));

        // Failing again over an entry leaves that entry and its thumbnail as they were.
        load(ghost);
        QCOMPARE(errors.messages.size(), 2);
        QVERIFY2(errors.messages[1].contains(ghostPicture), qPrintable(errors.messages[1]));
        QCOMPARE(palette.objectFiles, QStringList{meadow});
        // The same widget object is still there: a failed load does not rebuild the thumbnails.
        QCOMPARE(thumbnailOf(level, 1), shown);
        QVERIFY(!thumbnailOf(level, 2));

        // Once a 16 x 24 picture exists, the same object file loads and becomes entry 2 after
        // meadow.
        gfx::saveBmp(testsupport::patternPicture(16, 24), ghostPicture);
        load(ghost);
        QCOMPARE(errors.messages.size(), 2);
        QCOMPARE(palette.objectFiles, (QStringList{meadow, ghost}));
        QCOMPARE(palette.kinds, (QStringList{QStringLiteral("fon"), QStringLiteral("active")}));
        QCOMPARE(thumbnailOf(level, 2)->picture(), gfx::loadPicture(ghostPicture));
        QVERIFY(!thumbnailOf(level, 3));
        // The file was closed: it can be replaced at once.
        QVERIFY(QFile::remove(ghost));
    }

    // Both sample objects loaded with "загрузить", the active one picked, dropped and dragged on
    // the level canvas, and its pop-up leading to the movement-type chooser.
    void loadedObjectsArePlacedOnTheLevel()
    {
        ErrorRecorder errors;
        MainWindow *form = openMainWindow();
        QTest::mouseClick(control<ui::SpeedButton>(form, "SpeedButton2"), Qt::LeftButton);
        // Loads meadow (kind "fon") and walker (kind "active") in that order, so walker is entry
        // 2.
        for (const char *name : {"meadow", "walker"}) {
            testsupport::answerFileDialog(m_work->file(QStringLiteral("objects/%1.bvt").arg(QLatin1String(name))));
            QTest::mouseClick(control<ui::SpeedButton>(form, "sbLoadObject"), Qt::LeftButton);
        }
        LevelEditor *level = control<LevelEditor>(form, "FrLevelEditor1");
        QCOMPARE(level->document().palette().kinds, (QStringList{QStringLiteral("fon"), QStringLiteral("active")}));

        // A pointer as a person moves it, in main-window coordinates.
        QWindow *window = form->windowHandle();
        // QTest events sent to the QWindow take window coordinates, so widget-local points are
        // mapped into the main window.
        auto at = [form](QWidget *widget, int x, int y) { return widget->mapTo(form, QPoint(x, y)); };
        ui::PictureBox *canvas = control<ui::PictureBox>(level, "ImPositionObjects");

        QTest::mouseMove(window, at(control<QWidget>(level, "pnObjectsList"), 41, 60)); // bare panel, within entry 2's margin
        QTest::mouseMove(window, at(thumbnailOf(level, 2), 10, 10));
        // Clicking entry 2's thumbnail picks the walker as the object to place.
        QTest::mouseClick(window, Qt::LeftButton, {}, at(thumbnailOf(level, 2), 10, 10));
        QTest::mouseMove(window, at(canvas, 300, 200));
        // The drop puts the object's top-left corner at the click point, which the 32 x 32 copy
        // from (300, 200) below checks.
        QTest::mouseClick(window, Qt::LeftButton, {}, at(canvas, 300, 200));
        // The walker's magenta is its transparent colour: the black ground shows there.
        QImage walker = gfx::loadPicture(m_work->file(QStringLiteral("objects/walker.bmp")));
        // Builds the expected image: masking off the alpha byte leaves pure magenta (0xff00ff),
        // which is replaced by the black ground.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if ((walker.pixel(x, y) & 0xffffff) == 0xff00ff)
                    walker.setPixel(x, y, qRgb(0, 0, 0));
        QCOMPARE(canvas->picture().copy(300, 200, 32, 32), walker);

        // Pressing at (310, 210) inside the object and releasing at (360, 240) moves it by (50,
        // 30), from (300, 200) to (350, 230), and the old spot shows black again.
        QTest::mousePress(window, Qt::LeftButton, {}, at(canvas, 310, 210));
        QTest::mouseMove(window, at(canvas, 360, 240));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(canvas, 360, 240));
        QCOMPARE(canvas->picture().copy(350, 230, 32, 32), walker);
        QCOMPARE(canvas->picture().pixel(300, 200), qRgb(0, 0, 0));

        bool chooserOpened = false;
        QTest::mousePress(window, Qt::RightButton, {}, at(canvas, 360, 240));
        QTest::mouseRelease(window, Qt::RightButton, {}, at(canvas, 360, 240));
        // QTRY_VERIFY keeps polling until the pop-up appears, because it may be shown after the
        // release event has been handled.
        QTRY_VERIFY(control<ui::PopupMenu>(level, "PopupMenu1")->isVisible());
        // The handler is queued before N1 is triggered; it records whether the modal window was
        // the movement-type chooser and closes it.
        whenModal([&](QWidget *dialog) {
            chooserOpened = qobject_cast<MovementTypeChooser *>(dialog) != nullptr;
            dialog->close();
        });
        control<QAction>(level, "N1")->trigger();
        control<ui::PopupMenu>(level, "PopupMenu1")->close();
        QVERIFY(chooserOpened);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }

    // From "создать объект" through the background editor to the level editor's palette.
    void backgroundRoadEndsInPalette()
    {
        ErrorRecorder errors;
        MainWindow *form = openMainWindow();
        // Clicks the centre of a grid cell given as column and row.
        auto clickCell = [](ui::DrawGrid *grid, int col, int row) {
            QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(col, row).center());
        };
        whenModal([&](QWidget *dialog) {
            auto *chooser = qobject_cast<ObjectKindChooser *>(dialog);
            QVERIFY(chooser);
            whenModal([&](QWidget *editorWindow) {
                auto *editor = qobject_cast<BackgroundEditor *>(editorWindow);
                QVERIFY(editor);
                // Each step first selects the tab that holds its controls.
                control<QTabWidget>(editor, "PageControl1")->setCurrentWidget(control<QWidget>(editor, "TabSheet1"));
                // Queues the tileset path for the file dialog that BitBtn4 opens.
                testsupport::answerFileDialog(m_work->file(QStringLiteral("images/tileset.png")));
                QTest::mouseClick(control<QPushButton>(editor, "BitBtn4"), Qt::LeftButton);
                control<ui::SpinEdit>(editor, "SpinEdit2")->setText(QStringLiteral("3"));
                QTest::mouseClick(control<QPushButton>(editor, "BitBtn1"), Qt::LeftButton);
                control<QTabWidget>(editor, "PageControl1")->setCurrentWidget(control<QWidget>(editor, "TabSheet2"));
                // Sets the size of the picture being built to 96 x 64, which the final check
                // depends on.
                control<ui::SpinEdit>(editor, "SpinEdit3")->setText(QStringLiteral("96"));
                control<ui::SpinEdit>(editor, "SpinEdit4")->setText(QStringLiteral("64"));
                QTest::mouseClick(control<QPushButton>(editor, "BitBtn3"), Qt::LeftButton);
                // Picks a tileset fragment in DrawGrid3, then paints it into cell (1, 1) of
                // DrawGrid2.
                clickCell(control<ui::DrawGrid>(editor, "DrawGrid3"), 0, 3); // fragment 4
                clickCell(control<ui::DrawGrid>(editor, "DrawGrid2"), 1, 1);
                control<QTabWidget>(editor, "PageControl1")->setCurrentWidget(control<QWidget>(editor, "TabSheet4"));
                // The typed name has blanks on both sides, and the saved file is
                // "objects/lake.bvt", so the name is trimmed before it is used.
                QTest::keyClicks(control<ui::LabeledEdit>(editor, "leNameObject"), QStringLiteral(" lake "));
                QTest::mouseClick(control<QPushButton>(editor, "BitBtn6"), Qt::LeftButton);
                editor->close();
            });
            QTest::mouseClick(control<ui::SpeedButton>(chooser, "sbFonCreate"), Qt::LeftButton);
            chooser->close();
        });
        QTest::mouseClick(control<ui::SpeedButton>(form, "SpeedButton4"), Qt::LeftButton);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        // A background object file holds only its kind line, ended by CRLF.
        QCOMPARE(testsupport::readFile(m_work->file(QStringLiteral("objects/lake.bvt"))), QByteArray("fon\r\n"));

        // The new object loads like any other through the level editor's load button.
        testsupport::answerFileDialog(m_work->file(QStringLiteral("objects/lake.bvt")));
        QTest::mouseClick(control<ui::SpeedButton>(form, "sbLoadObject"), Qt::LeftButton);
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(control<LevelEditor>(form, "FrLevelEditor1")->document().palette().picturePaths, QStringList{m_work->file(QStringLiteral("objects/lake.bmp"))});
        // The palette shows the generated 96 x 64 picture: the tileset's fragment 4 in cell (1, 1).
        const QImage shown = thumbnailOf(control<LevelEditor>(form, "FrLevelEditor1"), 1)->picture();
        const QImage tiles = gfx::loadPicture(m_work->file(QStringLiteral("images/tileset.png")));
        QCOMPARE(shown.size(), QSize(96, 64));
        // With 32-pixel cells, cell (1, 1) starts at (32, 32) in the picture; fragment 4 is the
        // fourth 32-pixel tile of the tileset's top row, at x = 96.
        QCOMPARE(shown.copy(32, 32, 32, 32), tiles.copy(96, 0, 32, 32));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AppTest)
#include "test_app.moc"

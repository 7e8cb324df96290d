// Undo and redo of the level's edits through the main window: the "Правка" items, a table of
// edit sequences with undo and redo at every point checked against the state and the canvas
// pixels the same edits left before any undo, and the question before a level's unsaved changes
// are lost, with each of its answers.
#include "level/model/levelfile.h"
#include "level/model/levelstate.h"
#include "levelwindow.h"
#include "support/testsupport.h"
#include "support/writelimit.h"
#include "widgets/picturebox.h"

#include "level/model/leveldocument.h"
#include "level/leveleditor.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QUndoStack>
#include <QTest>

#include <optional>

using testsupport::control;
using testsupport::readFile;

namespace {

// What the level is at one point: its objects and the canvas.
struct Snapshot {
    QString placements;
    QImage canvas;
};

} // namespace

class LevelUndoTest : public QObject, protected levelwindow::Fixture {
    Q_OBJECT

    QString m_otherLevel; // a saved level of one background, for "open"

    Snapshot snapshot() const { return {placements(), canvas()->picture()}; }

    // Presses at `from`, moves to `via` and back with the button held, and releases at `from`.
    void dragAndBack(QPoint from, QPoint via)
    {
        const auto send = [this](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
            QMouseEvent event(type, QPointF(at), QPointF(canvas()->mapToGlobal(at)), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(canvas(), &event);
        };
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, from);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, via);
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, from);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, from);
    }

    // Presses and releases the left button at `at` over the canvas, unless `at` is null, then
    // presses `key`.
    void pressThenKey(std::optional<QPoint> at, Qt::Key key)
    {
        if (at)
            drag(*at, *at);
        QTest::keyClick(canvas(), key);
    }

    // Runs one edit of a sequence: "place N x,y", "drag x,y x,y" (press, move, release),
    // "dragback x,y x,y" (out to the second point and back), "delete x,y" and "backspace x,y"
    // (a click there, then the key; without a point the key alone), "new", "open", "undo",
    // "redo". "new" and "open" answer "Нет" when asked to save.
    void perform(const QString &edit)
    {
        const QStringList words = edit.split(QLatin1Char(' '));
        const auto point = [&](int i) {
            const QStringList xy = words[i].split(QLatin1Char(','));
            return QPoint(xy[0].toInt(), xy[1].toInt());
        };
        if (words[0] == QLatin1String("place"))
            place(words[1].toInt(), point(2));
        else if (words[0] == QLatin1String("drag"))
            drag(point(1), point(2));
        else if (words[0] == QLatin1String("dragback"))
            dragAndBack(point(1), point(2));
        else if (words[0] == QLatin1String("delete") || words[0] == QLatin1String("backspace"))
            pressThenKey(words.size() > 1 ? std::optional<QPoint>(point(1)) : std::nullopt,
                         words[0] == QLatin1String("delete") ? Qt::Key_Delete : Qt::Key_Backspace);
        else if (words[0] == QLatin1String("new"))
            QCOMPARE(run("actNewLevel", QString(), QStringLiteral("Нет")), 0);
        else if (words[0] == QLatin1String("open"))
            QCOMPARE(run("actOpenLevel", m_otherLevel, QStringLiteral("Нет")), 1);
        else if (words[0] == QLatin1String("undo"))
            item("actUndo")->trigger();
        else if (words[0] == QLatin1String("redo"))
            item("actRedo")->trigger();
        else
            QFAIL(qPrintable(QStringLiteral("unknown edit ") + edit));
    }

private slots:
    void init()
    {
        setUp();
        loadObject(addObject(QStringLiteral("sky"), "fon", testsupport::patternPicture(300, 200)));
        loadObject(addObject(QStringLiteral("hero"), "active", testsupport::patternPicture(20, 30)));
        QVERIFY(QDir().mkpath(levels(QString())));
        level::Placement sky;
        sky.picturePath = m_work->file(QStringLiteral("objects/sky.bmp"));
        sky.kind = QStringLiteral("fon");
        sky.x = 400;
        sky.y = 300;
        m_otherLevel = levels(QStringLiteral("other.tmx"));
        level::saveLevel(m_otherLevel, {sky});
    }

    void cleanup() { tearDown(); }

    void editMenuHoldsUndoAndRedo()
    {
        auto *menu = control<QMenu>(m_form.get(), "N2");
        QCOMPARE(menu->title(), QStringLiteral("Правка"));
        QCOMPARE(menu->actions(), QList<QAction *>({item("actUndo"), item("actRedo")}));
        QCOMPARE(item("actUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
        QCOMPARE(item("actRedo")->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить"));
        QVERIFY(!item("actUndo")->isEnabled());
        QVERIFY(!item("actRedo")->isEnabled());

        place(1, QPoint(10, 10));
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить размещение"));
        QVERIFY(item("actUndo")->isEnabled());
        drag(QPoint(20, 20), QPoint(50, 40));
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить перемещение"));
        item("actUndo")->trigger();
        QCOMPARE(item("actRedo")->text(), QStringLiteral("Повторить перемещение"));
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить размещение"));
        QCOMPARE(run("actNewLevel", QString(), QStringLiteral("Нет")), 0);
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить новый уровень"));
        QVERIFY(!item("actRedo")->isEnabled());
        QCOMPARE(run("actOpenLevel", m_otherLevel), 1);
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить открытие уровня"));
        verifyNoErrors();
    }

    // The keys reach the level from the main window.
    void keysUndoAndRedo()
    {
        place(1, QPoint(10, 10));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTest::keySequence(m_form.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(placements(), QString());
        QTest::keySequence(m_form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(LevelEditor::newest()->document().placements().size(), 1);
        QTest::keySequence(m_form.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QTest::keySequence(m_form.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(LevelEditor::newest()->document().placements().size(), 1);
        verifyNoErrors();
    }

    void sequences_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("steps"); // how many undo steps the edits made in all

        // Edits separated by ";". Object 1 is a 300 x 200 background, object 2 a 20 x 30 sprite.
        const auto edits = [](const char *text) { return QString::fromUtf8(text).split(QLatin1Char(';')); };
        QTest::newRow("place, undo, redo") << edits("place 1 10,20;place 2 100,150;undo;undo;redo;redo") << 2;
        QTest::newRow("drag") << edits("place 1 10,20;place 2 100,150;drag 105,155 205,255;undo;redo;undo;undo;redo;redo") << 3;
        QTest::newRow("a drag back to where it began is no step")
            << edits("place 1 10,20;place 2 100,150;dragback 105,155 205,255;undo;redo") << 2;
        QTest::newRow("dragging back is a step of its own")
            << edits("place 1 10,20;place 2 100,150;drag 105,155 205,255;drag 205,255 105,155;undo;undo;redo;redo") << 4;
        QTest::newRow("a click without moving is no step") << edits("place 1 10,20;place 2 100,150;drag 105,155 105,155;undo") << 2;
        QTest::newRow("drag of the lower object beside the upper")
            << edits("place 1 10,20;place 2 100,150;drag 50,50 80,90;undo;drag 12,22 0,0;undo;redo") << 3;
        QTest::newRow("a new step drops the redo") << edits("place 1 10,20;place 2 100,150;undo;place 2 300,300;redo") << 2;
        QTest::newRow("new level comes back")
            << edits("place 1 10,20;place 2 100,150;drag 105,155 125,165;new;undo;redo;undo;undo") << 4;
        QTest::newRow("open comes back")
            << edits("place 1 10,20;place 2 100,150;open;drag 405,305 0,0;undo;undo;redo;undo;undo;redo") << 4;
        QTest::newRow("undo past the start and redo past the end") << edits("place 1 10,20;undo;undo;redo;redo;redo") << 1;
        QTest::newRow("delete the upper object")
            << edits("place 1 10,20;place 2 100,150;delete 105,155;undo;redo;undo") << 3;
        QTest::newRow("delete the lower object: undo puts it back beneath")
            << edits("place 1 10,20;place 2 100,150;backspace 50,50;undo;redo;undo") << 3;
        QTest::newRow("delete with nothing pressed is no step")
            << edits("place 1 10,20;place 2 100,150;delete 600,600;undo") << 2;
        QTest::newRow("a press elsewhere forgets the pressed object")
            << edits("place 2 100,150;drag 105,155 105,155;drag 600,600 600,600;delete") << 1;
        QTest::newRow("delete, drag the other, undo both")
            << edits("place 1 10,20;place 2 100,150;place 2 400,400;delete 105,155;drag 405,405 500,450;undo;undo;redo;redo") << 5;
        QTest::newRow("undo of a delete, then delete again")
            << edits("place 1 10,20;place 2 100,150;delete 50,50;undo;delete 105,155;undo;undo;redo") << 3;
        QTest::newRow("a deletion after new comes back with the level")
            << edits("place 1 10,20;new;place 2 100,150;delete 105,155;undo;undo;undo;redo") << 4;
    }

    void sequences()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, steps);
        // snapshots[i]: the level after i steps, as the edits left it before any undo. The canvas
        // starts drawn, as after the pointer's first movement over it.
        level()->redraw();
        QList<Snapshot> snapshots{snapshot()};
        int at = 0;
        for (const QString &edit : edits) {
            const int before = level()->document().history().count();
            perform(edit);
            if (edit == QLatin1String("undo")) {
                at = std::max(at - 1, 0);
            } else if (edit == QLatin1String("redo")) {
                at = std::min<int>(at + 1, int(snapshots.size()) - 1);
            } else if (level()->document().history().count() != before || level()->document().history().index() != at) {
                snapshots.resize(at + 1);
                snapshots.append(snapshot());
                at = int(snapshots.size()) - 1;
            }
            QCOMPARE(level()->document().history().index(), at);
            QVERIFY2(placements() == snapshots[at].placements,
                     qPrintable(QStringLiteral("after \"%1\": %2, but the edits left %3").arg(edit, placements(), snapshots[at].placements)));
            QVERIFY2(canvas()->picture() == snapshots[at].canvas, qPrintable(QStringLiteral("the canvas after \"%1\"").arg(edit)));
            QCOMPARE(level::editorState().selected, 0);
        }
        QCOMPARE(int(snapshots.size()) - 1, steps);
        verifyNoErrors();
    }

    // The question before a level's unsaved changes are lost, from each command that would lose
    // them, with each answer.
    void unsavedChangesQuestion_data()
    {
        QTest::addColumn<QString>("command"); // "close", "new" or "open"
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");    // the file holds the changes afterwards
        QTest::addColumn<bool>("goesOn");   // the command went on

        for (const char *command : {"close", "new", "open"}) {
            QTest::addRow("%s, Да", command) << command << "Да" << true << true;
            QTest::addRow("%s, Нет", command) << command << "Нет" << false << true;
            QTest::addRow("%s, Отмена", command) << command << "Отмена" << false << false;
        }
    }

    void unsavedChangesQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        QFETCH(bool, goesOn);

        buildAndSaveLevel();
        const QString file = levels(QStringLiteral("start.tmx"));
        const QByteArray savedBytes = readFile(file);
        drag(QPoint(105, 155), QPoint(205, 255));
        const QString changed = placements();

        levelwindow::ModalAnswers answers(m_otherLevel, answer);
        if (command == QLatin1String("close"))
            QCOMPARE(m_form->close(), goesOn);
        else
            item(command == QLatin1String("new") ? "actNewLevel" : "actOpenLevel")->trigger();
        QCOMPARE(answers.questions, QStringList{QStringLiteral("Сохранить изменения в уровне «start»?")});
        verifyNoErrors();
        QCOMPARE(readFile(file) != savedBytes, saved);
        if (saved)
            QVERIFY(readFile(file).contains("x=\"200\" y=\"280\""));
        if (command != QLatin1String("close"))
            QCOMPARE(placements() != changed, goesOn);
        QCOMPARE(answers.fileDialogs, command == QLatin1String("open") && goesOn ? 1 : 0);
    }

    // A level that never had a file is guarded once it holds objects: "Да" saves it under a name
    // chosen in the save dialog, and cancelling that dialog cancels what asked.
    void newLevelQuestion_data()
    {
        QTest::addColumn<QString>("command"); // "close", "new" or "open"
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("fileName"); // the save dialog's answer; empty cancels it
        QTest::addColumn<bool>("goesOn");

        for (const char *command : {"close", "new", "open"}) {
            QTest::addRow("%s, Да, named", command) << command << "Да" << "fresh.tmx" << true;
            QTest::addRow("%s, Да, save dialog cancelled", command) << command << "Да" << "" << false;
            QTest::addRow("%s, Нет", command) << command << "Нет" << "" << true;
            QTest::addRow("%s, Отмена", command) << command << "Отмена" << "" << false;
        }
    }

    void newLevelQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(QString, fileName);
        QFETCH(bool, goesOn);

        place(1, QPoint(10, 20));
        place(2, QPoint(100, 150));
        const QString built = placements();
        const QString file = fileName.isEmpty() ? QString() : levels(fileName);
        // After "Да" every file dialog gets the new name (or is cancelled without one); after "Нет"
        // the open dialog gets the other level.
        const bool saveDialog = answer == QStringLiteral("Да");
        levelwindow::ModalAnswers answers(saveDialog ? file : m_otherLevel, answer);
        if (command == QLatin1String("close"))
            QCOMPARE(m_form->close(), goesOn);
        else
            item(command == QLatin1String("new") ? "actNewLevel" : "actOpenLevel")->trigger();
        QCOMPARE(answers.questions, QStringList{QStringLiteral("Сохранить изменения в новом уровне?")});
        verifyNoErrors();
        const bool openDialog = command == QLatin1String("open") && goesOn;
        QCOMPARE(answers.fileDialogs, int(saveDialog) + int(openDialog));
        if (!file.isEmpty()) {
            QVERIFY(readFile(file).contains("x=\"100\" y=\"180\""));
            // A new level has no file; after closing or opening the saved one, it is the level's.
            QCOMPARE(level()->document().filePath(), command == QLatin1String("new") ? QString() : file);
        }
        QCOMPARE(QFileInfo::exists(levels(QStringLiteral("fresh.tmx"))), !file.isEmpty());
        if (command == QLatin1String("close"))
            QCOMPARE(m_form->isVisible(), !goesOn);
        else if (!goesOn)
            QCOMPARE(placements(), built);
        else if (command == QLatin1String("new"))
            QCOMPARE(placements(), QString());
    }

    // A save that fails after "Да" reports why and keeps the level and the window.
    void failedSaveCancels()
    {
        buildAndSaveLevel();
        const QByteArray savedBytes = readFile(levels(QStringLiteral("start.tmx")));
        drag(QPoint(105, 155), QPoint(205, 255));
        const QString changed = placements();
        {
            testsupport::WriteLimit limit(100);
            levelwindow::ModalAnswers answers(QString(), QStringLiteral("Да"));
            QVERIFY(!m_form->close());
            QCOMPARE(answers.questions.size(), 1);
            item("actNewLevel")->trigger();
            QCOMPARE(answers.questions.size(), 2);
        }
        QCOMPARE(m_errors->messages.size(), 2);
        QVERIFY2(m_errors->messages[0].contains(QStringLiteral("File too large")), qPrintable(m_errors->messages[0]));
        m_errors->messages.clear();
        QVERIFY(m_form->isVisible());
        QCOMPARE(placements(), changed);
        QCOMPARE(readFile(levels(QStringLiteral("start.tmx"))), savedBytes);
    }

    // No question where nothing would be lost: a level without a file that holds no objects
    // (untouched, or emptied by undo or by deleting), a level as it was saved, and one whose
    // edits were all undone back to its save.
    void noQuestion_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::newRow("untouched") << "untouched";
        QTest::newRow("emptied by undo") << "emptied by undo";
        QTest::newRow("emptied by deleting") << "emptied by deleting";
        QTest::newRow("just saved") << "saved";
        QTest::newRow("edits undone to the save") << "undone";
        QTest::newRow("just opened") << "opened";
    }

    void noQuestion()
    {
        QFETCH(QString, setUp);
        if (setUp == QLatin1String("emptied by undo")) {
            place(1, QPoint(10, 20));
            drag(QPoint(15, 25), QPoint(40, 40));
            item("actUndo")->trigger();
            item("actUndo")->trigger();
        } else if (setUp == QLatin1String("emptied by deleting")) {
            place(1, QPoint(10, 20));
            place(2, QPoint(100, 150));
            pressThenKey(QPoint(105, 155), Qt::Key_Delete);
            pressThenKey(QPoint(15, 25), Qt::Key_Delete);
        } else if (setUp == QLatin1String("opened")) {
            QCOMPARE(run("actOpenLevel", m_otherLevel), 1);
        } else if (setUp != QLatin1String("untouched")) {
            buildAndSaveLevel();
            if (setUp == QLatin1String("undone")) {
                drag(QPoint(105, 155), QPoint(205, 255));
                place(1, QPoint(0, 0));
                item("actUndo")->trigger();
                item("actUndo")->trigger();
            }
        }
        levelwindow::ModalAnswers answers(m_otherLevel, QStringLiteral("Отмена"));
        item("actNewLevel")->trigger();
        QCOMPARE(answers.questions, QStringList());
        QCOMPARE(placements(), QString());
        QVERIFY(m_form->close());
        QCOMPARE(answers.questions, QStringList());
        verifyNoErrors();
    }
};

QTEST_MAIN(LevelUndoTest)
#include "test_levelundo.moc"

// Level files through the main window: the "Файл" menu's items and shortcuts, saving with and
// without a name, opening (the canvas shows the opened level at once), a new level, a file with
// content the level does not keep, and a table of bad files and failing saves, each of which
// gives its error box and loses nothing: neither the level in the editor nor the file on disk.
#include "levelwindow.h"
#include "level/model/levelstate.h"
#include "support/badfiles.h"
#include "support/testsupport.h"
#include "support/writelimit.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include "level/model/leveldocument.h"
#include "level/leveleditor.h"

#include <QMenu>
#include <QTest>

using levelwindow::ModalAnswers;
using testsupport::control;
using testsupport::readFile;
using testsupport::writeFile;

namespace {
// The main window's title, checked after a new level and after opening one. The opened file's name
// never appears in it.
const QString levelCaption = QStringLiteral("Brevanto - Редактор уровня");
} // namespace

// Each test starts from the shared window fixture: init builds a fresh main window and work folder
// through setUp, and cleanup hands them to tearDown, so no test sees another's level, files or
// error messages.
class LevelFilesTest : public QObject, protected levelwindow::Fixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void fileMenuHoldsTheLevelCommands()
    {
        // The menu's actions are read in order as "objectName=text=first shortcut". A separator
        // has no name, text or shortcut and so reads "==". PortableText writes the keys the same
        // way on every platform.
        auto *menu = control<QMenu>(m_form.get(), "N1");
        QCOMPARE(menu->title(), QStringLiteral("Файл"));
        // The menu's own action carries the menu's object name.
        QCOMPARE(menu->menuAction()->objectName(), QStringLiteral("N1"));
        QStringList shown;
        for (QAction *action : menu->actions())
            shown << action->objectName() + QLatin1Char('=') + action->text() + QLatin1Char('=')
                         + action->shortcuts().value(0).toString(QKeySequence::PortableText);
        QCOMPARE(shown, QStringList({QStringLiteral("actNewLevel=Новый уровень=Ctrl+N"),
                                     QStringLiteral("actOpenLevel=Открыть уровень...=Ctrl+O"),
                                     QStringLiteral("actSaveLevel=Сохранить уровень=Ctrl+S"),
                                     QStringLiteral("actSaveLevelAs=Сохранить уровень как...=Ctrl+Shift+S"),
                                     QStringLiteral("=="),
                                     QStringLiteral("actEditBackground=Открыть фон для правки...=")}));
        // Only the caption of the object named N2 is checked here, and it is looked up as an
        // action.
        QCOMPARE(control<QAction>(m_form.get(), "N2")->text(), QStringLiteral("Правка"));
    }

    // The shortcuts reach the commands from the main window, and the dialogs start in the
    // working directory's levels folder with the level filter.
    void shortcutsOpenTheDialogs_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        // Each row presses one shortcut of the Файл menu whose command opens a file dialog. Ctrl+N
        // is left out, since a new level opens no dialog.
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Ctrl+Shift+S") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    }

    void shortcutsOpenTheDialogs()
    {
        QFETCH(QKeySequence, keys);
        // The levels folder is made first so that the dialog can start in it. Its absolute path is
        // what the dialog must report.
        QVERIFY(QDir().mkpath(levels(QString())));
        // The window must be active before the keys are sent, or the shortcuts would not reach the
        // window's actions.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        // The answerer is set up before the keys, so it is in place when the dialog opens. It
        // counts file dialogs and records the directory and filter each one was given.
        ModalAnswers answer;
        QTest::keySequence(m_form.get(), keys);
        QTRY_COMPARE(answer.fileDialogs, 1);
        QCOMPARE(answer.directory, QDir(levels(QString())).absolutePath());
        QCOMPARE(answer.filter, QStringLiteral("Уровни (*.tmx)"));
        verifyNoErrors();
    }

    void saveNewOpen()
    {
        // A 300×200 background and a 20×30 active object. They become palette entries 1 and 2,
        // which place() then puts on the level.
        loadObject(addObject(QStringLiteral("sky"), "fon", testsupport::patternPicture(300, 200)));
        loadObject(addObject(QStringLiteral("hero"), "active", testsupport::patternPicture(20, 30)));
        place(1, QPoint(10, 20));
        place(2, QPoint(100, 150));
        // The levels folder does not exist yet, so the save below must make it.
        QVERIFY(!QFileInfo::exists(levels(QString())));

        // A level without a file asks for one; the name gets ".tmx", the folder is made.
        QCOMPARE(run("actSaveLevel", QStringLiteral("first")), 1);
        verifyNoErrors();
        const QByteArray first = readFile(levels(QStringLiteral("first.tmx")));
        // Saved objects keep their top-left x but their bottom y: the hero placed at (100, 150)
        // with height 30 is written as y = 150 + 30 = 180. It is gid 2, the second palette entry.
        QVERIFY2(first.contains("<object id=\"2\" gid=\"2\" x=\"100\" y=\"180\" width=\"20\" height=\"30\"/>"), first.constData());
        // The object's picture is named relative to the levels folder.
        QVERIFY2(first.contains("value=\"../objects/hero.bvt\""), first.constData());

        // Once it has a file, saving writes there without asking.
        place(2, QPoint(400, 300));
        QCOMPARE(run("actSaveLevel"), 0);
        verifyNoErrors();
        // The move to (400, 300) is saved as y = 300 + 30 = 330.
        QVERIFY(readFile(levels(QStringLiteral("first.tmx"))).contains("x=\"400\" y=\"330\""));
        // The placements and the canvas picture are kept so the reopened level can be compared
        // against both.
        const QString saved = placements();
        const QImage shown = canvas()->picture();

        // A new level is empty and black; the palette keeps its entries.
        control<ui::SpeedButton>(m_form.get(), "SpeedButton1")->click();
        QCOMPARE(run("actNewLevel"), 0);
        QCOMPARE(m_form->windowTitle(), levelCaption);
        QVERIFY(LevelEditor::newest()->document().placements().isEmpty());
        QVERIFY(!level::editorState().pending.pending);
        // A new level drops the placements but keeps the two palette entries, sky and hero.
        QCOMPARE(level()->document().palette().count(), 2);
        // The sky covered x 10 to 309 and y 20 to 219, so (20, 30) was inside it. Black there
        // shows the background is gone, not only the objects.
        QCOMPARE(canvas()->picture().pixel(20, 30), qRgb(0, 0, 0));
        // With no file name, the next plain save asks for one again.
        QVERIFY(level()->document().needsName());

        // Opening shows the saved level at once, exactly as it was shown.
        control<ui::SpeedButton>(m_form.get(), "SpeedButton3")->click();
        QCOMPARE(run("actOpenLevel", levels(QStringLiteral("first.tmx"))), 1);
        verifyNoErrors();
        QCOMPARE(m_form->windowTitle(), levelCaption);
        QCOMPARE(placements(), saved);
        // The reopened level must draw the same picture, pixel for pixel, as the level that was
        // saved.
        QCOMPARE(canvas()->picture(), shown);
        QCOMPARE(level()->document().filePath(), levels(QStringLiteral("first.tmx")));

        // The opened level is the level: it drags, and saves back to its file.
        drag(QPoint(105, 155), QPoint(125, 165));
        QCOMPARE(run("actSaveLevel"), 0);
        QVERIFY(readFile(levels(QStringLiteral("first.tmx"))).contains("x=\"120\" y=\"190\""));
        verifyNoErrors();
    }

    void saveAsWritesANewFileAndKeepsTheOld()
    {
        buildAndSaveLevel();
        const QByteArray old = readFile(levels(QStringLiteral("start.tmx")));
        // The level is changed so the new file differs from start.tmx.
        place(1, QPoint(0, 0));
        // The name has Cyrillic letters and a space and no extension; the save adds ".tmx".
        QCOMPARE(run("actSaveLevelAs", levels(QStringLiteral("уровень два"))), 1);
        verifyNoErrors();
        // Save As leaves the file the level came from byte for byte as it was.
        QCOMPARE(readFile(levels(QStringLiteral("start.tmx"))), old);
        QCOMPARE(level()->document().filePath(), levels(QStringLiteral("уровень два.tmx")));
        QVERIFY(readFile(levels(QStringLiteral("уровень два.tmx"))).contains("<object id=\"4\""));
        // A cancelled dialog writes nothing and keeps the file name.
        QCOMPARE(run("actSaveLevelAs"), 1);
        QCOMPARE(level()->document().filePath(), levels(QStringLiteral("уровень два.tmx")));
        // After the cancelled dialog the folder holds only the two saved files.
        QCOMPARE(testsupport::folderEntries(levels(QString())),
                 QStringList({QStringLiteral("start.tmx"), QStringLiteral("уровень два.tmx")}));
    }

    // A file with content the level does not keep opens without it, says what was left out, and
    // is never overwritten by a plain save.
    void leftOutContentMakesSaveAskForAName()
    {
        buildAndSaveLevel();
        QByteArray tiled = readFile(levels(QStringLiteral("start.tmx")));
        // A Tiled tile layer is added before the closing tag. The level does not keep tile layers,
        // so opening this file must leave it out.
        tiled.replace("</map>", "<layer id=\"7\" name=\"Ground\" width=\"1\" height=\"1\"><data encoding=\"csv\">0</data></layer>\n</map>");
        QVERIFY(writeFile(levels(QStringLiteral("tiled.tmx")), tiled));
        const QString before = placements();
        // The level is emptied, so the placements compared below can only come from the opened
        // file.
        QCOMPARE(run("actNewLevel"), 0);

        QCOMPARE(run("actOpenLevel", levels(QStringLiteral("tiled.tmx"))), 1);
        // Exactly one message: it quotes the file's full path and names the left-out layer.
        QCOMPARE(m_errors->messages.size(), 1);
        const QString message = m_errors->messages.takeFirst();
        QVERIFY2(message.contains(QLatin1Char('"') + levels(QStringLiteral("tiled.tmx")) + QLatin1Char('"')), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("tile layer \"Ground\"")), qPrintable(message));
        // Apart from the layer, the file's content comes back as the placements start.tmx was
        // saved with.
        QCOMPARE(placements(), before);

        // A plain save asks for a name even though the level has a file, so the file holding the
        // layer is never overwritten.
        QCOMPARE(run("actSaveLevel", levels(QStringLiteral("thinned.tmx"))), 1);
        verifyNoErrors();
        // The file holding the tile layer is still exactly as it was written.
        QCOMPARE(readFile(levels(QStringLiteral("tiled.tmx"))), tiled);
        // Saved under its new name, the level holds all it has: the next save does not ask.
        QCOMPARE(run("actSaveLevel"), 0);
        // Without the layer, the level saves to the same bytes as start.tmx.
        QCOMPARE(readFile(levels(QStringLiteral("thinned.tmx"))), readFile(levels(QStringLiteral("start.tmx"))));
    }

    void badInput_data()
    {
        // Each row gives the command, how the file or disk is prepared, the file's bytes, and a
        // part the single error message must contain.
        QTest::addColumn<QString>("command"); // "open" a prepared file, or "save" the level
        QTest::addColumn<QString>("setUp");   // how the file or the disk is prepared
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        // Builds an orthogonal 921×649 map of 1×1 tiles. Rows that give another orientation pass
        // it in attributes and remove the orthogonal one, so the map names a single orientation.
        const auto map = [](const QByteArray &body, const QByteArray &attributes = "infinite=\"0\"") {
            return "<?xml version=\"1.0\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" width=\"921\" height=\"649\" "
                   "tilewidth=\"1\" tileheight=\"1\" "
                   + attributes + ">\n" + body + "</map>\n";
        };
        // A single-tile tileset: gid 1 is tile 0, an active object whose picture is hero.bmp, and
        // gid 2 names no tile.
        const QByteArray tileset = "<tileset firstgid=\"1\" name=\"objects\" tilecount=\"1\" columns=\"0\">\n"
                                   "<tile id=\"0\" type=\"active\"><image source=\"../objects/hero.bmp\"/></tile>\n</tileset>\n";
        const auto objects = [&](const QByteArray &lines) {
            return map(tileset + "<objectgroup id=\"1\" name=\"objects\">\n" + lines + "</objectgroup>\n");
        };
        // 101 objects of gid 1, each with x equal to its id.
        QByteArray hundredAndOne;
        for (int i = 1; i <= 101; ++i)
            hundredAndOne += "<object id=\"" + QByteArray::number(i) + "\" gid=\"1\" x=\"" + QByteArray::number(i) + "\" y=\"40\"/>\n";

        // The "truncated" row carries no bytes; badInput fills them with the first half of the
        // saved start.tmx.
        QTest::newRow("0 bytes") << "open" << "file" << QByteArray() << "the file is empty";
        QTest::newRow("binary") << "open" << "file" << badfiles::binary(3000) << "not well-formed";
        QTest::newRow("truncated") << "open" << "truncated" << QByteArray() << "not well-formed";
        QTest::newRow("a BMP picture named .tmx") << "open" << "file" << badfiles::bmpBytes(testsupport::patternPicture(8, 8)) << "not well-formed";
        QTest::newRow("not a map") << "open" << "file" << QByteArray("<?xml version=\"1.0\"?>\n<svg/>") << "the root element is <svg>";
        QTest::newRow("a tileset") << "open" << "file" << QByteArray("<tileset name=\"x\"/>") << "the root element is <tileset>";
        QTest::newRow("isometric") << "open" << "file" << map("", "orientation=\"isometric\"").replace("orientation=\"orthogonal\" ", "")
                                   << "orientation is \"isometric\"";
        QTest::newRow("hexagonal") << "open" << "file" << map("", "orientation=\"hexagonal\"").replace("orientation=\"orthogonal\" ", "")
                                   << "orientation is \"hexagonal\"";
        QTest::newRow("infinite") << "open" << "file" << map("", "infinite=\"1\"") << "the map is infinite";
        // 2147483649 is 2^31 + 1: gid 1 with the top bit set, which Tiled uses as the
        // horizontal-flip flag.
        QTest::newRow("flipped gid") << "open" << "file" << objects("<object id=\"1\" gid=\"2147483649\" x=\"1\" y=\"40\"/>\n") << "flipped or rotated";
        QTest::newRow("gid with no tile") << "open" << "file" << objects("<object id=\"1\" gid=\"2\" x=\"1\" y=\"40\"/>\n") << "gid 2, which is no tile";
        QTest::newRow("tile without an image")
            << "open" << "file"
            << map("<tileset firstgid=\"1\" name=\"objects\" tilecount=\"1\" columns=\"0\">\n<tile id=\"0\"/>\n</tileset>\n")
            << "has no image";
        QTest::newRow("missing picture") << "open" << "file"
                                         << objects("<object id=\"1\" gid=\"1\" x=\"1\" y=\"40\"/>\n").replace("hero.bmp", "gone.bmp")
                                         << "the picture of object 1 cannot be read";
        QTest::newRow("picture not a BMP") << "open" << "picture not a BMP" << objects("<object id=\"1\" gid=\"1\" x=\"1\" y=\"40\"/>\n")
                                           << "the picture of object 1 cannot be read";
        QTest::newRow("101 objects") << "open" << "file" << objects(hundredAndOne) << "holds 101 objects";
        // 2147483648 is 2^31, one past the largest 32-bit signed value.
        QTest::newRow("x past 32 bits") << "open" << "file" << objects("<object id=\"1\" gid=\"1\" x=\"2147483648\" y=\"40\"/>\n")
                                        << "outside the range of 32-bit coordinates";
        // x itself fits, only 7 short of 2147483647, so adding the picture's width takes the right
        // edge past the 32-bit range.
        QTest::newRow("right edge past 32 bits") << "open" << "file" << objects("<object id=\"1\" gid=\"1\" x=\"2147483640\" y=\"40\"/>\n")
                                                 << "outside the range of 32-bit coordinates";
        QTest::newRow("y far below") << "open" << "file" << objects("<object id=\"1\" gid=\"1\" x=\"0\" y=\"-1e12\"/>\n")
                                     << "outside the range of 32-bit coordinates";
        QTest::newRow("x not a number") << "open" << "file" << objects("<object id=\"1\" gid=\"1\" x=\"inf\" y=\"40\"/>\n") << "is not a number";
        QTest::newRow("missing tileset file") << "open" << "file" << map("<tileset firstgid=\"1\" source=\"gone.tsx\"/>\n")
                                              << "its tileset file cannot be read";
        // Movement settings that cannot be: each refusal names the object.
        const auto moving = [&](const QByteArray &properties, const QByteArray &type = "") {
            return objects("<object id=\"7\" gid=\"1\"" + type + " x=\"1\" y=\"40\">\n<properties>\n" + properties
                           + "</properties>\n</object>\n");
        };
        // Writes one Tiled property; the type attribute is written only when one is given.
        const auto property = [](const char *name, const char *value, const char *type = nullptr) {
            return QByteArray("<property name=\"") + name + "\"" + (type ? QByteArray(" type=\"") + type + "\"" : QByteArray())
                   + " value=\"" + value + "\"/>\n";
        };
        const QByteArray eight = property("movement", "eight-directions");
        // None of these is written as a plain whole number from 0 to 100: a fraction, a sign,
        // leading zeros, an exponent, a space, or nothing. The message quotes each value as it was
        // written.
        for (const char *speed : {"40.5", "-1", "-0", "101", "0050", "+5", "", "1e2", " 4"})
            QTest::addRow("speed \"%s\"", speed) << "open" << "file" << moving(eight + property("speed", speed, "int"))
                                                << QStringLiteral("object 7: the speed \"%1\" is not a whole number from 0 to 100").arg(QLatin1String(speed));
        for (const char *key : {"VL", "5 ", "", "left", "enter2"})
            QTest::addRow("key \"%s\"", key) << "open" << "file" << moving(eight + property("key-up", key))
                                              << QStringLiteral("object 7: \"%1\" is no phone key code (key-up)").arg(QLatin1String(key));
        // A key given with type int is refused even when its digits name a key, as "4" does as a
        // string below.
        QTest::newRow("a key as a number") << "open" << "file" << moving(eight + property("key-up", "5", "int"))
                                           << "object 7: \"5\" is no phone key code (key-up)";
        QTest::newRow("one key for two directions")
            << "open" << "file" << moving(eight + property("key-left", "4") + property("key-down", "4"))
            << "object 7: the key \"4\" steers two directions (key-left and key-down)";
        QTest::newRow("an unknown movement") << "open" << "file" << moving(property("movement", "platform"))
                                             << "object 7: the movement \"platform\" is not known";
        QTest::newRow("speed twice") << "open" << "file" << moving(eight + property("speed", "4", "int") + property("speed", "5", "int"))
                                     << "object 7: \"speed\" is given twice";
        // Paths that cannot be.
        const QByteArray onPath = property("movement", "path") + property("speed", "40", "int");
        // Builds "0,1 1,1 … 1000,1", which is 1001 points. The message quotes only the path's
        // first 60 characters.
        QByteArray thousandAndOne;
        for (int i = 0; i < 1001; ++i)
            thousandAndOne += (i ? " " : "") + QByteArray::number(i) + ",1";
        const QString notPoints = QStringLiteral("object 7: the path \"%1\" is not from 1 to 1000 points written");
        // Each breaks the written form of a path: empty, an odd number count, a letter, a double
        // space, a semicolon, a leading space, a triple, or 4294967296 (2^32), past 32 bits.
        for (const char *path : {"", "1,2 3", "1,a", "1,2  3,4", "1;2", " 1,2", "1,2,3", "4294967296,0"})
            QTest::addRow("path \"%s\"", path) << "open" << "file" << moving(onPath + property("path", path))
                                                << notPoints.arg(QLatin1String(path));
        QTest::newRow("1001 points") << "open" << "file" << moving(onPath + property("path", thousandAndOne.constData()))
                                     << notPoints.arg(QString::fromLatin1(thousandAndOne.left(60)));
        QTest::newRow("a path as a number") << "open" << "file" << moving(onPath + property("path", "1", "int"))
                                            << notPoints.arg(QStringLiteral("1"));
        QTest::newRow("an unknown way round") << "open" << "file"
                                              << moving(onPath + property("path-mode", "circle") + property("path", "1,1"))
                                              << "object 7: the path mode \"circle\" is not known";
        QTest::newRow("a path movement without its path") << "open" << "file" << moving(onPath)
                                                          << "object 7: the movement \"path\" has no \"path\"";
        QTest::newRow("a key on a path") << "open" << "file" << moving(onPath + property("path", "1,1") + property("key-up", "vv"))
                                         << "object 7: \"key-up\" belongs to the movement \"eight-directions\"";
        QTest::newRow("a path on eight directions") << "open" << "file" << moving(eight + property("path", "1,1"))
                                                    << "object 7: \"path\" belongs to the movement \"path\"";
        QTest::newRow("a path on a background") << "open" << "file" << moving(onPath + property("path", "1,1"), " type=\"fon\"")
                                                << "object 7: a background (\"fon\") cannot move";
        QTest::newRow("movement on a background") << "open" << "file" << moving(eight, " type=\"fon\"")
                                                  << "object 7: a background (\"fon\") cannot move";
        // The speed property sits on the tileset's tile, inserted before its image, not on the
        // object.
        QTest::newRow("movement on the tile, not the object")
            << "open" << "file"
            << objects("<object id=\"7\" gid=\"1\" x=\"1\" y=\"40\"/>\n")
                   .replace("<image source", "<properties><property name=\"speed\" type=\"int\" value=\"5\"/></properties><image source")
            << "tile 0 of the tileset \"objects\" holds \"speed\", which belongs to an object";
        // The three save rows make writing fail: a file where the levels folder belongs, a folder
        // where the level's file was, and a write limit.
        QTest::newRow("save: levels is a file") << "save" << "levels is a file" << QByteArray() << "the folder cannot be made";
        QTest::newRow("save: the level's file became a folder") << "save" << "file is a folder" << QByteArray() << "refers to a directory";
        QTest::newRow("save: disk full") << "save" << "write limit" << QByteArray() << "File too large";
    }

    void badInput()
    {
        QFETCH(QString, command);
        QFETCH(QString, setUp);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);

        buildAndSaveLevel();
        const QString saved = levels(QStringLiteral("start.tmx"));
        // The file's bytes as saved, so a failing save can be shown to have left them untouched.
        const QByteArray savedBytes = readFile(saved);
        // The level differs from its file, so a save that went through would show.
        place(2, QPoint(500, 500));
        // The placements and canvas picture are taken after the move, so a failed open or save
        // must leave the moved level in place.
        const QString before = placements();
        const QImage shown = canvas()->picture();

        // The path the error message must quote. It is the level's own file unless a row below
        // names another.
        QString named = saved;
        if (command == QLatin1String("open")) {
            named = levels(QStringLiteral("bad.tmx"));
            if (setUp == QLatin1String("truncated"))
                bytes = savedBytes.left(savedBytes.size() / 2);
            if (setUp == QLatin1String("picture not a BMP"))
                QVERIFY(writeFile(m_work->file(QStringLiteral("objects/hero.bmp")), "no picture"));
            QVERIFY(writeFile(named, bytes));
            // The level changed since its save: the question comes first, and "Нет" goes on.
            QCOMPARE(run("actOpenLevel", named, QStringLiteral("Нет")), 1);
        } else if (setUp == QLatin1String("levels is a file")) {
            QVERIFY(QFile::remove(saved));
            QVERIFY(QDir(levels(QString())).removeRecursively());
            // The levels path ends with a separator. Without it, the path names a plain file that
            // takes the folder's place, so the folder cannot be made.
            QVERIFY(writeFile(levels(QString()).chopped(1), "a file"));
            named = levels(QString()).chopped(1);
            QCOMPARE(run("actSaveLevelAs", levels(QStringLiteral("new.tmx"))), 0);
            QCOMPARE(readFile(named), QByteArray("a file"));
        } else if (setUp == QLatin1String("file is a folder")) {
            QVERIFY(QFile::remove(saved));
            // A folder named start.tmx now stands where the level's file was, so the plain save
            // must fail on it.
            QVERIFY(QDir().mkpath(saved));
            QCOMPARE(run("actSaveLevel"), 0);
            QVERIFY(QFileInfo(saved).isDir());
        } else {
            {
                // The limit lives only inside this block, so it covers the save and none of the
                // checks after it.
                testsupport::WriteLimit limit(100);
                QCOMPARE(run("actSaveLevel"), 0);
            }
            QCOMPARE(readFile(saved), savedBytes);
            // The failed save leaves the old bytes, and nothing else is added to the folder.
            QCOMPARE(testsupport::folderEntries(levels(QString())), QStringList{QStringLiteral("start.tmx")});
        }

        // Every failure gives exactly one message, naming the quoted path and its reason. Neither
        // the level nor the canvas changes.
        QCOMPARE(m_errors->messages.size(), 1);
        const QString message = m_errors->messages.takeFirst();
        QVERIFY2(message.contains(QLatin1Char('"') + named), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(placements(), before);
        QCOMPARE(canvas()->picture(), shown);

        // The editor goes on: the level still saves to the file it had.
        if (command == QLatin1String("open")) {
            // A failed open keeps the level's own file name, so the next plain save goes back to
            // start.tmx.
            QCOMPARE(level()->document().filePath(), saved);
            QCOMPARE(run("actSaveLevel"), 0);
            verifyNoErrors();
            // The save writes the level as it is in the editor, with the hero moved to x 500.
            QVERIFY(readFile(saved).contains("x=\"500\""));
        }
    }
};

// Runs the test slots inside a QApplication, which the window fixture and its widgets need.
QTEST_MAIN(LevelFilesTest)
#include "test_levelfiles.moc"

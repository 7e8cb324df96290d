// Bad input through the active object creator as a designer gives it: damaged, foreign and
// extreme frame strips, odd object names, an objects folder that is gone or cannot take the
// files, and Enter pressed in its edits and in the frame-number prompt. Each row checks the
// error box and the files on disk: every file is the old one or the complete new one.
#include "active/activeobjectcreator.h"
#include "active/model/creatorstate.h"
#include "graphics/canvas.h"
#include "graphics/pictures.h"
#include "support/badfiles.h"
#include "support/testsupport.h"
#include "support/writelimit.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"
#include "workspace/paths.h"

#include <QLineEdit>
#include <QTest>
#include <QtEndian>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

namespace {

QStringList names(std::initializer_list<QString> list)
{
    QStringList sorted(list);
    sorted.sort();
    return sorted;
}

// The 99 lines of an object file written with the defaults and an untouched sequence table.
QByteArray defaultObjectFile()
{
    QByteArray bytes("active\r\n16\r\n5\r\n");
    for (int i = 0; i < 96; ++i)
        bytes += "0\r\n";
    return bytes;
}

} // namespace

class ActiveBadInputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempWorkspace> m_ws;
    std::unique_ptr<ErrorRecorder> m_errors;
    std::unique_ptr<ActiveObjectCreator> m_window;
    QString m_directory;
    QImage m_strip;

    void openWindow()
    {
        m_window = std::make_unique<ActiveObjectCreator>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void loadStrip(const QString &path)
    {
        testsupport::answerFileDialog(path);
        QTest::mouseClick(control<ui::SpeedButton>(m_window.get(), "sbLoadImage"), Qt::LeftButton);
    }

    QString writeStrip(const QByteArray &bytes, const QString &name = QStringLiteral("strip.bmp"))
    {
        const QString path = m_ws->images() + QLatin1Char('/') + name;
        if (!testsupport::writeFile(path, bytes))
            qFatal("cannot write the strip fixture");
        return path;
    }

    void create() { QTest::mouseClick(control<ui::SpeedButton>(m_window.get(), "SpeedButton1"), Qt::LeftButton); }

    QString object(const QString &file) const { return m_ws->objects() + QLatin1Char('/') + file; }

    // Checks the three files of a complete object made with the defaults from `strip`.
    void verifyObject(const QString &stem, const QImage &strip)
    {
        QCOMPARE(testsupport::readFile(object(stem + QStringLiteral(".bvt"))), defaultObjectFile());
        QCOMPARE(gfx::loadBmp(object(stem + QStringLiteral("1.bmp"))), strip);
        const int width = qRound(strip.width() / 16.0);
        QCOMPARE(gfx::loadBmp(object(stem + QStringLiteral(".bmp"))), strip.copy(4 * width, 0, width, strip.height()));
    }

private slots:
    void init()
    {
        active::resetState();
        m_ws = std::make_unique<TempWorkspace>();
        m_errors = std::make_unique<ErrorRecorder>();
        m_directory = m_ws->path();
        ws::setWorkingDirectoryAccessor([this] { return m_directory; });
        m_strip = testsupport::patternPicture(160, 20);
    }

    void cleanup()
    {
        m_window.reset();
        m_errors.reset();
        ws::setWorkingDirectoryAccessor(nullptr);
        m_ws.reset();
    }

    void strips_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason"); // the start of the error box's text; empty: it loads
        QTest::addColumn<bool>("shown");     // whether imSourse takes the file
        QTest::addColumn<bool>("afterGoodStrip");

        const QByteArray bmp = badfiles::bmpBytes(testsupport::patternPicture(160, 20));
        const QByteArray png = badfiles::pngBytes(testsupport::patternPicture(40, 10));
        // Sound headers that declare a picture of 0 x 0 pixels, and no pixels.
        QByteArray zeroByZero = bmp.left(54);
        qToLittleEndian<qint32>(0, zeroByZero.data() + 18);
        qToLittleEndian<qint32>(0, zeroByZero.data() + 22);
        qToLittleEndian<quint32>(54, zeroByZero.data() + 2);
        qToLittleEndian<quint32>(0, zeroByZero.data() + 34);
        struct Row {
            const char *name;
            QByteArray bytes;
            const char *file;
            const char *reason;
            bool shown;
        };
        const Row rows[] = {
            {"0 bytes", QByteArray(), "strip.bmp", "Cannot decode picture", false},
            {"header only", bmp.left(54), "strip.bmp", "Cannot decode picture", false},
            {"0 x 0 declared", zeroByZero, "strip.bmp", "Cannot decode picture", false},
            {"truncated", bmp.left(bmp.size() / 2), "strip.bmp", "Cannot decode picture", false},
            {"not a BMP", QByteArray("frames, honestly\r\n"), "strip.bmp", "Cannot decode picture", false},
            {"100000 x 100000 in 100 bytes", badfiles::hugeDeclaredBmp(), "strip.bmp", "Cannot decode picture", false},
            {"PNG renamed .bmp", png, "strip.bmp", "Cannot decode picture", false},
            {"PNG", png, "strip.png", "Bitmap image is not valid", true},
            {"1 x 1", badfiles::bmpBytes(testsupport::patternPicture(1, 1)), "strip.bmp", "", true},
            {"30000 x 1", badfiles::bmpBytes(testsupport::patternPicture(30000, 1)), "strip.bmp", "", true},
        };
        for (const Row &row : rows)
            for (bool after : {false, true})
                QTest::addRow("%s%s", row.name, after ? ", after a good strip" : "")
                    << row.bytes << QString::fromLatin1(row.file) << QString::fromLatin1(row.reason) << row.shown << after;
    }

    // A strip that cannot be shown stops the load with its name in the error box and changes
    // nothing; one that shows but is no bitmap leaves no strip to cut frames from, so object
    // creation is refused with nothing written. A strip that loads makes a complete object.
    void strips()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        QFETCH(bool, shown);
        QFETCH(bool, afterGoodStrip);
        openWindow();
        auto *source = control<ui::PictureBox>(m_window.get(), "imSourse");
        if (afterGoodStrip) {
            loadStrip(writeStrip(badfiles::bmpBytes(m_strip), QStringLiteral("good.bmp")));
            QCOMPARE(m_errors->messages, QStringList());
        }
        const QString path = writeStrip(bytes, fileName);
        loadStrip(path);

        if (reason.isEmpty()) {
            QCOMPARE(m_errors->messages, QStringList());
            const QImage strip = gfx::loadBmp(path);
            QCOMPARE(active::state().strip, strip);
            QCOMPARE(source->picture(), strip);
            create();
            if (strip.width() < 16) {
                // Frames narrower than a pixel: the object file and strip copy are written, the
                // main frame is refused.
                QCOMPARE(m_errors->messages.size(), 1);
                QVERIFY2(m_errors->messages[0].contains(QStringLiteral("holds no picture")), qPrintable(m_errors->messages[0]));
                QCOMPARE(testsupport::folderEntries(m_ws->objects()), names({QStringLiteral("ohrana.bvt"), QStringLiteral("ohrana1.bmp")}));
                QCOMPARE(testsupport::readFile(object(QStringLiteral("ohrana.bvt"))), defaultObjectFile());
                QVERIFY(m_window->isVisible());
            } else {
                QCOMPARE(m_errors->messages, QStringList());
                verifyObject(QStringLiteral("ohrana"), strip);
                QVERIFY(!m_window->isVisible());
            }
            return;
        }

        QCOMPARE(m_errors->messages.size(), 1);
        const QString &message = m_errors->messages[0];
        QVERIFY2(message.startsWith(reason), qPrintable(message));
        QVERIFY2(message.contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(message));
        if (shown)
            QCOMPARE(source->picture(), gfx::loadPicture(path));
        else if (afterGoodStrip)
            QCOMPARE(source->picture(), m_strip);
        else
            QVERIFY(!source->hasPicture());
        // The slot pictures of the good load stay; a failed load makes none.
        QCOMPARE(m_window->findChildren<ui::PictureBox *>(QStringLiteral("slotPicture1")).size(), afterGoodStrip ? 1 : 0);

        create();
        QVERIFY(m_window->isVisible() != (afterGoodStrip && !shown));
        if (afterGoodStrip && !shown) {
            // The load stopped before the strip was touched: the good strip still makes the object.
            QCOMPARE(m_errors->messages.size(), 1);
            verifyObject(QStringLiteral("ohrana"), m_strip);
        } else {
            QCOMPARE(m_errors->messages.size(), 2);
            QVERIFY2(m_errors->messages[1].contains(QStringLiteral("No frame strip is loaded")), qPrintable(m_errors->messages[1]));
            QCOMPARE(testsupport::folderEntries(m_ws->objects()), QStringList());
        }
    }

    void damagedSuiteFiles_data()
    {
        QTest::addColumn<QString>("path");
        const QString folder = QFINDTESTDATA("../data/bmpsuite/b");
        QVERIFY(!folder.isEmpty());
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder + QLatin1Char('/') + file;
    }

    // The damaged files of the BMP suite: whichever reader refuses one names it in the error
    // box; the shown picture and the strip never disagree, and an object is made only from a
    // strip that loaded.
    void damagedSuiteFiles()
    {
        QFETCH(QString, path);
        const QString copy = writeStrip(testsupport::readFile(path));
        openWindow();
        loadStrip(copy);
        QVERIFY(m_errors->messages.size() <= 1);
        const bool loaded = m_errors->messages.isEmpty();
        if (!loaded)
            QVERIFY2(m_errors->messages[0].contains(QLatin1Char('"') + copy + QLatin1Char('"')), qPrintable(m_errors->messages[0]));
        const QImage strip = active::state().strip;
        if (loaded)
            QCOMPARE(control<ui::PictureBox>(m_window.get(), "imSourse")->picture(), strip);
        else
            QVERIFY(strip.isNull());

        control<ui::SpinEdit>(m_window.get(), "seQuanCadre")->setValue(1);
        control<ui::SpinEdit>(m_window.get(), "seGlavCadre")->setValue(1);
        create();
        if (loaded) {
            QCOMPARE(m_errors->messages, QStringList());
            QCOMPARE(gfx::loadBmp(object(QStringLiteral("ohrana1.bmp"))), strip);
            QCOMPARE(gfx::loadBmp(object(QStringLiteral("ohrana.bmp"))), strip);
        } else {
            QCOMPARE(m_errors->messages.size(), 2);
            QCOMPARE(testsupport::folderEntries(m_ws->objects()), QStringList());
        }
    }

    void objectNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");    // the files are stem.bvt, stem1.bmp and stem.bmp
        QTest::addColumn<QString>("failing"); // the file the error box names; empty: none fails
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("written");

        const QString n250(250, QLatin1Char('n')), n251(251, QLatin1Char('n')), n300(300, QLatin1Char('n'));
        QTest::newRow("empty") << "" << "" << "" << "" << QStringList();
        QTest::newRow("blanks only") << " \t " << "" << "" << "" << QStringList();
        // The object's files fit; the frames picture's name, 261 bytes, does not.
        QTest::newRow("255 bytes, the longest that fits")
            << n250 << n250 << n250 + QStringLiteral("-frames.png") << "File name too long"
            << QStringList{n250 + QStringLiteral(".bvt"), n250 + QStringLiteral("1.bmp"), n250 + QStringLiteral(".bmp")};
        QTest::newRow("255-byte object file, strip copy too long")
            << n251 << n251 << n251 + QStringLiteral("1.bmp") << "File name too long" << QStringList{n251 + QStringLiteral(".bvt")};
        QTest::newRow("300 bytes") << n300 << n300 << n300 + QStringLiteral(".bvt") << "File name too long" << QStringList();
        QTest::newRow("two dots") << ".." << ".." << "" << "" << QStringList();
        QTest::newRow("non-ASCII, blanks around") << QStringLiteral(" страж ") << QStringLiteral("страж") << "" << ""
                                                   << QStringList();
        QTest::newRow("slash into a folder") << "guards/north" << "guards/north" << "" << "" << QStringList();
        QTest::newRow("slash into a missing folder") << "gone/north" << "gone/north" << "gone/north.bvt"
                                                      << "No such file or directory" << QStringList();
    }

    // Names the file system takes give the three complete files and the tileset beside them;
    // others give an error box naming the file that failed and the reason, with the files before
    // it complete and none after it.
    void objectNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QFETCH(QString, failing);
        QFETCH(QString, reason);
        QFETCH(QStringList, written);
        QVERIFY(QDir(m_ws->objects()).mkdir(QStringLiteral("guards")));
        openWindow();
        loadStrip(writeStrip(badfiles::bmpBytes(m_strip)));
        control<ui::LabeledEdit>(m_window.get(), "leNameOdject")->setText(name);
        create();

        if (failing.isEmpty()) {
            QCOMPARE(m_errors->messages, QStringList());
            verifyObject(stem, m_strip);
            // Only the five files, in the folder the name leads to.
            const QFileInfo objectFile(object(stem + QStringLiteral(".bvt")));
            const QString base = objectFile.completeBaseName();
            QStringList expected{objectFile.fileName(), base + QStringLiteral("1.bmp"), base + QStringLiteral(".bmp"),
                                 base + QStringLiteral(".tsx"), base + QStringLiteral("-frames.png")};
            if (!stem.contains(QLatin1Char('/')))
                expected << QStringLiteral("guards");
            expected.sort();
            QCOMPARE(testsupport::folderEntries(objectFile.path()), expected);
            QVERIFY(!m_window->isVisible());
            return;
        }
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].contains(QLatin1Char('"') + object(failing) + QLatin1Char('"')), qPrintable(m_errors->messages[0]));
        QVERIFY2(m_errors->messages[0].contains(reason), qPrintable(m_errors->messages[0]));
        QStringList expected = written;
        expected << QStringLiteral("guards");
        expected.sort();
        QCOMPARE(testsupport::folderEntries(m_ws->objects()), expected);
        for (const QString &file : written) {
            if (file.endsWith(QStringLiteral(".bvt")))
                QCOMPARE(testsupport::readFile(object(file)), defaultObjectFile());
            else if (file.endsWith(QStringLiteral("1.bmp")))
                QCOMPARE(gfx::loadBmp(object(file)), m_strip);
            else
                QCOMPARE(gfx::loadBmp(object(file)), m_strip.copy(40, 0, 10, 20));
        }
        QVERIFY(m_window->isVisible());
    }

    void unusableTargets_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<qint64>("limit");     // the file size limit during creation; -1: none
        QTest::addColumn<QString>("failing");  // the file named in the error box
        QTest::addColumn<QStringList>("fresh"); // files that hold the new object's content
        QTest::newRow("objects missing") << "no objects" << qint64(-1) << "ohrana.bvt" << QStringList();
        QTest::newRow("a file where objects should be") << "objects is a file" << qint64(-1) << "ohrana.bvt"
                                                        << QStringList();
        QTest::newRow("existing files, nothing can be written")
            << "old files" << qint64(0) << "ohrana.bvt" << QStringList();
        QTest::newRow("existing files, room for the object file only")
            << "old files" << qint64(1000) << "ohrana1.bmp" << QStringList{QStringLiteral("ohrana.bvt")};
        QTest::newRow("existing files, the object file fails part-way")
            << "old files" << qint64(100) << "ohrana.bvt" << QStringList();
    }

    // Creation into a place that cannot take the files: the error box names the file that
    // failed, every file on disk is the old one or the complete new one, no temporary file is
    // left, and the window stays open for another try.
    void unusableTargets()
    {
        QFETCH(QString, setUp);
        QFETCH(qint64, limit);
        QFETCH(QString, failing);
        QFETCH(QStringList, fresh);
        openWindow();
        loadStrip(writeStrip(badfiles::bmpBytes(m_strip)));
        const QString objects = m_ws->objects();
        const QStringList files{QStringLiteral("ohrana.bvt"), QStringLiteral("ohrana1.bmp"), QStringLiteral("ohrana.bmp")};
        if (setUp == QLatin1String("no objects")) {
            QVERIFY(QDir(objects).removeRecursively());
        } else if (setUp == QLatin1String("objects is a file")) {
            QVERIFY(QDir(objects).removeRecursively());
            QVERIFY(testsupport::writeFile(objects, "old"));
        } else {
            for (const QString &file : files)
                QVERIFY(testsupport::writeFile(object(file), "old " + file.toUtf8()));
            // The designer agrees to replace the earlier object; the writes are what fail.
            testsupport::answerMessageBox(QStringLiteral("replaceObjectQuestion"), QString::fromUtf8("Да"));
        }
        {
            std::unique_ptr<testsupport::WriteLimit> writeLimit;
            if (limit >= 0)
                writeLimit = std::make_unique<testsupport::WriteLimit>(limit);
            create();
        }

        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].contains(QLatin1Char('"') + object(failing) + QLatin1Char('"')), qPrintable(m_errors->messages[0]));
        QVERIFY(m_window->isVisible());
        if (setUp == QLatin1String("no objects")) {
            QVERIFY(!QFileInfo::exists(objects));
        } else if (setUp == QLatin1String("objects is a file")) {
            QCOMPARE(testsupport::readFile(objects), QByteArray("old"));
        } else {
            QCOMPARE(testsupport::folderEntries(objects), names({files[0], files[1], files[2]}));
            for (const QString &file : files) {
                if (!fresh.contains(file))
                    QCOMPARE(testsupport::readFile(object(file)), "old " + file.toUtf8());
            }
            if (fresh.contains(files[0]))
                QCOMPARE(testsupport::readFile(object(files[0])), defaultObjectFile());
            if (fresh.contains(files[1]))
                QCOMPARE(gfx::loadBmp(object(files[1])), m_strip);
        }
    }

    void enterInEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("key");
        for (const char *edit : {"seQuanCadre", "seGlavCadre", "leNameOdject"})
            for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
                QTest::addRow("%s, key %x", edit, key) << QString::fromLatin1(edit) << key;
    }

    // Enter in an edit of the creator runs no button and closes nothing: no object is written
    // and the window stays open with the values it showed.
    void enterInEdits()
    {
        QFETCH(QString, edit);
        QFETCH(int, key);
        openWindow();
        loadStrip(writeStrip(badfiles::bmpBytes(m_strip)));
        auto *target = control<QWidget>(m_window.get(), qPrintable(edit));
        QWidget *focus = target;
        if (auto *inner = target->findChild<QLineEdit *>())
            focus = inner;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key));

        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
        QCOMPARE(testsupport::folderEntries(m_ws->objects()), QStringList());
        QCOMPARE(m_errors->messages, QStringList());
        QCOMPARE(control<ui::SpinEdit>(m_window.get(), "seQuanCadre")->value(), 16);
        QCOMPARE(control<ui::SpinEdit>(m_window.get(), "seGlavCadre")->value(), 5);
        QCOMPARE(control<ui::LabeledEdit>(m_window.get(), "leNameOdject")->text(), QStringLiteral("ohrana"));
    }

    void enterInThePrompt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // Enter in the prompt's edit does not close it; "Да" then stores the number typed.
    void enterInThePrompt()
    {
        QFETCH(int, key);
        openWindow();
        loadStrip(writeStrip(badfiles::bmpBytes(m_strip)));
        bool openAfterEnter = false;
        testsupport::whenModal([&](QWidget *dialog) {
            auto *edit = control<ui::SpinEdit>(dialog, "seNumberCadre");
            edit->setText(QStringLiteral("3"));
            QWidget *focus = edit->findChild<QLineEdit *>();
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key(key));
            openAfterEnter = dialog->isVisible();
            QTest::mouseClick(control<ui::SpeedButton>(dialog, "SpeedButton1"), Qt::LeftButton);
        });
        QTest::mouseClick(control<QWidget>(m_window.get(), "Panel2"), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(openAfterEnter);
        QCOMPARE(active::entry(active::state(), 2, active::Direction::Right, 1), QStringLiteral("3"));
        QCOMPARE(m_errors->messages, QStringList());
        QVERIFY(m_window->isVisible());
    }
};

QTEST_MAIN(ActiveBadInputTest)
#include "test_badinput.moc"

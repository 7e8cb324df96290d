// Bad input through the level editor: object pictures that are missing, empty, damaged, foreign
// or absurdly large, in the palette, under a placed object and under the pending one; pictures
// replaced between two redraws; a full palette and a full level; Enter in the key-control
// settings. Each row checks the error box and that the editor keeps working.
#include "graphics/pictures.h"
#include "level/keychooser.h"
#include "level/keycontrolsettings.h"
#include "level/model/leveldocument.h"
#include "level/leveleditor.h"
#include "level/model/levelstate.h"
#include "levelfixture.h"
#include "support/badfiles.h"
#include "support/testsupport.h"
#include "widgets/errorbox.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "workspace/objectfiles.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace levelfixture;
using testsupport::control;

namespace {

const QColor green(0, 180, 0);
const QColor blue(0, 0, 220);
const QColor red(200, 0, 0);
const QRgb black = qRgb(0, 0, 0);

// How an object picture is spoilt: "missing", "folder" (a folder takes its name) or "bytes"
// (the file holds `bytes`).
#ifdef Q_OS_WIN
// The system's reason for not opening a missing file, or a folder, as a file.
QString systemReason(bool folder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.bmp"));
    if (folder)
        QDir().mkpath(path);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.errorString();
}
#endif

void addBadPictureRows()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // part of the error box's text after the file name

    const QByteArray bmp = badfiles::bmpBytes(testsupport::patternPicture(20, 20));
#ifdef Q_OS_WIN
    // Windows words these reasons its own way, as it does for any program.
    QTest::newRow("missing") << "missing" << QByteArray() << systemReason(false);
    QTest::newRow("a folder named x.bmp") << "folder" << QByteArray() << systemReason(true);
#else
    QTest::newRow("missing") << "missing" << QByteArray() << "No such file or directory";
    QTest::newRow("a folder named x.bmp") << "folder" << QByteArray() << "is a directory";
#endif
    QTest::newRow("0 bytes") << "bytes" << QByteArray() << "not a BMP file";
    QTest::newRow("header only") << "bytes" << bmp.left(54) << "shorter than its header says";
    QTest::newRow("truncated") << "bytes" << bmp.left(bmp.size() - 7) << "shorter than its header says";
    QTest::newRow("not a picture") << "bytes" << QByteArray("this is no picture\r\n") << "not a BMP file";
    QTest::newRow("100000 x 100000 in 100 bytes") << "bytes" << badfiles::hugeDeclaredBmp() << "shorter than its header says";
    QTest::newRow("PNG renamed .bmp") << "bytes" << badfiles::pngBytes(testsupport::patternPicture(20, 20)) << "not a BMP file";
}

} // namespace

class LevelBadInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_ws;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
    std::unique_ptr<level::LevelDocument> m_level;
    std::unique_ptr<LevelEditor> m_frame;

    ui::PictureBox *canvas() const { return control<ui::PictureBox>(m_frame.get(), "ImPositionObjects"); }
    QWidget *panel() const { return control<QWidget>(m_frame.get(), "pnObjectsList"); }
    QRgb canvasPixel(int x, int y) const { return canvas()->picture().pixel(x, y); }

    QString picturePath(const QString &name) const { return m_ws->objects() + QLatin1Char('/') + name + QStringLiteral(".bmp"); }

    QString writePicture(const QString &name, const QImage &picture)
    {
        const QString path = picturePath(name);
        gfx::saveBmp(picture, path);
        return path;
    }

    // Adds a palette entry the way the main window's load does: inside the error-box guard.
    void addEntry(const QString &path, const QString &kind = ws::kindFon)
    {
        ui::guard([&] { m_frame->addEntry(path, kind); });
    }

    // Spoils the picture at `path` as the row says.
    void spoil(const QString &path, const QString &setUp, const QByteArray &bytes)
    {
        QFile::remove(path);
        if (setUp == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (setUp == QLatin1String("bytes"))
            QVERIFY(testsupport::writeFile(path, bytes));
    }

    void restore(const QString &path, const QImage &picture)
    {
        QDir(path).removeRecursively();
        QFile::remove(path);
        gfx::saveBmp(picture, path);
    }

    void verifyNamed(const QString &message, const QString &path, const QString &reason)
    {
        QVERIFY2(message.contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        // The reason follows the name.
        QVERIFY2(message.size() > message.lastIndexOf(path) + path.size() + 3, qPrintable(message));
    }

    void pick(int entry)
    {
        const QPoint beside(40, 50 * (entry - 1) + 10);
        moveOver(panel(), beside);
        release(panel(), Qt::LeftButton, beside);
    }

    void place(int entry, QPoint at)
    {
        pick(entry);
        moveOver(canvas(), at);
        click(canvas(), at);
    }

    // Presses on the object at `grab`, moves it by `by` with the button held, and releases.
    void drag(QPoint grab, QPoint by)
    {
        moveOver(canvas(), grab);
        press(canvas(), Qt::LeftButton, grab);
        moveOver(canvas(), grab + by, Qt::LeftButton);
        release(canvas(), Qt::LeftButton, grab + by);
    }

private slots:
    void init()
    {
        level::resetEditorState();
        m_ws = std::make_unique<testsupport::TempWorkspace>();
        m_errors = std::make_unique<testsupport::ErrorRecorder>();
        m_level = std::make_unique<level::LevelDocument>();
        m_frame = std::make_unique<LevelEditor>(*m_level);
        m_frame->start();
    }

    void cleanup()
    {
        m_frame.reset();
        m_errors.reset();
        m_ws.reset();
    }

    void paletteEntries_data() { addBadPictureRows(); }

    // A palette entry whose picture cannot be read: the error box names it and why, and nothing
    // is stored; the next load works, and once the picture is readable it loads too.
    void paletteEntries()
    {
        QFETCH(QString, setUp);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString good = writePicture(QStringLiteral("good"), solidPicture(10, 10, green));
        const QString bad = picturePath(QStringLiteral("x"));
        spoil(bad, setUp, bytes);
        addEntry(good);
        addEntry(bad);
        QCOMPARE(m_errors->messages.size(), 1);
        verifyNamed(m_errors->messages[0], bad, reason);
        QCOMPARE(m_level->palette().picturePaths, QStringList{good});
        QVERIFY(testsupport::newestControl<ui::PictureBox>(m_frame.get(), QStringLiteral("thumbnail1")));
        QVERIFY(!testsupport::newestControl<ui::PictureBox>(m_frame.get(), QStringLiteral("thumbnail2")));

        addEntry(good);
        QCOMPARE(m_errors->messages.size(), 1);
        QCOMPARE(m_level->palette().picturePaths, (QStringList{good, good}));
        QVERIFY(testsupport::newestControl<ui::PictureBox>(m_frame.get(), QStringLiteral("thumbnail2")));

        restore(bad, solidPicture(10, 10, blue));
        addEntry(bad);
        QCOMPARE(m_errors->messages.size(), 1);
        QCOMPARE(m_level->palette().picturePaths, (QStringList{good, good, bad}));
        QCOMPARE(testsupport::newestControl<ui::PictureBox>(m_frame.get(), QStringLiteral("thumbnail3"))->picture(),
                 gfx::loadPicture(bad));

        // The entries pick and place as their thumbnails stand.
        place(1, QPoint(30, 30));
        place(3, QPoint(60, 30));
        QCOMPARE(m_errors->messages.size(), 1);
        QCOMPARE(m_level->placements().size(), 2);
        QCOMPARE(canvasPixel(31, 31), green.rgb());
        QCOMPARE(canvasPixel(61, 31), blue.rgb());
    }

    void paletteExtremes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("visible"); // whether the scaled thumbnail keeps a whole pixel
        QTest::newRow("1 x 1") << QSize(1, 1) << true;
        QTest::newRow("30000 x 1") << QSize(30000, 1) << false;
        QTest::newRow("1 x 30000") << QSize(1, 30000) << false;
    }

    // Pictures far from the thumbnail's proportions still make a thumbnail (a picture scaled to
    // less than a pixel shows nothing), and the entry is picked and placed at its own size.
    void paletteExtremes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, visible);
        const QString path = writePicture(QStringLiteral("x"), solidPicture(size.width(), size.height(), blue));
        addEntry(path);
        QCOMPARE(m_errors->messages, QStringList());
        auto *thumb = testsupport::newestControl<ui::PictureBox>(m_frame.get(), QStringLiteral("thumbnail1"));
        QVERIFY(thumb);
        QCOMPARE(thumb->picture().size(), size);
        const QImage shown = thumb->grab().toImage();
        QCOMPARE(shown.pixel(0, 0) == blue.rgb(), visible);
        QCOMPARE(shown.pixel(37, 37) == blue.rgb(), visible); // 1 x 1 fits as 38 x 38
        place(1, QPoint(50, 60));
        QCOMPARE(m_errors->messages, QStringList());
        const level::Placement &placed = m_level->placements().value(0);
        QCOMPARE(QSize(placed.width, placed.height), size);
        QCOMPARE(canvasPixel(50, 60), blue.rgb());
    }

    void placedPictureSpoilt_data()
    {
        addBadPictureRows();
    }

    // A placed object's picture spoilt between two redraws: every redraw reports it once and
    // stops there, the level keeps all its objects, and restoring the file heals the canvas.
    // The object lies partly or wholly off the canvas in turn, where a picture costs little to
    // draw, and must fail the same way.
    void placedPictureSpoilt()
    {
        QFETCH(QString, setUp);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QImage picture = solidPicture(20, 20, blue);
        const QString victim = writePicture(QStringLiteral("x"), picture);
        addEntry(victim);
        addEntry(writePicture(QStringLiteral("late"), solidPicture(20, 20, red)));
        place(1, QPoint(100, 100));
        place(2, QPoint(300, 300));
        QCOMPARE(m_errors->messages, QStringList());

        const QPoint places[] = {QPoint(100, 100), QPoint(-10, 5), QPoint(1990, 3005), QPoint(-2010, -2995)};
        QPoint at = places[0];
        int expected = 0;
        for (const QPoint &next : places) {
            // Drag the object to its next place; the press lands inside it, wherever it is.
            drag(at + QPoint(10, 10), next - at);
            at = next;
            QCOMPARE(QPoint(m_level->placements()[0].x, m_level->placements()[0].y), at);
            QCOMPARE(m_errors->messages.size(), expected);

            const QByteArray where = "at " + QByteArray::number(at.x()) + ", " + QByteArray::number(at.y());
            spoil(victim, setUp, bytes);
            moveOver(canvas(), QPoint(500, 500));
            ++expected;
            QVERIFY2(m_errors->messages.size() == expected, where.constData());
            verifyNamed(m_errors->messages.last(), victim, reason);
            QCOMPARE(m_level->placements().size(), 2);
            QCOMPARE(canvasPixel(301, 301), black); // the redraw stopped before the later object
            moveOver(canvas(), QPoint(501, 501));
            ++expected;
            QVERIFY2(m_errors->messages.size() == expected, where.constData());

            restore(victim, picture);
            moveOver(canvas(), QPoint(502, 502));
            QVERIFY2(m_errors->messages.size() == expected, where.constData());
            QCOMPARE(canvasPixel(301, 301), red.rgb());
            QCOMPARE(m_level->placements()[0].width, 20);
            if (canvas()->picture().rect().contains(at + QPoint(10, 10)))
                QCOMPARE(canvasPixel(at.x() + 10, at.y() + 10), blue.rgb());
        }
    }

    void placedPictureReplaced_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger BMP") << badfiles::bmpBytes(solidPicture(60, 40, green)) << QSize(60, 40);
        QTest::newRow("1 x 1 BMP") << badfiles::bmpBytes(solidPicture(1, 1, green)) << QSize(1, 1);
        QTest::newRow("30000 x 1 BMP") << badfiles::bmpBytes(solidPicture(30000, 1, green)) << QSize(30000, 1);
        QTest::newRow("bottom-up 8-bit from the suite")
            << testsupport::readFile(QFINDTESTDATA("../data/bmpsuite/g/pal8.bmp")) << QSize(127, 64);
    }

    // A placed picture replaced by another readable picture: the next redraw shows it and it
    // is hit over its new size.
    void placedPictureReplaced()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const QString path = writePicture(QStringLiteral("x"), solidPicture(20, 20, blue));
        addEntry(path);
        place(1, QPoint(100, 100));
        QVERIFY(testsupport::writeFile(path, bytes));
        moveOver(canvas(), QPoint(600, 600));
        QCOMPARE(m_errors->messages, QStringList());
        const level::Placement &placed = m_level->placements()[0];
        QCOMPARE(QSize(placed.width, placed.height), size);
        const QImage expected = gfx::loadPicture(path);
        const QRect visible = QRect(QPoint(100, 100), size).intersected(canvas()->picture().rect());
        QCOMPARE(canvas()->picture().copy(visible), expected.copy(visible.translated(-100, -100)));

        // Hit exactly over its new size.
        const QPoint inside(100 + size.width() - 1, 100 + size.height() - 1);
        press(canvas(), Qt::LeftButton, inside);
        QCOMPARE(level::editorState().selected, size.width() > 1 && size.height() > 1 ? 1 : 0);
        release(canvas(), Qt::LeftButton, inside);
    }

    void pendingPictureSpoilt_data() { addBadPictureRows(); }

    // The picked object's picture spoilt before it is dropped: each movement over the canvas
    // reports it once, the canvas stays black under the pointer, and the drop keeps it pending.
    void pendingPictureSpoilt()
    {
        QFETCH(QString, setUp);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QImage picture = solidPicture(20, 20, blue);
        const QString path = writePicture(QStringLiteral("x"), picture);
        addEntry(path);
        pick(1);
        spoil(path, setUp, bytes);
        moveOver(canvas(), QPoint(40, 40));
        QCOMPARE(m_errors->messages.size(), 1);
        verifyNamed(m_errors->messages[0], path, reason);
        QCOMPARE(canvasPixel(41, 41), black);

        click(canvas(), QPoint(40, 40));
        QCOMPARE(m_errors->messages.size(), 2);
        QVERIFY(level::editorState().pending.pending);

        restore(path, picture);
        moveOver(canvas(), QPoint(60, 60));
        QCOMPARE(m_errors->messages.size(), 2);
        QCOMPARE(canvasPixel(61, 61), blue.rgb());
        QCOMPARE(canvasPixel(41, 41), blue.rgb()); // the object the failed drop placed
    }

    // The 21st palette entry and the 101st drop are refused with an error box naming the file;
    // nothing beyond the tables is stored, and the palette and the level keep working.
    void capacities()
    {
        const QString path = writePicture(QStringLiteral("dot"), solidPicture(4, 4, green));
        for (int i = 0; i < level::paletteCapacity; ++i)
            addEntry(path);
        QCOMPARE(m_errors->messages, QStringList());
        const QString extra = writePicture(QStringLiteral("extra"), solidPicture(4, 4, red));
        addEntry(extra, ws::kindActive);
        QCOMPARE(m_errors->messages.size(), 1);
        verifyNamed(m_errors->messages[0], extra, QStringLiteral("palette is full"));
        QCOMPARE(m_level->palette().count(), level::paletteCapacity);
        QVERIFY(!testsupport::newestControl<ui::PictureBox>(m_frame.get(), QStringLiteral("thumbnail21")));

        for (int j = 0; j < level::placementCapacity; ++j)
            place(1, QPoint(5 * (j % 100), 200 + j / 100));
        QCOMPARE(m_errors->messages.size(), 1);
        for (int attempt = 0; attempt < 2; ++attempt) {
            pick(1);
            moveOver(canvas(), QPoint(700, 500));
            click(canvas(), QPoint(700, 500));
        }
        QCOMPARE(m_errors->messages.size(), 3);
        verifyNamed(m_errors->messages[2], path, QStringLiteral("level is full"));
        QCOMPARE(m_level->placements().size(), level::placementCapacity);
        QVERIFY(level::editorState().pending.pending);
        moveOver(canvas(), QPoint(10, 10));
        QCOMPARE(canvasPixel(496, 201), green.rgb()); // the 100th object is drawn
        QCOMPARE(m_errors->messages.size(), 3);
    }

    void enterInKeyEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("key");
        for (const char *edit : {"Edit1", "Edit2", "Edit3", "Edit4"})
            for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
                QTest::addRow("%s, key %x", edit, key) << QString::fromLatin1(edit) << key;
    }

    // Enter in a key edit opens no key chooser and does not close the settings.
    void enterInKeyEdits()
    {
        QFETCH(QString, edit);
        QFETCH(int, key);
        bool stayedOpen = false;
        bool noChooser = false;
        QString text = QStringLiteral("unset");
        auto *settings = new KeyControlSettings;
        whenModalOf<KeyControlSettings>([&](KeyControlSettings *dialog) {
            auto *field = control<QLineEdit>(dialog, qPrintable(edit));
            field->setFocus();
            QTest::keyClick(field, Qt::Key(key));
            stayedOpen = dialog->isVisible();
            noChooser = QApplication::activeModalWidget() == dialog;
            text = field->text();
            control<ui::SpeedButton>(dialog, "SpeedButton2")->click();
        });
        settings->exec();
        QVERIFY(stayedOpen);
        QVERIFY(noChooser);
        QCOMPARE(text, QString());
        QVERIFY(!settings->findChild<KeyChooser *>());
        QCOMPARE(m_errors->messages, QStringList());
        delete settings;
    }
};

QTEST_MAIN(LevelBadInputTest)
#include "test_badinput.moc"

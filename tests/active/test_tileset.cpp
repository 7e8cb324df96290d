// The object's tileset: the frames picture tile by tile, the tileset file as the map-file library
// reads it back, both written by "Создание объекта" beside the object's own files, and write
// failures that leave those files as they were written.
#include "active/activeobjectcreator.h"
#include "active/model/creatorstate.h"
#include "active/model/spritetileset.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "mapfiles/mapreader.h"
#include "support/testsupport.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QComboBox>
#include <QTest>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

namespace {

// The colour of a sequence tile whose sequence plays no frame, checked in the saved frames
// picture.
const QRgb white = qRgb(255, 255, 255);

// Frame `frame` of a strip cut into frames `width` pixels wide, white where it reaches past the
// strip.
QImage frameOf(const QImage &strip, int width, int frame)
{
    // The tile starts white, so any columns the strip does not cover stay white.
    QImage picture = gfx::whitePicture(width, strip.height());
    // Shifting the strip left by (frame − 1) × width puts the frame's first column at x 0. For
    // width 10 and frame 3 the strip is drawn at x −20, so strip columns 20 to 29 fill the tile.
    // For width 12 and frame 4 of a 46-wide strip, columns 36 to 45 land at 0 to 9 and the last
    // two columns stay white.
    gfx::Canvas(picture).Draw(-(frame - 1) * width, 0, strip);
    return picture;
}

// The sequence tile of direction d and kind k in the tiles' order: right, up, left, down, and
// within each rest, movement, attack, destruction.
int sequenceIndex(int direction, int kind)
{
    // Both arguments count from 1. For up (2) and attack (3): (2 − 1) × 4 + (3 − 1) = 6, so with
    // 16 frames the tile sits at 16 + 6 = 22, the id that creationWritesTheTileset expects.
    return (direction - 1) * 4 + (kind - 1);
}

// One sequence of a table row: the entries of its slots and the frames it must play.
struct Sequence {
    // Counted from 1 (right, up, left, down), as sequenceIndex takes it; putSequences turns it
    // into the zero-based active::Direction.
    int direction;
    // Counted from 1 (rest, movement, attack, destruction).
    int kind;
    // The text for slots 1, 2, … in order; slots past the list are not written.
    QStringList entries;
    // The frames the entries should make the sequence play; picture() checks only the first, and
    // an empty list means the sequence tile must stay white.
    QList<int> frames;
};

// active::startUp runs before any entry is set, and each entry then goes into its slot for the
// row's direction and kind.
void putSequences(active::State &s, const QList<Sequence> &sequences)
{
    active::startUp(s);
    for (const Sequence &sequence : sequences)
        for (int slot = 1; slot <= sequence.entries.size(); ++slot)
            active::entry(s, slot, active::Direction(sequence.direction - 1), sequence.kind) = sequence.entries[slot - 1];
}

// Runs `body` and returns the message of a gfx::Error it throws, or an empty string when it
// finishes normally; other exceptions pass through.
QString errorOf(const std::function<void()> &body)
{
    try {
        body();
    } catch (const gfx::Error &failure) {
        return failure.message();
    }
    return QString();
}

// Converts UTF-8 literals to a QStringList for the table rows.
QStringList entries(std::initializer_list<const char *> list)
{
    QStringList texts;
    for (const char *text : list)
        texts << QString::fromUtf8(text);
    return texts;
}

// Tile `tile` (from 0) of a picture of one row of frame-sized tiles.
QImage tileOf(const QImage &picture, int tile, QSize frame)
{
    // The tile's left edge is tile × frame width: tile 22 of 10-wide frames starts at x 220.
    return picture.copy(tile * frame.width(), 0, frame.width(), frame.height());
}

} // namespace

// Registers the type so QList<Sequence> can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Sequence>)

class ActiveTilesetTest : public QObject {
    Q_OBJECT

private:
    // A fresh temporary workspace for each test function, made in init and removed last in
    // cleanup.
    std::unique_ptr<TempWorkspace> m_work;
    // Collects the error boxes raised while the test runs.
    std::unique_ptr<ErrorRecorder> m_errors;
    // The window under test, created only by tests that drive it through openCreator.
    std::unique_ptr<ActiveObjectCreator> m_creator;

    // The path of `file` in the workspace's objects folder, where creation writes.
    QString object(const QString &file) const { return m_work->objects() + QLatin1Char('/') + file; }

    // The window must be exposed before the mouse clicks below can reach its controls.
    void openCreator()
    {
        m_creator = std::make_unique<ActiveObjectCreator>();
        m_creator->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_creator.get()));
    }

    // The strip is saved as a BMP under the workspace's images folder, and the file dialog's
    // answer is arranged before the load button is pressed, because pressing it opens that dialog.
    void loadStrip(const QImage &strip)
    {
        const QString path = m_work->images() + QStringLiteral("/strip.bmp");
        gfx::saveBmp(strip, path);
        testsupport::answerFileDialog(path);
        QTest::mouseClick(control<ui::SpeedButton>(m_creator.get(), "sbLoadImage"), Qt::LeftButton);
    }

    // The prompt handler is registered before the click because the click opens the modal
    // frame-number prompt; the handler sets the number and presses its "Да" button.
    void enterFrame(int slot, int frame)
    {
        testsupport::whenModal([frame](QWidget *dialog) {
            control<ui::SpinEdit>(dialog, "seNumberCadre")->setValue(frame);
            QTest::mouseClick(control<ui::SpeedButton>(dialog, "SpeedButton1"), Qt::LeftButton);
        });
        // The point (20, 20) lies inside the 57 × 57 slot picture.
        QTest::mouseClick(control<ui::PictureBox>(m_creator.get(), QStringLiteral("slotPicture%1").arg(slot)),
                          Qt::LeftButton, {}, QPoint(20, 20));
    }

    // Presses "Создание объекта", which writes the object's files and then its tileset.
    void create() { QTest::mouseClick(control<ui::SpeedButton>(m_creator.get(), "SpeedButton1"), Qt::LeftButton); }

private slots:
    void init()
    {
        // The creator's state is shared across windows, so it is reset before each test function.
        active::resetState();
        m_work = std::make_unique<TempWorkspace>();
        m_errors = std::make_unique<ErrorRecorder>();
        // The lambda copies the workspace path, so the accessor does not depend on m_work staying
        // the same object.
        ws::setWorkingDirectoryAccessor([dir = m_work->path()] { return dir; });
    }

    void cleanup()
    {
        // The window goes first; the accessor is cleared before the workspace it points at is
        // removed.
        m_creator.reset();
        m_errors.reset();
        ws::setWorkingDirectoryAccessor(nullptr);
        m_work.reset();
    }

    void frameDuration_data()
    {
        // Frames per second, as typed in the speed field.
        QTest::addColumn<int>("speed");
        // The expected milliseconds per frame.
        QTest::addColumn<int>("duration");
        // Each duration is 1000 / speed rounded half to even; speeds above 60 play at 60 (1000 /
        // 60 = 16.7 → 17), and a speed of 0 or below gives 100.
        QTest::newRow("1 per second") << 1 << 1000;
        QTest::newRow("3: 333.3 rounds down") << 3 << 333;
        QTest::newRow("6: 166.7 rounds up") << 6 << 167;
        QTest::newRow("16: 62.5 rounds to even") << 16 << 62;
        QTest::newRow("80 plays at 60") << 80 << 17;
        QTest::newRow("60") << 60 << 17;
        QTest::newRow("int max plays at 60") << 2147483647 << 17;
        QTest::newRow("0 holds still: 100") << 0 << 100;
        QTest::newRow("negative: 100") << -7 << 100;
    }

    void frameDuration()
    {
        QFETCH(int, speed);
        QFETCH(int, duration);
        // Called directly on the model, without a window.
        QCOMPARE(active::frameDuration(speed), duration);
    }

    void picture_data()
    {
        // The size of the patterned strip.
        QTest::addColumn<QSize>("strip");
        // The frame count; each frame's width is the strip width over this count, rounded, as
        // frameWidth states for each row.
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<QList<Sequence>>("sequences");
        // 160 / 16 = 10 pixels per frame. Right-rest has "0", "4", "2": the 0 plays nothing, so
        // the sequence plays 4 then 2. Down-destruction plays frame 16, the strip's last.
        QTest::newRow("16 frames, two sequences")
            << QSize(160, 20) << 16 << 10
            << QList<Sequence>{{1, 1, entries({"0", "4", "2"}), {4, 2}}, {4, 4, entries({"16"}), {16}}};
        // 46 / 4 = 11.5 rounds to 12: the last frame reaches two columns past the strip.
        QTest::newRow("width not a multiple of the count")
            << QSize(46, 9) << 4 << 12 << QList<Sequence>{{2, 3, entries({"4", "1"}), {4, 1}}};
        // No sequences, so all 16 sequence tiles must stay white.
        QTest::newRow("every sequence empty") << QSize(30, 5) << 3 << 10 << QList<Sequence>{};
        // With 4 frames, "5", "-1" and "17" all lie outside, so left-movement plays nothing and
        // its tile stays white; down-destruction plays only frame 3, since 0 and 9 are skipped.
        QTest::newRow("only frames beyond the count")
            << QSize(40, 10) << 4 << 10
            << QList<Sequence>{{3, 2, entries({"5", "-1", "17"}), {}}, {1, 4, entries({"0", "9", "3"}), {3}}};
        // One frame spanning the whole 7-pixel strip.
        QTest::newRow("1 frame") << QSize(7, 3) << 1 << 7 << QList<Sequence>{{1, 1, entries({"1"}), {1}}};
    }

    // One row of frame count + 16 tiles: the frames as cut, then each sequence's first frame, or
    // white for a sequence that plays nothing.
    void picture()
    {
        QFETCH(QSize, strip);
        QFETCH(int, frameCount);
        QFETCH(int, frameWidth);
        QFETCH(QList<Sequence>, sequences);
        // The strip has a pattern, so a tile cut from the wrong columns does not match.
        const QImage stripPicture = testsupport::patternPicture(strip.width(), strip.height());
        active::State &s = active::state();
        // The table is filled before framesPicture reads it from the state.
        putSequences(s, sequences);
        const QImage picture = active::framesPicture(s, stripPicture, frameCount);
        const QSize frame(frameWidth, strip.height());
        // One row of count + 16 tiles: for 16 frames 10 wide that is 32 × 10 = 320 pixels.
        QCOMPARE(picture.size(), QSize((frameCount + 16) * frameWidth, strip.height()));
        // The first frameCount tiles are the frames cut in order, frame n at tile n − 1.
        for (int n = 1; n <= frameCount; ++n)
            QCOMPARE(tileOf(picture, n - 1, frame), frameOf(stripPicture, frameWidth, n));
        const QImage blank = gfx::whitePicture(frameWidth, strip.height());
        // Every sequence tile is white unless a sequence below plays a frame.
        QList<QImage> expected(16, blank);
        for (const Sequence &sequence : sequences)
            if (!sequence.frames.isEmpty())
                expected[sequenceIndex(sequence.direction, sequence.kind)] =
                    frameOf(stripPicture, frameWidth, sequence.frames.first());
        // The tile index goes into the failure text, because an image comparison alone does not
        // say which tile differs.
        for (int i = 0; i < 16; ++i)
            QVERIFY2(tileOf(picture, frameCount + i, frame) == expected[i], qPrintable(QStringLiteral("sequence tile %1").arg(i)));
    }

    void pictureRefused_data()
    {
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QString>("message");
        // The frame width is the strip width over the count, so a count of 0 divides by zero.
        QTest::newRow("frame count 0") << 0 << "Floating point division by zero";
        QTest::newRow("negative frame count") << -4 << "hold no picture";
        // 160 / 400 = 0.4 rounds to a frame width of 0.
        QTest::newRow("frames narrower than a pixel") << 400 << "hold no picture";
    }

    void pictureRefused()
    {
        QFETCH(int, frameCount);
        QFETCH(QString, message);
        // The state is prepared as a window start would leave it, with no entries written.
        active::startUp(active::state());
        const QString failure =
            errorOf([&] { active::framesPicture(active::state(), testsupport::patternPicture(160, 20), frameCount); });
        // Only part of the message is checked, and the full text is printed on failure.
        QVERIFY2(failure.contains(message), qPrintable(failure));
    }

    // Through the window: the designer's sequences, speed, name and main frame reach the tileset
    // file and its picture, which the map-file library reads back whole.
    void creationWritesTheTileset()
    {
        // With the defaults, a 160-wide strip cuts into 16 frames 10 pixels wide.
        openCreator();
        const QImage strip = testsupport::patternPicture(160, 20);
        loadStrip(strip);
        // These entries go to right-rest, the direction and kind a new window starts with.
        enterFrame(1, 1);
        enterFrame(2, 2);
        // Frame 17 gives the right-rest animation no third step.
        enterFrame(3, 17); // beyond the 16 frames: left out
        // (68, 30) lies straight above the picker's centre (68, 68), so this chooses up.
        QTest::mouseClick(control<ui::PictureBox>(m_creator.get(), "imCourse"), Qt::LeftButton, {}, QPoint(68, 30));
        // Index 2 is "Атака", kind 3.
        control<QComboBox>(m_creator.get(), "cbAnimation")->setCurrentIndex(2);
        enterFrame(2, 3); // up, attack
        // Eight frames per second gives 1000 / 8 = 125 ms per frame.
        control<ui::SpinEdit>(m_creator.get(), "SpinEdit1")->setText(QStringLiteral("8"));
        control<ui::SpinEdit>(m_creator.get(), "seGlavCadre")->setText(QStringLiteral("7"));
        // The blanks are trimmed, so every file is named "hero".
        control<ui::LabeledEdit>(m_creator.get(), "leNameOdject")->setText(QStringLiteral(" hero "));
        create();
        QVERIFY2(m_errors->messages.isEmpty(), qPrintable(m_errors->messages.join(QLatin1Char('\n'))));
        // Five files, sorted by name: the three object files plus the frames picture and the
        // tileset.
        QCOMPARE(testsupport::folderEntries(m_work->objects()),
                 (QStringList{QStringLiteral("hero-frames.png"), QStringLiteral("hero.bmp"), QStringLiteral("hero.bvt"),
                              QStringLiteral("hero.tsx"), QStringLiteral("hero1.bmp")}));

        mapfiles::Tileset tileset;
        // readTileset reports a bad file by throwing gfx::Error, which is turned into a test
        // failure with its message.
        try {
            tileset = mapfiles::readTileset(object(QStringLiteral("hero.tsx")));
        } catch (const gfx::Error &error) {
            QFAIL(qPrintable(error.message()));
        }
        QCOMPARE(tileset.name, QStringLiteral("hero"));
        QCOMPARE(tileset.tileWidth, 10);
        QCOMPARE(tileset.tileHeight, 20);
        // 32 = 16 frames + 16 sequence tiles, all in one row.
        QCOMPARE(tileset.columns, 32);
        QCOMPARE(tileset.tileCount, 32);
        // The image source is compared after QDir::cleanPath against the picture written beside
        // the tileset.
        QCOMPARE(QDir::cleanPath(tileset.image.source), object(QStringLiteral("hero-frames.png")));
        QCOMPARE(tileset.image.width, 320);
        QCOMPARE(tileset.image.height, 20);
        QCOMPARE(mapfiles::propertyValue(tileset.properties, QStringLiteral("frameCount")), QStringLiteral("16"));
        QCOMPARE(mapfiles::propertyValue(tileset.properties, QStringLiteral("mainFrame")), QStringLiteral("7"));
        // Only sequences that play a frame get a tile entry: right-rest and up-attack.
        QCOMPARE(tileset.tiles.size(), 2);
        const mapfiles::Tile &rest = tileset.tiles[0];
        // 16 frames + sequenceIndex(right, rest) = 16 + 0.
        QCOMPARE(rest.id, 16);
        QCOMPARE(rest.type, QStringLiteral("right.rest"));
        QCOMPARE(mapfiles::propertyValue(rest.properties, QStringLiteral("direction")), QStringLiteral("right"));
        QCOMPARE(mapfiles::propertyValue(rest.properties, QStringLiteral("kind")), QStringLiteral("rest"));
        QCOMPARE(rest.animation.size(), 2);
        // Animation tile ids count from 0, so entry "1" plays tile 0 and entry "2" plays tile 1.
        QCOMPARE(rest.animation[0].tileId, 0);
        QCOMPARE(rest.animation[1].tileId, 1);
        QCOMPARE(rest.animation[1].duration, 125);
        const mapfiles::Tile &attack = tileset.tiles[1];
        // 16 frames + up (1 × 4) + attack (3 − 1).
        QCOMPARE(attack.id, 16 + 4 + 2);
        QCOMPARE(attack.type, QStringLiteral("up.attack"));
        QCOMPARE(mapfiles::propertyValue(attack.properties, QStringLiteral("kind")), QStringLiteral("attack"));
        QCOMPARE(attack.animation.size(), 1);
        QCOMPARE(attack.animation[0].tileId, 2);

        const QImage picture = gfx::loadPicture(object(QStringLiteral("hero-frames.png")));
        QCOMPARE(picture.size(), QSize(320, 20));
        // Tile 16 shows right-rest's first frame, frame 1.
        QCOMPARE(tileOf(picture, 16, QSize(10, 20)), frameOf(strip, 10, 1));
        QCOMPARE(tileOf(picture, 22, QSize(10, 20)), frameOf(strip, 10, 3));
        // Tile 17, right-movement, plays nothing and stays white.
        QCOMPARE(tileOf(picture, 17, QSize(10, 20)).pixel(5, 5), white);
        // The frame tiles are the strip as cut: tile 4 is frame 5.
        QCOMPARE(tileOf(picture, 4, QSize(10, 20)), frameOf(strip, 10, 5));
    }

    void writeFailures_data()
    {
        // The object name typed into the window.
        QTest::addColumn<QString>("name");      // the object name
        // Empty for no folder.
        QTest::addColumn<QString>("blocked");   // a folder where this file belongs
        QTest::addColumn<QString>("failing");   // the file the error box names
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("fresh"); // tileset files written anew
        // 250 characters, to push file names past the usual 255-byte limit.
        const QString n250(250, QLatin1Char('n'));
        // The picture is written before the tileset, so a blocked picture leaves no fresh tileset
        // file.
        QTest::newRow("a folder where the picture belongs")
            << "ohrana" << "ohrana-frames.png" << "ohrana-frames.png" << "refers to a directory" << QStringList();
        // Here the picture has already been written anew when the tileset fails.
        QTest::newRow("a folder where the tileset belongs")
            << "ohrana" << "ohrana.tsx" << "ohrana.tsx" << "refers to a directory"
            << QStringList{QStringLiteral("ohrana-frames.png")};
#ifndef Q_OS_WIN
        // 254 and 255 bytes for the object's files, 261 for the picture's. Windows limits whole
        // paths rather than names, so there the object's own files fail first.
        QTest::newRow("a name too long for the picture") << n250 << "" << n250 + QStringLiteral("-frames.png")
                                                         << "File name too long" << QStringList();
#endif
    }

    // A tileset that cannot be written is reported like any creation failure: the error box
    // names the file and the reason, the object's three files stay as written, an earlier
    // tileset file stays whole, no temporary file is left, and the window stays open.
    void writeFailures()
    {
        QFETCH(QString, name);
        QFETCH(QString, blocked);
        QFETCH(QString, failing);
        QFETCH(QString, reason);
        QFETCH(QStringList, fresh);
        openCreator();
        const QImage strip = testsupport::patternPicture(160, 20);
        loadStrip(strip);
        // Right-rest plays frames 2 and 3, so the tileset has something to write.
        enterFrame(1, 2);
        enterFrame(2, 3);
        control<ui::LabeledEdit>(m_creator.get(), "leNameOdject")->setText(name);
        // The three object files are written before the tileset and must survive its failure.
        QStringList expected{name + QStringLiteral(".bvt"), name + QStringLiteral("1.bmp"), name + QStringLiteral(".bmp")};
        // Tileset files that already exist before creation, with known contents: all files of the
        // row that are neither blocked, nor expected fresh, nor over 255 bytes. In the long-name
        // row the tileset name is 254 bytes and is placed, but the 261-byte picture name cannot
        // be.
        QStringList old;
        for (const QString &file : {name + QStringLiteral(".tsx"), name + QStringLiteral("-frames.png")})
            if (file != blocked && !fresh.contains(file) && file.size() <= 255)
                old << file;
        for (const QString &file : old)
            QVERIFY(testsupport::writeFile(object(file), "old " + file.toUtf8()));
        if (!blocked.isEmpty())
            QVERIFY(QDir(m_work->objects()).mkdir(blocked));
        create();

        // Exactly one error box, for the tileset step.
        QCOMPARE(m_errors->messages.size(), 1);
        const QString &message = m_errors->messages[0];
        // The error names the full path in double quotes.
        QVERIFY2(message.contains(QLatin1Char('"') + object(failing) + QLatin1Char('"')), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY(m_creator->isVisible());
        // The folder holds exactly these names, so a temporary file left by an interrupted write
        // would break the comparison.
        expected << fresh << old;
        if (!blocked.isEmpty())
            expected << blocked;
        expected.sort();
        QCOMPARE(testsupport::folderEntries(m_work->objects()), expected);
        // Files from before are byte for byte as they were.
        for (const QString &file : old)
            QCOMPARE(testsupport::readFile(object(file)), "old " + file.toUtf8());
        for (const QString &file : fresh)
            QCOMPARE(gfx::loadPicture(object(file)).size(), QSize(320, 20));
        // The object file holds frame count 16, main frame 5 and the table as it stands.
        QCOMPARE(testsupport::readFile(object(name + QStringLiteral(".bvt"))),
                 ws::activeObjectBytes(16, 5, active::sequenceEntries(active::state())));
        QCOMPARE(gfx::loadBmp(object(name + QStringLiteral("1.bmp"))), strip);
        // Main frame 5 of 10-wide frames is columns 40 to 49.
        QCOMPARE(gfx::loadBmp(object(name + QStringLiteral(".bmp"))), frameOf(strip, 10, 5));
    }
};

// Creates the application and runs every private slot as a test.
QTEST_MAIN(ActiveTilesetTest)
#include "test_tileset.moc"

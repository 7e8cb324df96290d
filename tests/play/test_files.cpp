// Reading a level's files into the game core's data once when play starts: active object files,
// what objects share, the pictures' pixels, the files that cannot be read, and the objects'
// steering.
#include "graphics/error.h"
#include "play/data/images.h"
#include "play/data/levelload.h"
#include "playfixture.h"
#include "runtime/world.h"
#include "support/testsupport.h"
#include "workspace/activeobjectfile.h"
#include "workspace/objectfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <utility>

using runtime::AnimationKind;
using runtime::Direction;

// Registers level::Movement with Qt's meta-type system so that steeringFromTheMovement_data can
// add it as a column and steeringFromTheMovement can QFETCH it.
Q_DECLARE_METATYPE(level::Movement)

namespace {

// Runs `run` and returns the message of a gfx::Error it throws, or an empty string if it returns
// normally. Callers check that the message contains a path, so a read that wrongly succeeds fails
// the check. Other exception types pass through.
QString errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const gfx::Error &error) {
        return error.message();
    }
    return QString();
}

// A background "ground" and an active object "hero" with its strip and tileset, in `work`.
std::pair<level::Placement, level::Placement> groundAndHero(const testsupport::TempWorkspace &work)
{
    // A 50 by 40 picture at the origin with no movement; unreadableFiles later breaks ground.bmp
    // in this workspace.
    const level::Placement ground =
        playfixture::background(work.objects(), QStringLiteral("ground"), testsupport::patternPicture(50, 40), {});
    // Three frames with no sequence entries and a strip of three 6 by 6 frames. The tests below
    // break hero.bmp, hero.bvt and hero1.bmp, so these calls are expected to have left those files
    // in objects.
    const level::Placement hero = playfixture::active(work.objects(), QStringLiteral("hero"), 3, playfixture::Entries(),
                                                      playfixture::strip(3, {6, 6}), {});
    // Without this call the hero would have no hero.tsx, which objectsWithoutSheets shows is not
    // an error, so spoiling it could not be tested.
    playfixture::writeTileset(work.objects(), QStringLiteral("hero"), 3, {6, 6}, {});
    return {ground, hero};
}

// Makes the file at `path` unreadable: "remove" deletes it, "spoil" replaces its contents with
// bytes of the right kind of file's start that do not make one.
void breakFile(const QString &path, const QString &how)
{
    // QVERIFY here returns only from this helper, so a failed removal is recorded but the calling
    // test runs on.
    if (how == QLatin1String("remove")) {
        QVERIFY(QFile::remove(path));
        return;
    }
    QByteArray bytes;
    // Each spoilt file starts the way its kind starts but is cut short. A tileset gets an unclosed
    // tag, an object file gets the "fon" first line that objectFile rejects as not active, and any
    // other path is treated as a bitmap.
    if (path.endsWith(QLatin1String(".tsx")))
        bytes = "<tileset";
    else if (path.endsWith(QLatin1String(".bvt")))
        bytes = "fon\r\n";
    else
        bytes = "BM, but no bitmap";
    QVERIFY(testsupport::writeFile(path, bytes));
}

// The pixels a core picture part shows, as a Qt picture for comparing with what was written.
QImage shownPixels(const runtime::ImagePart &part)
{
    // The part's rect selects one frame of a strip, or the whole picture. The result is converted
    // to RGB32 so it compares with the Qt pictures the fixtures write.
    return play::qtImage(*part.image)
        .copy(part.rect.left, part.rect.top, part.rect.width, part.rect.height)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// QTest runs each private slot; a slot with a matching _data slot runs once per row added there.
class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void objectFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QList<int>>("upAttack"); // the frames of up's attack
        // Empty when the read must succeed; otherwise the thrown message must contain both the
        // file's path and this text.
        QTest::addColumn<QString>("error");

        const auto file = [](const QByteArray &count, const QMap<int, QByteArray> &lines, const char *end = "\r\n",
                             int lineCount = 99) {
            QByteArray bytes = "active" + QByteArray(end) + count + end + "1" + end;
            for (int line = 4; line <= lineCount; ++line)
                bytes += lines.value(line, "0") + end;
            return bytes;
        };
        // Up is the second direction, attack the third kind: lines 4 + 16 (s - 1) + 4 + 2.
        const auto upAttack = [](int slot) { return 4 + 16 * (slot - 1) + 4 + 2; };
        // Slots 1, 2 and 6 hold 3, 1 and 8, and the sequence keeps slot order rather than sorting
        // by frame.
        QTest::newRow("frames in slot order")
            << file("8", {{upAttack(1), "3"}, {upAttack(2), "1"}, {upAttack(6), "8"}}) << 8 << QList<int>{3, 1, 8}
            << QString();
        // With 4 frames, slot 1's 0 is empty, and 5 and -2 lie outside frames 1 to 4, so only slot
        // 4's frame 4 remains.
        QTest::newRow("empty slots and frames beyond the strip are left out")
            << file("4", {{upAttack(1), "0"}, {upAttack(2), "5"}, {upAttack(3), "-2"}, {upAttack(4), "4"}}) << 4
            << QList<int>{4} << QString();
        // Spaces are trimmed and "x" yields no frame. The expected 2 for "2.5" and 4 for "3.5" fit
        // rounding halves to the even number.
        QTest::newRow("entries read as the creator reads them")
            << file("9", {{upAttack(1), " 2 "}, {upAttack(2), "2.5"}, {upAttack(3), "x"}, {upAttack(4), "3.5"}}) << 9
            << QList<int>{2, 2, 4} << QString();
        QTest::newRow("LF line ends") << file("8", {{upAttack(1), "7"}}, "\n") << 8 << QList<int>{7} << QString();
        // Slot 1 names frame 1, which lies beyond a count of 0, so the sequence is empty.
        QTest::newRow("frame count 0: no frames") << file("0", {{upAttack(1), "1"}}) << 0 << QList<int>() << QString();
        QTest::newRow("not active") << QByteArray("fon\r\n") << 0 << QList<int>()
                                    << QStringLiteral("not an active object file");
        QTest::newRow("empty") << QByteArray() << 0 << QList<int>() << QStringLiteral("not an active object file");
        QTest::newRow("98 lines") << file("8", {}, "\r\n", 98) << 0 << QList<int>()
                                  << QStringLiteral("holds 99 lines, this one 98");
        QTest::newRow("frame count not a number") << file("many", {}) << 0 << QList<int>()
                                                  << QStringLiteral("line 2 of the active object file");
        // One 70000-byte line pushes the whole file past the 65536-byte limit.
        QTest::newRow("too large") << file("8", {{99, QByteArray(70000, '1')}}) << 0 << QList<int>()
                                   << QStringLiteral("not larger than 65536 bytes");
    }

    void objectFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, frameCount);
        QFETCH(QList<int>, upAttack);
        QFETCH(QString, error);
        testsupport::TempWorkspace work;
        // The file lives under objects in a fresh temporary workspace for each row.
        const QString path = work.file(QStringLiteral("objects/o.bvt"));
        QVERIFY(testsupport::writeFile(path, bytes));
        if (!error.isEmpty()) {
            // The lambda discards the result; only the thrown message matters here.
            const QString message = errorOf([&] { ws::readActiveObjectFile(path); });
            QVERIFY2(message.contains(path) && message.contains(error), qPrintable(message));
            return;
        }
        const ws::ActiveObjectFile object = ws::readActiveObjectFile(path);
        QCOMPARE(object.frameCount, frameCount);
        // Up's attack is read from the slot lines computed by upAttack, giving the frames in slot
        // order.
        QCOMPARE(object.sequence(Direction::Up, AnimationKind::Attack), upAttack);
    }

    // Every file is read once when play starts: objects that share a picture or an object file
    // share what was read.
    void filesAreReadOnce()
    {
        testsupport::TempWorkspace work;
        playfixture::Entries entries;
        // Slot 1 of right's rest shows frame 2, which is the frame the hero is expected to show
        // after one step.
        entries.set(1, Direction::Right, AnimationKind::Rest, 2);
        const level::Placement hero =
            playfixture::active(work.objects(), QStringLiteral("hero"), 3, entries, playfixture::strip(3, {6, 6}), {});
        const level::Placement ground =
            playfixture::background(work.objects(), QStringLiteral("ground"), testsupport::patternPicture(50, 40), {});
        QList<level::Placement> placements;
        // The placements alternate, so even indexes are ground and odd indexes are hero.
        for (int i = 0; i < 50; ++i)
            placements << ground << hero;
        const runtime::LevelData level = play::readLevelData(placements);
        QCOMPARE(level.objects.size(), size_t(100));
        // The ground's picture, the hero's picture and its strip; one sheet.
        QCOMPARE(level.pictures.size(), size_t(3));
        QCOMPARE(level.sheets.size(), size_t(1));
        for (size_t i = 0; i < level.objects.size(); ++i) {
            // Object i % 2 is the first placement of the same file, so every copy must hold the
            // same picture and sheet indexes rather than a fresh read.
            const runtime::ObjectData &first = level.objects[i % 2];
            QCOMPARE(level.objects[i].picture, first.picture);
            QCOMPARE(level.objects[i].sheet, first.sheet);
        }
        // A sheet index of -1 marks an object without a sheet: here the background.
        QCOMPARE(level.objects[0].sheet, -1);
        QCOMPARE(level.objects[1].sheet, 0);
        QVERIFY(level.objects[0].picture != level.objects[1].picture);

        // Nothing is read again while playing: the files may go.
        QVERIFY(QDir(work.objects()).removeRecursively());
        runtime::World world(level);
        // One step with no keys held, so the hero shows right's rest, which is frame 2 of its
        // strip.
        world.step(runtime::HeldKeys());
        QCOMPARE(shownPixels(world.actors()[1].image()), playfixture::frame(2, {6, 6}));
        QCOMPARE(shownPixels(world.actors()[0].image()), testsupport::patternPicture(50, 40));
    }

    // The level's size and each object's place, in placement order; the pictures as the level
    // canvas shows them, opaque.
    void objectsInPlacementOrder()
    {
        testsupport::TempWorkspace work;
        const QImage hill = testsupport::patternPicture(30, 20).mirrored(true, false);
        const level::Placement a =
            playfixture::background(work.objects(), QStringLiteral("a"), testsupport::patternPicture(7, 5), {-4, 600});
        const level::Placement b = playfixture::background(work.objects(), QStringLiteral("b"), hill, {900, 3});
        // b appears twice, and objects follow the placement list one for one, repeats included.
        const runtime::LevelData level = play::readLevelData({b, a, b});
        // The level takes the canvas's size whatever the placements are, even though the starts
        // -4,600 and 900,3 lie off the canvas and are kept unchanged.
        QCOMPARE(level.size, (runtime::Size{level::canvasWidth, level::canvasHeight}));
        QCOMPARE(level.objects.size(), size_t(3));
        QCOMPARE(level.objects[0].start, (runtime::Point{900, 3}));
        QCOMPARE(level.objects[1].start, (runtime::Point{-4, 600}));
        QCOMPARE(level.objects[2].start, (runtime::Point{900, 3}));
        // The picture index is looked up through the object, so the test does not depend on the
        // order in which pictures are stored.
        const runtime::Image &hillRead = level.pictures[size_t(level.objects[0].picture)];
        QVERIFY(hillRead == play::coreImage(hill));
        QVERIFY(level.pictures[size_t(level.objects[1].picture)] == play::coreImage(testsupport::patternPicture(7, 5)));
        // R, G, B, A in memory, fully opaque.
        const QRgb first = hill.pixel(0, 0);
        // The read picture's first pixel must be the Qt picture's top-left pixel, with its
        // channels packed by runtime::rgba.
        QCOMPARE(hillRead.pixels[0], runtime::rgba(quint8(qRed(first)), quint8(qGreen(first)), quint8(qBlue(first))));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("broken"); // the file removed or spoilt, relative to objects
        QTest::addColumn<QString>("how");
        // Row names read "file: how", for example "hero.bvt: spoil".
        const auto row = [](const char *file, const char *how) {
            QTest::addRow("%s: %s", file, how) << QString::fromLatin1(file) << QString::fromLatin1(how);
        };
        row("hero.bmp", "remove");
        row("hero.bmp", "spoil");
        row("ground.bmp", "remove");
        row("ground.bmp", "spoil");
        row("hero.bvt", "remove");
        row("hero.bvt", "spoil");
        row("hero1.bmp", "remove");
        row("hero1.bmp", "spoil");
        // The tileset is only spoilt, never removed, because a missing tileset is not an error
        // (see objectsWithoutSheets).
        row("hero.tsx", "spoil");
    }

    void unreadableFiles()
    {
        QFETCH(QString, broken);
        QFETCH(QString, how);
        testsupport::TempWorkspace work;
        const auto [ground, hero] = groundAndHero(work);
        // The full path is used, since the message must name the file as it lies on disk.
        const QString path = work.objects() + QLatin1Char('/') + broken;
        breakFile(path, how);
        // Any other exception type would escape errorOf and fail the test outright.
        const QString message = errorOf([&] { play::readLevelData({ground, hero}); });
        QVERIFY2(message.contains(path), qPrintable(message));
    }

    // Files are read side by side, but of several that cannot be read the one named is the
    // first in placement order (an object's picture, then its object file, strip and tileset),
    // whichever was read first.
    void firstUnreadableFileInPlacementOrder_data()
    {
        QTest::addColumn<QStringList>("broken"); // relative to objects
        QTest::addColumn<QString>("named");
        // Each list names the later file first, so the expected name cannot come from the order in
        // which files are broken.
        QTest::newRow("a picture before a tileset") << QStringList{QStringLiteral("hero.tsx"), QStringLiteral("ground.bmp")}
                                                   << QStringLiteral("ground.bmp");
        QTest::newRow("the strip before the tileset") << QStringList{QStringLiteral("hero.tsx"), QStringLiteral("hero1.bmp")}
                                                     << QStringLiteral("hero1.bmp");
        QTest::newRow("the object file before the strip")
            << QStringList{QStringLiteral("hero1.bmp"), QStringLiteral("hero.bvt")} << QStringLiteral("hero.bvt");
        QTest::newRow("the hero's picture before its object file")
            << QStringList{QStringLiteral("hero.bvt"), QStringLiteral("hero.bmp")} << QStringLiteral("hero.bmp");
    }

    void firstUnreadableFileInPlacementOrder()
    {
        QFETCH(QStringList, broken);
        QFETCH(QString, named);
        testsupport::TempWorkspace work;
        const auto [ground, hero] = groundAndHero(work);
        // Tilesets are spoilt and the rest removed, for the same reason as in unreadableFiles.
        for (const QString &file : broken)
            breakFile(work.objects() + QLatin1Char('/') + file,
                      file.endsWith(QLatin1String(".tsx")) ? QStringLiteral("spoil") : QStringLiteral("remove"));
        // Many objects before and after, so that the reading order is not the placement order.
        QList<level::Placement> placements;
        // Twenty copies of the hero give the parallel read many indexes, so the first failure to
        // finish need not be the first in placement order.
        for (int i = 0; i < 20; ++i)
            placements << hero;
        // Ground goes first, at index 0, so its picture is the first file in placement order; the
        // hero's files follow from index 1.
        placements.prepend(ground);
        const QString message = errorOf([&] { play::readLevelData(placements); });
        // Only the first broken file in placement order must be named, whichever finished reading
        // first.
        QVERIFY2(message.contains(work.objects() + QLatin1Char('/') + named), qPrintable(message));
    }

    // A background object, or an active object whose object file is not known, shows its
    // picture; a missing tileset means the core's default durations, not an error.
    void objectsWithoutSheets()
    {
        testsupport::TempWorkspace work;
        playfixture::Entries entries;
        // Up's movement shows frame 3 in slot 1 and frame 1 in slot 2.
        entries.set(1, Direction::Up, AnimationKind::Movement, 3).set(2, Direction::Up, AnimationKind::Movement, 1);
        // No writeTileset call here, so the hero has no tileset.
        level::Placement hero = playfixture::active(work.objects(), QStringLiteral("hero"), 3, entries,
                                                    playfixture::strip(3, {6, 6}), {});
        level::Placement unknown = hero;
        // With no object file the placement has no sheet, even though its strip is on disk.
        unknown.objectFile.clear();
        level::Placement asBackground = hero;
        // The same object placed with the background kind ignores its object file.
        asBackground.kind = ws::kindFon;
        const runtime::LevelData level = play::readLevelData({hero, unknown, asBackground});
        QCOMPARE(level.objects[0].sheet, 0);
        QCOMPARE(level.objects[1].sheet, -1);
        // Objects 1 and 2 get no sheet, so the one sheet is the hero's, at index 0.
        QCOMPARE(level.objects[2].sheet, -1);
        QCOMPARE(level.sheets.size(), size_t(1));
        const runtime::SheetData &sheet = level.sheets[0];
        QCOMPARE(sheet.frameCount, 3);
        // sheet.strip is an index into level.pictures, like an object's picture.
        QVERIFY(level.pictures[size_t(sheet.strip)] == play::coreImage(playfixture::strip(3, {6, 6})));
        // With no tileset the expected sequence holds {0, 0} next to frames {3, 1}, one value for
        // each frame.
        QCOMPARE(sheet.sequence(Direction::Up, AnimationKind::Movement), (runtime::SequenceData{{3, 1}, {0, 0}}));
        // A direction and kind with no entries gives an empty sequence rather than an error.
        QVERIFY(sheet.sequence(Direction::Right, AnimationKind::Rest).frames.empty());
    }

    void steeringFromTheMovement_data()
    {
        QTest::addColumn<level::Movement>("movement");
        QTest::addColumn<bool>("steered");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QStringList>("keys"); // codes for right, up, left, down; "" for none

        // The direction codes in the column's order, so keys[int(d)] in steeringFromTheMovement
        // lines up with each direction.
        const QStringList arrows{QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vl"), QStringLiteral("vn")};
        // A default Movement yields no steering, so keys and speed are not checked.
        QTest::newRow("no movement") << level::Movement() << false << 0 << QStringList();
        level::Movement movement = playfixture::arrows(40);
        QTest::newRow("the arrows") << movement << true << 40 << arrows;
        // Clearing up's key leaves the other three directions steered.
        movement.key(Direction::Up).clear();
        QTest::newRow("no key up") << movement << true << 40
                                   << QStringList{QStringLiteral("vp"), QString(), QStringLiteral("vl"),
                                                  QStringLiteral("vn")};
        movement = playfixture::arrows(60);
        // "q" is no key code, so left gets no key, but the object is still steered.
        movement.key(Direction::Left) = QStringLiteral("q");
        QTest::newRow("a code that is no key steers nothing")
            << movement << true << 60
            << QStringList{QStringLiteral("vp"), QStringLiteral("vv"), QString(), QStringLiteral("vn")};
        movement = playfixture::arrows(150);
        // Speeds are clamped to 0..100, so 150 becomes 100.
        QTest::newRow("a speed above 100: 100") << movement << true << 100 << arrows;
        movement = playfixture::arrows(-5);
        QTest::newRow("a speed below 0: 0") << movement << true << 0 << arrows;
        movement = playfixture::arrows(40);
        // Type None turns steering off even when keys and a speed are set.
        movement.type = level::Movement::Type::None;
        QTest::newRow("keys but no movement") << movement << false << 0 << QStringList();
    }

    void steeringFromTheMovement()
    {
        QFETCH(level::Movement, movement);
        QFETCH(bool, steered);
        QFETCH(int, speed);
        QFETCH(QStringList, keys);
        testsupport::TempWorkspace work;
        level::Placement p =
            playfixture::background(work.objects(), QStringLiteral("o"), testsupport::patternPicture(5, 5), {3, 4});
        p.movement = movement;
        const runtime::LevelData level = play::readLevelData({p});
        const std::optional<runtime::Steering> &steering = level.objects[0].steering;
        QCOMPARE(bool(steering), steered);
        if (!steering)
            return;
        QCOMPARE(steering->speed, speed);
        for (Direction d : runtime::directions) {
            const std::optional<runtime::Key> key = steering->key(d);
            // A direction without a key is compared as an empty string, matching the QString()
            // entries in the rows.
            QCOMPARE(key ? QString::fromLatin1(runtime::codeOf(*key)) : QString(), keys[int(d)]);
        }
        // The only object is steered, so the world's focus is object 0.
        QCOMPARE(runtime::World(level).focus(), 0);
    }
};

// Builds a main on QCoreApplication that runs every private slot of FilesTest.
QTEST_GUILESS_MAIN(FilesTest)
#include "test_files.moc"

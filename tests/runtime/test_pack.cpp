// A level packed for a web page and read back by the same core: every value comes back, and bytes
// that are cut short, name what is not there or hold too much are refused without a level and
// without reading past their end.
#include "corefixture.h"
#include "runtime/pack.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using runtime::LevelData;

namespace {

// A level with a bit of everything: pictures of other sizes, an empty one, a sheet whose
// sequences hold odd numbers, and objects with and without a sheet and steering.
LevelData richLevel()
{
    LevelData level;
    level.size = {921, 649};
    level.pictures.push_back(corefixture::named('a', 5, 3));
    level.pictures.push_back(corefixture::named('b', 12, 4));
    level.pictures.push_back(runtime::Image());
    runtime::SheetData sheet;
    sheet.strip = 1;
    sheet.frameCount = 3;
    sheet.sequence(runtime::Direction::Right, runtime::AnimationKind::Movement) = {{1, 2, 3}, {100, 0, -5}};
    sheet.sequence(runtime::Direction::Down, runtime::AnimationKind::Destruction) = {{-7, 2147483647}, {1, 2}};
    level.sheets.push_back(sheet);
    level.objects.push_back({.picture = 0, .sheet = -1, .start = {-2147483647 - 1, 2147483647}});
    level.objects.push_back({.picture = 1,
                             .sheet = 0,
                             .steering = corefixture::steering(100, corefixture::arrows()),
                             .start = {40, 50},
                             .transparent = runtime::rgba(255, 0, 255)});
    level.objects.push_back({.picture = 2,
                             .sheet = 0,
                             .steering = corefixture::steering(0, {QString(), QStringLiteral("5"), QString(), QString()}),
                             .start = {0, 0}});
    runtime::PathData path{.speed = 40, .mode = runtime::PathData::Mode::Loop, .points = {{10, -3}, {-2147483647, 0}}};
    level.objects.push_back({.picture = 1, .sheet = -1, .path = path, .start = {5, 5}, .transparent = 0, .kind = 1});
    level.objects[1].kind = 0;
    level.kinds.push_back({.picture = 1, .sheet = 0, .start = {40, 50}, .transparent = runtime::rgba(255, 0, 255), .kind = 0});
    level.kinds.push_back({.picture = 1, .path = path, .start = {5, 5}, .kind = 1});
    using C = runtime::ConditionType;
    using A = runtime::ActionType;
    using V = runtime::ValueName;
    level.events.push_back(
        {{{.type = C::Compare, .relation = runtime::Relation::LessOrEqual, .a = {V::Value9}, .b = {std::nullopt, -2147483647 - 1}},
          {.type = C::ZoneCount, .kind = 1, .relation = runtime::Relation::NotEqual, .value = 3, .zone = {-5, 6, 7, 0}},
          {.type = C::KeyDoublePressed, .key = runtime::Key::Hash},
          {.type = C::Every, .time = 2147483647}},
         {{.type = A::Add, .target = V::PlayerSpeed, .value = -7},
          {.type = A::Create, .kind = 0, .at = {-3, 2147483647}},
          {.type = A::GameOver}}});
    level.events.push_back({{{.type = C::Touches, .kind = 0}}, {}});
    level.events.push_back({{}, {{.type = A::MoveTo, .kind = 1, .at = {1, 2}}}});
    return level;
}

// A level with one picture, one object file and its object, and one row: "touches" that object
// file, then "destroy" it. Its last bytes are the row's: the condition (type, kind, key, relation,
// a, b, value, time, zone) from 63 bytes before the end, the action count 22 before it, the action
// (type, target, value, kind, x, y) from 18 before it; the object's kind 75 before it.
LevelData levelWithARow()
{
    LevelData level;
    level.size = {8, 8};
    level.pictures.push_back(corefixture::named('a', 1, 1));
    level.kinds.push_back({.picture = 0, .kind = 0});
    level.objects.push_back({.picture = 0, .kind = 0});
    level.events.push_back({{{.type = runtime::ConditionType::Touches, .kind = 0}},
                            {{.type = runtime::ActionType::Destroy, .kind = 0}}});
    return level;
}

QByteArray bytesOf(const std::vector<std::uint8_t> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// Unpacks exactly `bytes`, from a buffer of that size, so a read past it is a read past an
// allocation.
runtime::Unpacked unpack(const QByteArray &bytes)
{
    const auto copy = std::make_unique<std::uint8_t[]>(size_t(std::max<qsizetype>(bytes.size(), 1)));
    std::copy(bytes.cbegin(), bytes.cend(), copy.get());
    return runtime::unpackLevel(copy.get(), size_t(bytes.size()));
}

void littleEndian(QByteArray &bytes, qsizetype at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

} // namespace

class PackTest : public QObject {
    Q_OBJECT

private slots:
    void everyValueComesBack()
    {
        const LevelData level = richLevel();
        const runtime::Unpacked unpacked = unpack(bytesOf(runtime::packLevel(level)));
        QCOMPARE(QString::fromStdString(unpacked.error), QString());
        QVERIFY(unpacked.level == level);
        const runtime::Unpacked empty = unpack(bytesOf(runtime::packLevel(LevelData())));
        QVERIFY(empty.error.empty());
        QVERIFY(empty.level == LevelData());
    }

    // Bytes cut anywhere are refused, with no level.
    void cutShort()
    {
        const QByteArray whole = bytesOf(runtime::packLevel(richLevel()));
        for (qsizetype size = 0; size < whole.size(); ++size) {
            const runtime::Unpacked unpacked = unpack(whole.first(size));
            QVERIFY2(!unpacked.error.empty(), qPrintable(QStringLiteral("cut at %1").arg(size)));
            QVERIFY(unpacked.level == LevelData());
        }
    }

    // One value changed: the bytes are refused with the reason.
    void refusals_data()
    {
        QTest::addColumn<int>("at"); // where the four bytes of the new value start
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("reason");
        // The bytes of a level with one 1 x 1 picture and one steered object showing it: the start
        // at 0, the picture count at 4, its width and height at 8 and 12, its pixel at 16, the
        // stage count at 20, then the stage: its size at 24 and 28, the sheet count at 32, the
        // object file count at 36, the object count at 40, then the object: its picture at 44, its
        // sheet at 48, its place at 52 and 56, steering at 60, its speed at 61 and its four keys at
        // 65 to 68, no path at 69, no transparent colour at 70, no object file at 71; the event row
        // count at 75.
        QTest::newRow("another start") << 0 << quint32(0x4c565243) << "the bytes hold no level";
        QTest::newRow("a negative width") << 24 << quint32(0xffffffff) << "the level's size is out of range";
        QTest::newRow("too many pictures") << 4 << quint32(1u << 20) << "too many pictures";
        QTest::newRow("a picture too wide") << 8 << quint32(1u << 20) << "a picture is too large";
        QTest::newRow("no stage") << 20 << quint32(0) << "the game has no stage";
        QTest::newRow("too many stages") << 20 << quint32(1u << 20) << "too many stages";
        QTest::newRow("a second stage cut short") << 20 << quint32(2) << "the level data is cut short";
        QTest::newRow("an object's picture that is not there") << 44 << quint32(1) << "an object names no picture";
        QTest::newRow("an object's picture below 0") << 44 << quint32(0xffffffff) << "an object names no picture";
        QTest::newRow("an object's sheet that is not there") << 48 << quint32(0) << "an object names no sheet";
        QTest::newRow("a key that is not known") << 65 << quint32(0xffffff13) << "a key is not known";
        QTest::newRow("an object file that is not there") << 71 << quint32(0) << "an object names no object file";
        QTest::newRow("too many object files") << 36 << quint32(1u << 20) << "too many object files";
        QTest::newRow("too many event rows") << 75 << quint32(1u << 20) << "too many event rows";
    }

    void refusals()
    {
        QFETCH(int, at);
        QFETCH(quint32, value);
        QFETCH(QString, reason);
        LevelData level;
        level.size = {8, 8};
        level.pictures.push_back(corefixture::named('a', 1, 1));
        runtime::Steering steering;
        steering.keys[3] = runtime::Key::Hash;
        level.objects.push_back({.picture = 0, .sheet = -1, .steering = steering, .start = {1, 2}});
        QByteArray bytes = bytesOf(runtime::packLevel(level));
        QCOMPARE(bytes.size(), 79);
        QVERIFY(unpack(bytes).error.empty());
        littleEndian(bytes, at, value);
        const runtime::Unpacked unpacked = unpack(bytes);
        QCOMPARE(QString::fromStdString(unpacked.error), reason);
        QVERIFY(unpacked.level == LevelData());
    }

    // An object on a path: its steering flag at 60, the path's at 61, its speed at 62, its way
    // round at 66.
    void aWayRoundThatIsNotKnown()
    {
        LevelData level;
        level.size = {8, 8};
        level.pictures.push_back(corefixture::named('a', 1, 1));
        level.objects.push_back({.picture = 0, .path = runtime::PathData{.speed = 7, .points = {{1, 1}}}});
        QByteArray bytes = bytesOf(runtime::packLevel(level));
        QCOMPARE(bytes[61], char(1));
        QCOMPARE(bytes[62], char(7));
        bytes[66] = char(2);
        QCOMPARE(QString::fromStdString(unpack(bytes).error), QStringLiteral("a path's way round is not known"));
    }

    // One value of an event changed: the bytes are refused with the reason.
    void eventRefusals_data()
    {
        QTest::addColumn<int>("fromEnd"); // where the new value starts, counted back from the end
        QTest::addColumn<int>("size");    // 1 or 4 bytes
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a condition that is not known") << 63 << 1 << quint32(18) << "a condition is not known";
        QTest::newRow("touches an object file that is not there")
            << 62 << 4 << quint32(1) << "an event names no object file";
        QTest::newRow("touches no object file") << 62 << 4 << quint32(0xffffffff) << "an event names no object file";
        QTest::newRow("an object file where the condition names none")
            << 63 << 1 << quint32(0) << "an event names an object file it does not use";
        QTest::newRow("a key that is not known") << 58 << 1 << quint32(19) << "a key is not known";
        QTest::newRow("a relation that is not known") << 57 << 1 << quint32(6) << "a relation is not known";
        QTest::newRow("a value's name that is not known") << 56 << 1 << quint32(12) << "a value's name is not known";
        QTest::newRow("the second value's name") << 51 << 1 << quint32(0xfe) << "a value's name is not known";
        QTest::newRow("too many conditions") << 67 << 4 << quint32(1u << 20) << "too many conditions";
        QTest::newRow("too many actions") << 22 << 4 << quint32(1u << 20) << "too many actions";
        QTest::newRow("an action that is not known") << 18 << 1 << quint32(9) << "an action is not known";
        QTest::newRow("an action on the timer") << 17 << 1 << quint32(2) << "an action changes the timer";
        QTest::newRow("an action's value name") << 17 << 1 << quint32(12) << "a value's name is not known";
        QTest::newRow("destroys an object file that is not there")
            << 12 << 4 << quint32(1) << "an event names no object file";
        QTest::newRow("an object file where the action names none")
            << 18 << 1 << quint32(0) << "an event names an object file it does not use";
        QTest::newRow("an object's object file") << 75 << 4 << quint32(2) << "an object names no object file";
    }

    void eventRefusals()
    {
        QFETCH(int, fromEnd);
        QFETCH(int, size);
        QFETCH(quint32, value);
        QFETCH(QString, reason);
        QByteArray bytes = bytesOf(runtime::packLevel(levelWithARow()));
        QVERIFY(unpack(bytes).level == levelWithARow());
        const qsizetype at = bytes.size() - fromEnd;
        if (size == 1)
            bytes[at] = char(value);
        else
            littleEndian(bytes, at, value);
        const runtime::Unpacked unpacked = unpack(bytes);
        QCOMPARE(QString::fromStdString(unpacked.error), reason);
        QVERIFY(unpacked.level == LevelData());
    }

    // The fuzzer starts from the seeds: each must unpack, or it would start from refusals only,
    // and together they must carry object files and events.
    void fuzzSeedsUnpack()
    {
        const QDir seeds(QStringLiteral(BREVANTO_SOURCE_DIR "/fuzz/seeds/levelpack"));
        const QStringList files = seeds.entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        bool events = false;
        for (const QString &name : files) {
            QFile file(seeds.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const runtime::Unpacked unpacked = unpack(file.readAll());
            QVERIFY2(unpacked.error.empty(), qPrintable(name + QStringLiteral(": ") + QString::fromStdString(unpacked.error)));
            events = events || (!unpacked.level.events.empty() && !unpacked.level.kinds.empty());
        }
        QVERIFY(events);
    }

    // Stages that show the same pictures carry them once: a picture with the same size and
    // pixels is one, whichever stage and whichever place in its stage's list it had, and every
    // object, object file and sheet still shows what it showed.
    void aGameCarriesEachPictureOnce()
    {
        const LevelData first = richLevel();
        LevelData second;
        second.size = {100, 50};
        // Picture b of the first stage again, an a of another size, and a twice.
        second.pictures = {corefixture::named('b', 12, 4), corefixture::named('a', 5, 4), corefixture::named('a', 5, 3),
                           corefixture::named('a', 5, 3)};
        runtime::SheetData sheet;
        sheet.strip = 0;
        sheet.frameCount = 2;
        second.sheets.push_back(sheet);
        second.objects = {{.picture = 3, .sheet = 0}, {.picture = 1, .kind = 0}, {.picture = 2}};
        second.kinds = {{.picture = 1, .kind = 0}};
        const runtime::GameData game = runtime::gameOf({first, second});
        QCOMPARE(game.pictures.size(), size_t(4)); // a 5 x 3, b, the empty one, a 5 x 4
        QVERIFY(game.stages[0].pictures.empty() && game.stages[1].pictures.empty());
        for (const auto &[stage, original] : {std::pair{0, &first}, std::pair{1, static_cast<const LevelData *>(&second)}}) {
            const LevelData level = runtime::levelOf(game, std::size_t(stage));
            for (std::size_t i = 0; i < original->objects.size(); ++i)
                QVERIFY(level.pictures[std::size_t(level.objects[i].picture)]
                        == original->pictures[std::size_t(original->objects[i].picture)]);
            for (std::size_t i = 0; i < original->kinds.size(); ++i)
                QVERIFY(level.pictures[std::size_t(level.kinds[i].picture)]
                        == original->pictures[std::size_t(original->kinds[i].picture)]);
            for (std::size_t i = 0; i < original->sheets.size(); ++i)
                QVERIFY(level.pictures[std::size_t(level.sheets[i].strip)]
                        == original->pictures[std::size_t(original->sheets[i].strip)]);
        }

        const QByteArray bytes = bytesOf(runtime::packGame(game));
        const runtime::Image b = corefixture::named('b', 12, 4);
        const QByteArray bPixels(reinterpret_cast<const char *>(b.pixels.data()), qsizetype(b.pixels.size() * sizeof(runtime::Pixel)));
        QCOMPARE(bytes.count(bPixels), 1);
        std::vector<std::uint8_t> copy(bytes.cbegin(), bytes.cend());
        const runtime::UnpackedGame unpacked = runtime::unpackGame(copy.data(), copy.size());
        QCOMPARE(QString::fromStdString(unpacked.error), QString());
        QVERIFY(unpacked.game == game);
        // A level reads one stage only.
        QCOMPARE(QString::fromStdString(unpack(bytes).error),
                 QStringLiteral("the bytes hold a game of several stages, not one level"));
        QVERIFY(unpack(bytes).level == LevelData());
    }

    // The second stage's indices are checked against the game's pictures, and cut anywhere the
    // game is refused.
    void aGameRefused()
    {
        LevelData second;
        second.pictures = {corefixture::named('a', 1, 1)};
        second.objects = {{.picture = 0}};
        runtime::GameData game = runtime::gameOf({levelWithARow(), second});
        QCOMPARE(game.pictures.size(), size_t(1));
        QByteArray bytes = bytesOf(runtime::packGame(game));
        // The second stage's one object is its last but the object's kind and the row count.
        littleEndian(bytes, bytes.size() - 4 - 4 - 1 - 1 - 1 - 4 - 4 - 4 - 4, 1);
        std::vector<std::uint8_t> copy(bytes.cbegin(), bytes.cend());
        runtime::UnpackedGame unpacked = runtime::unpackGame(copy.data(), copy.size());
        QCOMPARE(QString::fromStdString(unpacked.error), QStringLiteral("an object names no picture"));
        QVERIFY(unpacked.game == runtime::GameData());
        const QByteArray whole = bytesOf(runtime::packGame(game));
        for (qsizetype size = 0; size < whole.size(); ++size) {
            std::vector<std::uint8_t> cut(whole.cbegin(), whole.cbegin() + size);
            QVERIFY2(!runtime::unpackGame(cut.data(), cut.size()).error.empty(), qPrintable(QString::number(size)));
        }
    }

    void bytesAfterTheEnd()
    {
        const QByteArray bytes = bytesOf(runtime::packLevel(richLevel())) + '\0';
        QCOMPARE(QString::fromStdString(unpack(bytes).error), QStringLiteral("the level data goes on after its end"));
    }
};

QTEST_APPLESS_MAIN(PackTest)
#include "test_pack.moc"

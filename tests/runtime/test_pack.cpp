// A level packed for a web page and read back by the same core: every value comes back, and bytes
// that are cut short, name what is not there or hold too much are refused without a level and
// without reading past their end.
#include "corefixture.h"
#include "runtime/pack.h"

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
    level.objects.push_back({.picture = 1, .sheet = -1, .path = path, .start = {5, 5}, .transparent = 0});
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
        // at 0, the size at 4 and 8, the picture count at 12, its width and height at 16 and 20,
        // its pixel at 24, the sheet count at 28, the object count at 32, then the object: its
        // picture at 36, its sheet at 40, its place at 44 and 48, steering at 52, its speed at 53
        // and its four keys at 57 to 60, no path at 61 and no transparent colour at 62.
        QTest::newRow("another start") << 0 << quint32(0x4c565243) << "the bytes hold no level";
        QTest::newRow("a negative width") << 4 << quint32(0xffffffff) << "the level's size is out of range";
        QTest::newRow("too many pictures") << 12 << quint32(1u << 20) << "too many pictures";
        QTest::newRow("a picture too wide") << 16 << quint32(1u << 20) << "a picture is too large";
        QTest::newRow("an object's picture that is not there") << 36 << quint32(1) << "an object names no picture";
        QTest::newRow("an object's picture below 0") << 36 << quint32(0xffffffff) << "an object names no picture";
        QTest::newRow("an object's sheet that is not there") << 40 << quint32(0) << "an object names no sheet";
        QTest::newRow("a key that is not known") << 57 << quint32(0xffffff13) << "a key is not known";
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
        QCOMPARE(bytes.size(), 63);
        QVERIFY(unpack(bytes).error.empty());
        littleEndian(bytes, at, value);
        const runtime::Unpacked unpacked = unpack(bytes);
        QCOMPARE(QString::fromStdString(unpacked.error), reason);
        QVERIFY(unpacked.level == LevelData());
    }

    // An object on a path: its steering flag at 52, the path's at 53, its speed at 54, its way
    // round at 58.
    void aWayRoundThatIsNotKnown()
    {
        LevelData level;
        level.size = {8, 8};
        level.pictures.push_back(corefixture::named('a', 1, 1));
        level.objects.push_back({.picture = 0, .path = runtime::PathData{.speed = 7, .points = {{1, 1}}}});
        QByteArray bytes = bytesOf(runtime::packLevel(level));
        QCOMPARE(bytes[53], char(1));
        QCOMPARE(bytes[54], char(7));
        bytes[58] = char(2);
        QCOMPARE(QString::fromStdString(unpack(bytes).error), QStringLiteral("a path's way round is not known"));
    }

    void bytesAfterTheEnd()
    {
        const QByteArray bytes = bytesOf(runtime::packLevel(richLevel())) + '\0';
        QCOMPARE(QString::fromStdString(unpack(bytes).error), QStringLiteral("the level data goes on after its end"));
    }
};

QTEST_APPLESS_MAIN(PackTest)
#include "test_pack.moc"

// The object's tileset judged by Tiled's own command-line tools: `tiled --export-tileset` must
// read every tileset we write and describe its tiles, properties and animations as we mean them,
// and `tmxrasterizer --advance-animations` must draw each sequence tile of a map with the frame
// its sequence shows at that time. The tools must print no warning on the way.
#include "active/model/creatorstate.h"
#include "active/model/spritetileset.h"
#include "graphics/canvas.h"
#include "support/testsupport.h"
#include "support/toolenvironment.h"
#include "workspace/paths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <optional>

#include <algorithm>
#include <memory>

namespace {

const QString heroName = QStringLiteral("ohrana");

const QStringList directionNames{QStringLiteral("right"), QStringLiteral("up"), QStringLiteral("left"),
                                 QStringLiteral("down")};
const QStringList kindNames{QStringLiteral("rest"), QStringLiteral("movement"), QStringLiteral("attack"),
                            QStringLiteral("destruction")};

// One sequence of a row: the entries of its slots, and the frames Tiled must play for it.
struct Sequence {
    int direction;
    int kind;
    QStringList entries;
    QList<int> frames;
};

// An object as the creator holds it when it is created, and what its tileset must say.
struct Sheet {
    QSize strip;
    int frameCount;
    int mainFrame;
    int speed;
    QSize frame;  // the tile size
    int duration; // of every animation frame, in ms
    QList<Sequence> sequences;
};

QStringList texts(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *text : list)
        result << QString::fromUtf8(text);
    return result;
}

// Frame `frame` of a strip cut into frames `size` large, white where it reaches past the strip.
QImage frameOf(const QImage &strip, QSize size, int frame)
{
    QImage picture = gfx::whitePicture(size.width(), size.height());
    gfx::Canvas(picture).Draw(-(frame - 1) * size.width(), 0, strip);
    return picture;
}

// The sequence tiles' order: direction by direction, kind by kind.
int sequenceIndex(int direction, int kind)
{
    return (direction - 1) * 4 + (kind - 1);
}

// One line per listed tile, for comparing a whole tileset's tiles at once.
QString describeTile(qint64 id, const QString &type, const QStringList &properties, const QStringList &frames)
{
    return QStringLiteral("tile %1 \"%2\" [%3] frames %4")
        .arg(id)
        .arg(type, properties.join(QStringLiteral(", ")), frames.join(QLatin1Char(' ')));
}

QStringList expectedTiles(const Sheet &sheet)
{
    QStringList lines;
    QList<Sequence> sequences = sheet.sequences;
    std::sort(sequences.begin(), sequences.end(), [](const Sequence &a, const Sequence &b) {
        return sequenceIndex(a.direction, a.kind) < sequenceIndex(b.direction, b.kind);
    });
    for (const Sequence &sequence : sequences) {
        if (sequence.frames.isEmpty())
            continue;
        const QString direction = directionNames[sequence.direction - 1];
        const QString kind = kindNames[sequence.kind - 1];
        QStringList frames;
        for (int frame : sequence.frames)
            frames << QStringLiteral("%1/%2ms").arg(frame - 1).arg(sheet.duration);
        lines << describeTile(sheet.frameCount + sequenceIndex(sequence.direction, sequence.kind),
                              direction + QLatin1Char('.') + kind,
                              {QStringLiteral("direction: string = ") + direction, QStringLiteral("kind: string = ") + kind},
                              frames);
    }
    return lines;
}

QStringList exportedTiles(const QJsonObject &tileset)
{
    QStringList lines;
    for (const QJsonValue &value : tileset.value(QStringLiteral("tiles")).toArray()) {
        const QJsonObject tile = value.toObject();
        QStringList properties;
        for (const QJsonValue &p : tile.value(QStringLiteral("properties")).toArray())
            properties << QStringLiteral("%1: %2 = %3")
                              .arg(p[QStringLiteral("name")].toString(), p[QStringLiteral("type")].toString(),
                                   p[QStringLiteral("value")].toVariant().toString());
        QStringList frames;
        for (const QJsonValue &f : tile.value(QStringLiteral("animation")).toArray())
            frames << QStringLiteral("%1/%2ms").arg(f[QStringLiteral("tileid")].toInteger()).arg(f[QStringLiteral("duration")].toInteger());
        lines << describeTile(tile.value(QStringLiteral("id")).toInteger(), tile.value(QStringLiteral("type")).toString(),
                              properties, frames);
    }
    return lines;
}

// A one-row map with one cell for each sequence tile, in the sequence tiles' order, using the
// tileset file as an external tileset.
QByteArray sequenceMap(const Sheet &sheet, const QString &tilesetSource)
{
    QStringList gids;
    for (int i = 0; i < 16; ++i)
        gids << QString::number(1 + sheet.frameCount + i);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"16\" "
                          "height=\"1\" tilewidth=\"%1\" tileheight=\"%2\" infinite=\"0\" nextlayerid=\"2\" "
                          "nextobjectid=\"1\">\n"
                          " <tileset firstgid=\"1\" source=\"%3\"/>\n"
                          " <layer id=\"1\" name=\"sequences\" width=\"16\" height=\"1\">\n"
                          "  <data encoding=\"csv\">\n%4\n</data>\n"
                          " </layer>\n"
                          "</map>\n")
        .arg(sheet.frame.width())
        .arg(sheet.frame.height())
        .arg(tilesetSource, gids.join(QLatin1Char(',')))
        .toUtf8();
}

// What that map shows `time` ms after the animations started: each sequence's frame at that
// time, white for a sequence that plays nothing.
QImage mapAt(const Sheet &sheet, const QImage &strip, qint64 time)
{
    QImage picture = gfx::whitePicture(16 * sheet.frame.width(), sheet.frame.height());
    gfx::Canvas canvas(picture);
    for (const Sequence &sequence : sheet.sequences) {
        if (sequence.frames.isEmpty())
            continue;
        const int frame = sequence.frames[(time / sheet.duration) % sequence.frames.size()];
        canvas.Draw(sequenceIndex(sequence.direction, sequence.kind) * sheet.frame.width(), 0,
                    frameOf(strip, sheet.frame, frame));
    }
    return picture;
}

QString pixelDifferences(const QImage &expected, const QImage &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("sizes differ: expected %1 x %2, drawn %3 x %4")
            .arg(expected.width())
            .arg(expected.height())
            .arg(actual.width())
            .arg(actual.height());
    int count = 0;
    QStringList samples;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((expected.pixel(x, y) & 0xffffff) != (actual.pixel(x, y) & 0xffffff)) {
                if (++count <= 5)
                    samples << QStringLiteral("(%1, %2): #%3 drawn #%4")
                                   .arg(x)
                                   .arg(y)
                                   .arg(expected.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                                   .arg(actual.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'));
            }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ; %2").arg(count).arg(samples.join(QStringLiteral("; ")));
}

// Every sequence full: six frames each, a different order for every sequence.
QList<Sequence> allSixteenFull()
{
    QList<Sequence> sequences;
    for (int direction = 1; direction <= 4; ++direction)
        for (int kind = 1; kind <= 4; ++kind) {
            Sequence sequence{direction, kind, {}, {}};
            for (int slot = 0; slot < 6; ++slot) {
                const int frame = (slot * (kind % 2 ? 1 : 5) + direction + kind) % 6 + 1;
                sequence.entries << QString::number(frame);
                sequence.frames << frame;
            }
            sequences << sequence;
        }
    return sequences;
}

} // namespace

Q_DECLARE_METATYPE(Sheet)

class ActiveTiledTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ToolEnvironment> m_tools;
    QString m_tiled;
    QString m_rasterizer;
    std::unique_ptr<testsupport::TempWorkspace> m_work;

    // Writes the row's object's tileset through the creator's state and returns the strip.
    QImage writeTileset(const Sheet &sheet, std::optional<QRgb> transparent = std::nullopt)
    {
        active::State &s = active::state();
        active::startUp(s);
        for (const Sequence &sequence : sheet.sequences)
            for (int slot = 1; slot <= sequence.entries.size(); ++slot)
                active::entry(s, slot, active::Direction(sequence.direction - 1), sequence.kind) = sequence.entries[slot - 1];
        QImage strip = testsupport::patternPicture(sheet.strip.width(), sheet.strip.height());
        // The colour left out, at the strip's top-left as the creator takes it, and inside a frame.
        if (transparent) {
            strip.setPixel(0, 0, *transparent);
            strip.setPixel(sheet.frame.width() + 1, 1, *transparent);
        }
        s.strip = strip;
        active::writeSpriteTileset(heroName, s, strip, sheet.frameCount, sheet.mainFrame, sheet.speed, transparent);
        return strip;
    }

    QString objects(const QString &file) const { return m_work->objects() + QLatin1Char('/') + file; }

private slots:
    void initTestCase()
    {
        m_tools = std::make_unique<testsupport::ToolEnvironment>();
        QVERIFY2(m_tools->problem().isEmpty(), qPrintable(m_tools->problem()));
        m_tiled = m_tools->tiled();
        m_rasterizer = m_tools->rasterizer();
    }

    void init()
    {
        active::resetState();
        m_work = std::make_unique<testsupport::TempWorkspace>();
        ws::setWorkingDirectoryAccessor([dir = m_work->path()] { return dir; });
    }

    void cleanup()
    {
        ws::setWorkingDirectoryAccessor(nullptr);
        m_work.reset();
    }

    void tilesets_data()
    {
        QTest::addColumn<Sheet>("sheet");
        QTest::newRow("1 frame") << Sheet{QSize(12, 8), 1, 1, 5, QSize(12, 8), 200,
                                          {{1, 1, texts({"1"}), {1}}, {4, 4, texts({"1", "0", "1"}), {1, 1}}}};
        QTest::newRow("16 frames") << Sheet{QSize(160, 20), 16, 5, 10, QSize(10, 20), 100,
                                            {{1, 1, texts({"1", "2", "3", "4"}), {1, 2, 3, 4}},
                                             {2, 3, texts({"0", "3"}), {3}},
                                             {3, 2, texts({"16", "9", "0", "0", "0", "5"}), {16, 9, 5}}}};
        // 46 / 4 = 11.5 rounds to 12: frame 4 reaches two columns past the strip, drawn white.
        QTest::newRow("width not a multiple of the count")
            << Sheet{QSize(46, 9), 4, 2, 3, QSize(12, 9), 333,
                     {{1, 2, texts({"4", "1"}), {4, 1}}, {2, 1, texts({"2", "3", "4"}), {2, 3, 4}}}};
        QTest::newRow("every sequence empty") << Sheet{QSize(80, 10), 8, 5, 0, QSize(10, 10), 100, {}};
        // Faster than 60 frames per second plays at 60: 16.7 ms rounds to 17.
        QTest::newRow("all 16 sequences full") << Sheet{QSize(60, 15), 6, 6, 100, QSize(10, 15), 17, allSixteenFull()};
        QTest::newRow("entries beyond the frame count")
            << Sheet{QSize(40, 10), 4, 9, 8, QSize(10, 10), 125,
                     {{1, 1, texts({"5", "0", "2", "-1", "abc", "4"}), {2, 4}},
                      {3, 3, texts({"9", "17"}), {}},
                      {4, 1, texts({"4"}), {4}}}};
        QTest::newRow("speed 0: Tiled still animates") << Sheet{QSize(30, 6), 3, 1, 0, QSize(10, 6), 100,
                                                                {{2, 4, texts({"3", "2"}), {3, 2}}}};
    }

    // Tiled reads each tileset and gives back our tile size, columns, picture, properties, and
    // for each sequence that plays something a tile of its type with its frames and durations.
    void tiledReadsTheTileset_data() { tilesets_data(); }
    void tiledReadsTheTileset()
    {
        QFETCH(Sheet, sheet);
        writeTileset(sheet);
        const QString json = m_work->file(QStringLiteral("export/ohrana.json"));
        QVERIFY(QDir().mkpath(QFileInfo(json).absolutePath()));
        const QString failure = m_tools->run(
            m_tiled, {QStringLiteral("--export-tileset"), QStringLiteral("json"), objects(QStringLiteral("ohrana.tsx")), json});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QJsonParseError error;
        const QJsonObject tileset = QJsonDocument::fromJson(testsupport::readFile(json), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const int columns = sheet.frameCount + 16;
        QCOMPARE(tileset.value(QStringLiteral("name")).toString(), heroName);
        QCOMPARE(tileset.value(QStringLiteral("tilewidth")).toInt(), sheet.frame.width());
        QCOMPARE(tileset.value(QStringLiteral("tileheight")).toInt(), sheet.frame.height());
        QCOMPARE(tileset.value(QStringLiteral("columns")).toInt(), columns);
        QCOMPARE(tileset.value(QStringLiteral("tilecount")).toInt(), columns);
        QCOMPARE(tileset.value(QStringLiteral("image")).toString(), QStringLiteral("../objects/ohrana-frames.png"));
        QCOMPARE(tileset.value(QStringLiteral("imagewidth")).toInt(), columns * sheet.frame.width());
        QCOMPARE(tileset.value(QStringLiteral("imageheight")).toInt(), sheet.frame.height());
        const QJsonArray properties = tileset.value(QStringLiteral("properties")).toArray();
        QCOMPARE(properties.size(), 2);
        QCOMPARE(properties[0].toObject(), (QJsonObject{{QStringLiteral("name"), QStringLiteral("frameCount")},
                                                        {QStringLiteral("type"), QStringLiteral("int")},
                                                        {QStringLiteral("value"), sheet.frameCount}}));
        QCOMPARE(properties[1].toObject(), (QJsonObject{{QStringLiteral("name"), QStringLiteral("mainFrame")},
                                                        {QStringLiteral("type"), QStringLiteral("int")},
                                                        {QStringLiteral("value"), sheet.mainFrame}}));
        QCOMPARE(exportedTiles(tileset), expectedTiles(sheet));
    }

    // A sprite's transparent colour is its tileset picture's: Tiled reads it back, and
    // tmxrasterizer leaves exactly those pixels undrawn.
    void tiledLeavesOutTheTransparentColour()
    {
        const Sheet sheet{QSize(30, 6), 3, 1, 5, QSize(10, 6), 200, {{1, 1, texts({"2"}), {2}}}};
        const QRgb magenta = qRgb(255, 0, 255);
        const QImage strip = writeTileset(sheet, magenta);
        QVERIFY(testsupport::readFile(objects(QStringLiteral("ohrana.tsx"))).contains(" trans=\"ff00ff\""));
        const QString json = m_work->file(QStringLiteral("export/ohrana.json"));
        QVERIFY(QDir().mkpath(QFileInfo(json).absolutePath()));
        QString failure = m_tools->run(
            m_tiled, {QStringLiteral("--export-tileset"), QStringLiteral("json"), objects(QStringLiteral("ohrana.tsx")), json});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QJsonObject tileset = QJsonDocument::fromJson(testsupport::readFile(json)).object();
        QCOMPARE(tileset.value(QStringLiteral("transparentcolor")).toString(), QStringLiteral("#ff00ff"));

        const QString map = m_work->file(QStringLiteral("maps/sequences.tmx"));
        QVERIFY(QDir().mkpath(QFileInfo(map).absolutePath()));
        QVERIFY(testsupport::writeFile(map, sequenceMap(sheet, QStringLiteral("../objects/ohrana.tsx"))));
        const QString png = m_work->file(QStringLiteral("drawn.png"));
        failure = m_tools->run(m_rasterizer, {map, png});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QImage drawn;
        QVERIFY(drawn.load(png, "PNG"));
        drawn = drawn.convertToFormat(QImage::Format_ARGB32);
        // The first sequence tile shows frame 2: its pixel (1, 1) is the colour, the rest is not.
        for (int y = 0; y < sheet.frame.height(); ++y)
            for (int x = 0; x < sheet.frame.width(); ++x) {
                const bool leftOut = (strip.pixel(sheet.frame.width() + x, y) & 0xffffff) == (magenta & 0xffffff);
                QCOMPARE(qAlpha(drawn.pixel(x, y)) == 0, leftOut);
            }
        QCOMPARE(qAlpha(drawn.pixel(1, 1)), 0);

        // Without a colour the tileset names none.
        writeTileset(sheet);
        QVERIFY(!testsupport::readFile(objects(QStringLiteral("ohrana.tsx"))).contains("trans="));
    }

    // tmxrasterizer draws each sequence tile, animations advanced by a time in the middle of a
    // frame, with the frame its sequence shows then; through every frame and round again.
    void rasterizerPlaysTheSequences_data() { tilesets_data(); }
    void rasterizerPlaysTheSequences()
    {
        QFETCH(Sheet, sheet);
        const QImage strip = writeTileset(sheet);
        const QString map = m_work->file(QStringLiteral("maps/sequences.tmx"));
        QVERIFY(QDir().mkpath(QFileInfo(map).absolutePath()));
        QVERIFY(testsupport::writeFile(map, sequenceMap(sheet, QStringLiteral("../objects/ohrana.tsx"))));
        for (int step = 0; step <= 6; ++step) {
            const qint64 time = qint64(step) * sheet.duration + sheet.duration / 2;
            const QString png = m_work->file(QStringLiteral("drawn %1.png").arg(time));
            const QString failure = m_tools->run(
                m_rasterizer, {QStringLiteral("--advance-animations"), QString::number(time), map, png});
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QImage drawn;
            QVERIFY2(drawn.load(png, "PNG"), "tmxrasterizer's picture cannot be read");
            const QString differences = pixelDifferences(mapAt(sheet, strip, time), drawn.convertToFormat(QImage::Format_ARGB32));
            QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("at %1 ms: %2").arg(time).arg(differences)));
        }
    }
};

QTEST_MAIN(ActiveTiledTest)
#include "test_tiled.moc"

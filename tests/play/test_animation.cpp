// An active object's animations as play reads them: each sequence's frames from the object file,
// each frame's duration from the object's tileset, and those durations in the game.
#include "mapfiles/mapmodel.h"
#include "play/data/levelload.h"
#include "play/data/sheetdata.h"
#include "playfixture.h"
#include "runtime/world.h"
#include "support/testsupport.h"
#include "workspace/activeobjectfile.h"

#include <QTest>

using runtime::AnimationKind;
using runtime::Direction;

// Lets a list of TilesetSequence be a QTest data column.
Q_DECLARE_METATYPE(playfixture::TilesetSequence)

namespace {

// Turns the core's std::vector into a QList so it compares with the expected QList values.
QList<int> listOf(const std::vector<int> &values)
{
    return {values.cbegin(), values.cend()};
}

} // namespace

class AnimationTest : public QObject {
    Q_OBJECT

private slots:
    // The names the tileset gives the sixteen sequences, direction outermost.
    void sequenceNames()
    {
        // Directions outer and kinds inner, in the order of runtime::directions and
        // runtime::animationKinds; the expected list fixes both orders.
        QStringList names;
        for (Direction d : runtime::directions)
            for (AnimationKind k : runtime::animationKinds)
                names << play::sequenceName(d, k);
        QCOMPARE(names, (QStringList{
                            QStringLiteral("right.rest"), QStringLiteral("right.movement"),
                            QStringLiteral("right.attack"), QStringLiteral("right.destruction"),
                            QStringLiteral("up.rest"), QStringLiteral("up.movement"), QStringLiteral("up.attack"),
                            QStringLiteral("up.destruction"), QStringLiteral("left.rest"),
                            QStringLiteral("left.movement"), QStringLiteral("left.attack"),
                            QStringLiteral("left.destruction"), QStringLiteral("down.rest"),
                            QStringLiteral("down.movement"), QStringLiteral("down.attack"),
                            QStringLiteral("down.destruction"),
                        }));
    }

    // Each sequence plays the frames its entries give in slot order, those the strip holds; the
    // sheet names its strip among the level's pictures and has the object's frame count.
    void sequencesFromTheObjectFile()
    {
        testsupport::TempWorkspace work;
        playfixture::Entries entries;
        // Slots are set with gaps, 1 and 3, 2 and 6: the expected frames show the gaps closed and
        // slot order kept, so right.rest plays 2 then 1. Up's frame 9 lies beyond the four-frame
        // strip and is dropped, and left.attack keeps frame 4 twice.
        entries.set(1, Direction::Right, AnimationKind::Rest, 2).set(3, Direction::Right, AnimationKind::Rest, 1);
        entries.set(2, Direction::Up, AnimationKind::Movement, 3).set(6, Direction::Up, AnimationKind::Movement, 9);
        entries.set(1, Direction::Left, AnimationKind::Attack, 4).set(2, Direction::Left, AnimationKind::Attack, 4);
        entries.set(6, Direction::Down, AnimationKind::Destruction, 1);
        const level::Placement p = playfixture::active(work.objects(), QStringLiteral("hero"), 4, entries,
                                                       playfixture::strip(4, {5, 5}), {});
        // The 7 passed here comes back as sheet.strip.
        const runtime::SheetData sheet = play::sheetData(ws::readActiveObjectFile(p.objectFile), 7, nullptr);
        QCOMPARE(sheet.strip, 7);
        QCOMPARE(sheet.frameCount, 4);
        // Sequences not listed get an empty list from value(), which is what the twelve untouched
        // sequences must play.
        const QMap<QString, QList<int>> played{
            {QStringLiteral("right.rest"), {2, 1}},
            {QStringLiteral("up.movement"), {3}},
            {QStringLiteral("left.attack"), {4, 4}},
            {QStringLiteral("down.destruction"), {1}},
        };
        for (Direction d : runtime::directions)
            for (AnimationKind k : runtime::animationKinds) {
                const QString name = play::sequenceName(d, k);
                const runtime::SequenceData &sequence = sheet.sequence(d, k);
                QVERIFY2(listOf(sequence.frames) == played.value(name), qPrintable(name));
                // No tileset: every frame shows for the core's default.
                QVERIFY2(listOf(sequence.durations) == QList<int>(sequence.frames.size(), 0), qPrintable(name));
            }
    }

    // The durations of right.rest, which plays frames 1 and 2, as the object's tileset gives them.
    void durationsFromTheTileset_data()
    {
        QTest::addColumn<bool>("hasTileset");
        QTest::addColumn<QList<playfixture::TilesetSequence>>("sequences");
        QTest::addColumn<QList<int>>("durations"); // 0: the core's default
        using Sequences = QList<playfixture::TilesetSequence>;
        const QString rest = QStringLiteral("right.rest");
        // right.rest plays frames 1 and 2, so each expectation holds two durations: missing ones
        // become 0, extra ones are dropped, another sequence's or an unmatched type's are not
        // used, and of two tiles with one type the later wins.
        QTest::newRow("no tileset") << false << Sequences() << QList<int>{0, 0};
        QTest::newRow("50 and 200 ms") << true << Sequences{{rest, {50, 200}}} << QList<int>{50, 200};
        QTest::newRow("fewer durations than frames: the default for the rest")
            << true << Sequences{{rest, {200}}} << QList<int>{200, 0};
        QTest::newRow("more durations than frames") << true << Sequences{{rest, {50, 60, 70}}} << QList<int>{50, 60};
        QTest::newRow("only another sequence's durations")
            << true << Sequences{{QStringLiteral("right.movement"), {999, 999}}} << QList<int>{0, 0};
        QTest::newRow("each sequence its own durations")
            << true
            << Sequences{{QStringLiteral("up.rest"), {1, 1}}, {rest, {30, 40}}, {QStringLiteral("left.rest"), {7, 7}}}
            << QList<int>{30, 40};
        QTest::newRow("a type that names no sequence") << true << Sequences{{QStringLiteral("rest"), {30, 40}}}
                                                       << QList<int>{0, 0};
        QTest::newRow("of two tiles of one type, the last")
            << true << Sequences{{rest, {10, 10}}, {rest, {30, 40}}} << QList<int>{30, 40};
    }

    void durationsFromTheTileset()
    {
        QFETCH(bool, hasTileset);
        QFETCH(QList<playfixture::TilesetSequence>, sequences);
        QFETCH(QList<int>, durations);
        testsupport::TempWorkspace work;
        const QSize size(8, 8);
        playfixture::Entries entries;
        // The object and its tileset are both named hero; the no-tileset row differs from the
        // others only by not writing hero.tsx.
        entries.set(1, Direction::Right, AnimationKind::Rest, 1).set(2, Direction::Right, AnimationKind::Rest, 2);
        const level::Placement p =
            playfixture::active(work.objects(), QStringLiteral("hero"), 2, entries, playfixture::strip(2, size), {});
        if (hasTileset)
            playfixture::writeTileset(work.objects(), QStringLiteral("hero"), 2, size, sequences);
        // One placement of one active object gives one sheet.
        const runtime::LevelData level = play::readLevelData({p});
        QCOMPARE(level.sheets.size(), size_t(1));
        const runtime::SequenceData &rest = level.sheets[0].sequence(Direction::Right, AnimationKind::Rest);
        QCOMPARE(listOf(rest.frames), (QList<int>{1, 2}));
        QCOMPARE(listOf(rest.durations), durations);
    }

    // The tileset's durations reach the game: 50 ms is 3 steps, 200 ms 12.
    void tilesetDurationsPlay()
    {
        testsupport::TempWorkspace work;
        const QSize size(8, 8);
        playfixture::Entries entries;
        entries.set(1, Direction::Right, AnimationKind::Rest, 1).set(2, Direction::Right, AnimationKind::Rest, 2);
        const level::Placement p =
            playfixture::active(work.objects(), QStringLiteral("hero"), 2, entries, playfixture::strip(2, size), {});
        // With no keys held the hero plays right.rest; the right.movement tile comes first so its
        // 999 ms would show if the wrong sequence's durations were used.
        playfixture::writeTileset(work.objects(), QStringLiteral("hero"), 2, size,
                                  {{QStringLiteral("right.movement"), {999, 999}},
                                   {QStringLiteral("right.rest"), {50, 200}}});
        runtime::World world(play::readLevelData({p}));
        QList<int> changed;
        // The frame before any step, so a change at step 1 would be caught.
        int shown = world.actors()[0].animation.frame();
        for (int step = 1; step <= 60; ++step) {
            world.step(runtime::HeldKeys());
            if (world.actors()[0].animation.frame() != shown)
                changed << step;
            shown = world.actors()[0].animation.frame();
        }
        // 50 ms is 3 steps of about 16.7 ms and 200 ms is 12, so the frame changes at step 3,
        // again 12 steps later at 15, and the 15-step cycle repeats: 18, 30, 33, 45, 48, 60.
        QCOMPARE(changed, (QList<int>{3, 15, 18, 30, 33, 45, 48, 60}));
    }
};

QTEST_GUILESS_MAIN(AnimationTest)
#include "test_animation.moc"

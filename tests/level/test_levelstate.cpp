/*
 * Tests the level editor's state helpers: picking a palette entry from thumbnail rectangles and a
 * pointer position, hitting placed objects, the palette's capacity, the keypad's key codes, the
 * movement tooltip, and how a press, pointer following and a pending placement read and change the
 * editor state. pressAt, followPointer and pendingPlacement all work on the one EditorState that
 * editorState() returns, so init resets it before each test function. The helpers build thumbnail
 * rectangles through thumbnailRect and placements whose sizes are set by hand.
 */
#include "level/model/leveldocument.h"
#include "level/model/movement.h"
#include "level/model/levelstate.h"
#include "level/model/phonekeys.h"
#include "runtime/keys.h"
#include "level/model/palette.h"
#include "level/model/placement.h"
#include "graphics/error.h"

#include <QTest>

#include <set>

using namespace level;

namespace {
// Entries are numbered from 1, so index i - 1 of the list holds entry i's rectangle; a count of 0
// gives an empty list.
QList<QRect> thumbnails(int count)
{
    QList<QRect> rects;
    for (int i = 1; i <= count; ++i)
        rects.append(thumbnailRect(i));
    return rects;
}

// The path is built from the position so that placements at different spots get different paths;
// width and height are filled in directly, as if the picture had already been opened and sized.
Placement placed(int x, int y, int width, int height)
{
    Placement p;
    p.picturePath = QStringLiteral("/w/objects/p%1_%2.bmp").arg(x).arg(y);
    p.x = x;
    p.y = y;
    p.width = width;
    p.height = height;
    return p;
}
} // namespace

class TestLevelState : public QObject {
    Q_OBJECT

private slots:
    // Without this reset a selection, a last position or a pending placement left by one test
    // would change the outcome of the next.
    void init() { resetEditorState(); }

    // A result of 0 means no entry; "entry 13 partly on the panel" shows that with 20 entries an
    // entry is still picked from whatever part of it the position reaches.
    void pickEntry_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QPoint>("lastPos");
        QTest::addColumn<int>("picked");
        QTest::newRow("start position picks entry 1") << 3 << QPoint(0, 0) << 1;
        QTest::newRow("Y 44 still entry 1") << 3 << QPoint(10, 44) << 1;
        QTest::newRow("Y 45 is the gap") << 3 << QPoint(10, 45) << 0;
        QTest::newRow("Y 46 is entry 2") << 3 << QPoint(10, 46) << 2;
        QTest::newRow("X -4 inside the margin") << 3 << QPoint(-4, 10) << 1;
        QTest::newRow("X -5 outside") << 3 << QPoint(-5, 10) << 0;
        QTest::newRow("X 42 inside the margin") << 3 << QPoint(42, 10) << 1;
        QTest::newRow("X 43 outside") << 3 << QPoint(43, 10) << 0;
        QTest::newRow("Y -4 inside entry 1's margin") << 3 << QPoint(10, -4) << 1;
        QTest::newRow("Y -5 outside") << 3 << QPoint(10, -5) << 0;
        QTest::newRow("below the last entry") << 3 << QPoint(10, 145) << 0;
        QTest::newRow("entry 13 partly on the panel") << 20 << QPoint(10, 605) << 13;
        QTest::newRow("no entries") << 0 << QPoint(0, 0) << 0;
    }
    void pickEntry()
    {
        QFETCH(int, count);
        QFETCH(QPoint, lastPos);
        QFETCH(int, picked);
        QCOMPARE(level::pickEntry(thumbnails(count), lastPos), picked);
    }

    // Overlapping margins: the highest-numbered match wins; an entry without a thumbnail
    // cannot be picked at all.
    void pickEntryOverlapAndMissingThumbnail()
    {
        // The two rectangles share rows 38 and 39, so the point at Y 39 lies in both and the
        // higher number, 2, is returned.
        QList<QRect> rects = {QRect(0, 0, 38, 40), QRect(0, 38, 38, 40)};
        QCOMPARE(level::pickEntry(rects, QPoint(10, 39)), 2);
        // An empty QRect marks a missing thumbnail: Y 60 then picks nothing, and Y 39 falls back
        // to entry 1.
        rects[1] = QRect();
        QCOMPARE(level::pickEntry(rects, QPoint(10, 60)), 0);
        QCOMPARE(level::pickEntry(rects, QPoint(10, 39)), 1);
    }

    void paletteRefusesTheTwentyFirstEntry()
    {
        Palette palette;
        // Exactly paletteCapacity adds succeed; the next must throw gfx::Error and leave the
        // count, the kinds and the paths as they were, so a refused add leaves nothing half-added.
        for (int i = 1; i <= paletteCapacity; ++i)
            palette.add(QStringLiteral("/w/objects/o%1.bmp").arg(i), QStringLiteral("fon"));
        QVERIFY_THROWS_EXCEPTION(gfx::Error, palette.add(QStringLiteral("/w/objects/extra.bmp"), QStringLiteral("active")));
        QCOMPARE(palette.count(), paletteCapacity);
        QCOMPARE(palette.kinds.size(), paletteCapacity);
        QVERIFY(!palette.picturePaths.contains(QStringLiteral("/w/objects/extra.bmp")));
    }

    // The border is excluded: a pixel on the left or top edge, or at left + width or top + height,
    // misses, so only 11 to 29 hit the first object on each axis.
    void hitPlacement_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("hit");
        // One object at 10, 10 of 20 x 20 and a later one at 25, 25 of 10 x 10.
        QTest::newRow("first inner pixel") << QPoint(11, 11) << 1;
        QTest::newRow("last inner pixel of the first only") << QPoint(29, 24) << 1;
        QTest::newRow("left edge column") << QPoint(10, 15) << 0;
        QTest::newRow("top edge row") << QPoint(15, 10) << 0;
        QTest::newRow("right edge column") << QPoint(30, 15) << 0;
        QTest::newRow("bottom edge row") << QPoint(15, 30) << 0;
        QTest::newRow("overlap: the later object wins") << QPoint(28, 28) << 2;
        QTest::newRow("second object beyond the first") << QPoint(32, 32) << 2;
        QTest::newRow("on the second's edge, inside the first") << QPoint(25, 28) << 1;
    }
    void hitPlacement()
    {
        QFETCH(QPoint, press);
        QFETCH(int, hit);
        const QList<Placement> placements = {placed(10, 10, 20, 20), placed(25, 25, 10, 10)};
        QCOMPARE(level::hitPlacement(placements, press), hit);
    }

    // The keypad's buttons stand for the game's keys: each of the nineteen once.
    void keypadButtonsCoverEveryKeyOnce()
    {
        std::set<runtime::Key> keys;
        // Each code must map to a runtime key whose code maps back to the same text and must pass
        // isKeyCode; the set then shows, by its size against runtime::keyCount, that no key is
        // missing or repeated.
        for (const PhoneKey &key : phoneKeys()) {
            const std::optional<runtime::Key> pressed = runtime::keyForCode(key.code);
            QVERIFY2(pressed, key.code);
            QCOMPARE(runtime::codeOf(*pressed), std::string_view(key.code));
            QVERIFY(isKeyCode(QLatin1String(key.code)));
            keys.insert(*pressed);
        }
        QCOMPARE(int(keys.size()), runtime::keyCount);
        // The upper-case "VL" is refused, as is an empty string.
        QVERIFY(!isKeyCode(QStringLiteral("VL")));
        QVERIFY(!isKeyCode(QString()));
    }

    void movementSummaryNamesTheKeys_data()
    {
        QTest::addColumn<QStringList>("codes"); // the keys of left, right, up and down
        QTest::addColumn<QString>("keys");      // as the summary names them
        // The expected captions are written as UTF-8 literals and converted here, so each row
        // reads as the tooltip text it expects.
        const auto row = [](const char *name, const QStringList &codes, const char *keys) {
            QTest::newRow(name) << codes << QString::fromUtf8(keys);
        };
        row("arrows", {QStringLiteral("vl"), QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vn")},
            "влево, вправо, вверх, вниз");
        row("arrows crossed", {QStringLiteral("vp"), QStringLiteral("vl"), QStringLiteral("vn"), QStringLiteral("vv")},
            "вправо, влево, вниз, вверх");
        row("digits and signs", {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("*"), QStringLiteral("#")},
            "4, 6, *, #");
        row("keys without a caption",
            {QStringLiteral("ls"), QStringLiteral("rs"), QStringLiteral("enter"), QStringLiteral("0")},
            "левая софт-клавиша, правая софт-клавиша, центральная клавиша, 0");
        // An empty code is named "-", and a code that is no key, such as "VL", is named as it
        // stands rather than dropped.
        row("directions without a key", {QString(), QStringLiteral("vp"), QString(), QString()}, "-, вправо, -, -");
        row("a code of no key", {QStringLiteral("VL"), QString(), QString(), QStringLiteral("vn")}, "VL, -, -, вниз");
    }
    // The placed object's tooltip names the keys as the key chooser shows them, in the order of
    // the settings; the files keep the codes.
    void movementSummaryNamesTheKeys()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, keys);
        Movement movement;
        // A default Movement gives an empty summary, checked before any field is set.
        QCOMPARE(movementSummary(movement), QString());
        movement.type = Movement::Type::EightDirections;
        movement.speed = 40;
        for (int i = 0; i < 4; ++i)
            movement.key(settingsOrder[size_t(i)]) = codes[i];
        QCOMPARE(movementSummary(movement), QStringLiteral("8 направлений, скорость 40, клавиши: ") + keys);
    }

    void pressKeepsTheSelectionWhenNothingIsHit()
    {
        EditorState &s = editorState();
        const QList<Placement> placements{placed(10, 10, 20, 20)};
        // pressAt returns the hit object's number and selects it; a press on empty canvas returns
        // 0 and keeps the earlier selection.
        QCOMPARE(pressAt(s, placements, QPoint(15, 15)), 1);
        QCOMPARE(s.selected, 1);
        QCOMPARE(pressAt(s, placements, QPoint(200, 200)), 0);
        QCOMPARE(s.selected, 1);
    }

    void followPointerMovesOnlyTheSelectedObject()
    {
        EditorState &s = editorState();
        LevelDocument level;
        level.place(placed(10, 10, 20, 20));
        level.place(placed(100, 100, 5, 5));
        s.lastCanvasPos = QPoint(40, 40);
        // Before anything is selected, a move by (10, -5) shifts no placement but still records
        // the new pointer position.
        followPointer(s, level, s.lastCanvasPos, QPoint(50, 35));
        QCOMPARE(level.placement(1).x, 10);
        QCOMPARE(s.lastCanvasPos, QPoint(50, 35));

        s.selected = 2;
        followPointer(s, level, s.lastCanvasPos, QPoint(45, 60));
        // Object 2 moves by the pointer's displacement from (50, 35) to (45, 60), that is (-5,
        // +25), so 100, 100 becomes 95, 125, and object 1 stays put.
        QCOMPARE(QPoint(level.placement(2).x, level.placement(2).y), QPoint(95, 125));
        QCOMPARE(QPoint(level.placement(1).x, level.placement(1).y), QPoint(10, 10));

        // The palette keeps its own last position: the first displacement there is measured
        // from wherever the pointer was last seen over the panel.
        s.lastPalettePos = QPoint(5, 5);
        followPointer(s, level, s.lastPalettePos, QPoint(30, 300));
        // Measured from lastPalettePos (5, 5) to (30, 300), the displacement is (+25, +295): 95,
        // 125 becomes 120, 420, while lastCanvasPos keeps (45, 60).
        QCOMPARE(QPoint(level.placement(2).x, level.placement(2).y), QPoint(120, 420));
        QCOMPARE(s.lastCanvasPos, QPoint(45, 60));
        // Following the pointer is no undo step: only the two placements are.
        QCOMPARE(level.history().count(), 2);
    }

    void pendingPlacementUsesTheLastCanvasPositionAndTheKind()
    {
        EditorState &s = editorState();
        s.pending = {true, QStringLiteral("/w/objects/hero.bmp"), QStringLiteral("active"),
                     QStringLiteral("/w/objects/hero.bvt"), std::nullopt};
        s.lastCanvasPos = QPoint(-7, 300);
        // The picture, kind and object file come from the pending entry, and the position is
        // lastCanvasPos as it stands, a negative X included.
        const Placement p = pendingPlacement(s);
        QCOMPARE(p.picturePath, QStringLiteral("/w/objects/hero.bmp"));
        QCOMPARE(p.kind, QStringLiteral("active"));
        QCOMPARE(p.objectFile, QStringLiteral("/w/objects/hero.bvt"));
        QCOMPARE(QPoint(p.x, p.y), QPoint(-7, 300));
    }
};

// These tests draw nothing, so they run under a core application without a GUI.
QTEST_GUILESS_MAIN(TestLevelState)
#include "test_levelstate.moc"

// The level canvas's redraw, which draws from the top object down and reads only what remains
// visible: it must show exactly what drawing every object in placement order shows, and open
// and size every object, covered or not, at every redraw.
#include "level/model/coveredspans.h"
#include "level/model/levelrender.h"
#include "support/testsupport.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"

#include <QFile>
#include <QTest>

#include <vector>

namespace {

const QSize canvasSize(921, 649);

struct Placed {
    QString file;
    QSize size;
    QPoint at;
};

// A picture whose every pixel differs from its neighbours and from the other pictures'.
QImage distinctPicture(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 3 + seed * 40) & 0xff, (y * 5 + seed * 17) & 0xff, (x + y + seed) & 0xff));
    return picture;
}

// What the canvas shows when every object is drawn in placement order from the general reader.
QImage drawnInOrder(const QList<level::Placement> &placements)
{
    QImage surface(canvasSize, QImage::Format_RGB32);
    surface.fill(Qt::black);
    for (const level::Placement &p : placements)
        gfx::Canvas(surface).Draw(p.x, p.y, gfx::loadPicture(p.picturePath));
    return surface;
}

QString failureOf(QImage &surface, QList<level::Placement> &placements)
{
    try {
        level::redrawLevel(surface, placements);
    } catch (const gfx::Error &e) {
        return e.message();
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(QList<Placed>)

class TestLevelRender : public QObject {
    Q_OBJECT

private slots:
    // Scenes with objects over, under, beside and partly off the canvas, the large backgrounds
    // of the benchmarks, and pictures the fast path leaves to the general reader.
    void redrawShowsWhatDrawingInOrderShows_data()
    {
        QTest::addColumn<QList<Placed>>("scene");
        QTest::newRow("one object") << QList<Placed>{{QStringLiteral("a.bmp"), QSize(20, 10), QPoint(5, 7)}};
        QTest::newRow("later objects cover earlier ones")
            << QList<Placed>{{QStringLiteral("a.bmp"), QSize(50, 40), QPoint(10, 10)},
                             {QStringLiteral("b.bmp"), QSize(30, 30), QPoint(30, 20)},
                             {QStringLiteral("c.bmp"), QSize(10, 60), QPoint(35, 0)}};
        QTest::newRow("a hole in the middle: the lower object shows around a later one")
            << QList<Placed>{{QStringLiteral("big.bmp"), QSize(100, 100), QPoint(0, 0)},
                             {QStringLiteral("small.bmp"), QSize(10, 10), QPoint(45, 45)},
                             {QStringLiteral("left.bmp"), QSize(10, 100), QPoint(0, 0)}};
        QTest::newRow("wholly covered object")
            << QList<Placed>{{QStringLiteral("under.bmp"), QSize(20, 20), QPoint(40, 40)},
                             {QStringLiteral("over.bmp"), QSize(60, 60), QPoint(30, 30)}};
        QTest::newRow("clipped at every edge and wholly outside")
            << QList<Placed>{{QStringLiteral("tl.bmp"), QSize(40, 40), QPoint(-20, -30)},
                             {QStringLiteral("br.bmp"), QSize(40, 40), QPoint(900, 630)},
                             {QStringLiteral("out.bmp"), QSize(40, 40), QPoint(-50, 100)},
                             {QStringLiteral("below.bmp"), QSize(40, 40), QPoint(100, 649)}};
        QTest::newRow("stacked backgrounds wider than the canvas")
            << QList<Placed>{{QStringLiteral("b0.bmp"), QSize(1088, 288), QPoint(0, -96)},
                             {QStringLiteral("b1.bmp"), QSize(1088, 288), QPoint(-40, -90)},
                             {QStringLiteral("b2.bmp"), QSize(1088, 288), QPoint(-80, 100)},
                             {QStringLiteral("b3.bmp"), QSize(1088, 288), QPoint(-120, 106)},
                             {QStringLiteral("small.bmp"), QSize(64, 64), QPoint(500, 150)},
                             {QStringLiteral("b4.bmp"), QSize(1088, 288), QPoint(-160, 500)}};
        QTest::newRow("the same file placed twice")
            << QList<Placed>{{QStringLiteral("a.bmp"), QSize(30, 30), QPoint(0, 0)},
                             {QStringLiteral("b.bmp"), QSize(30, 30), QPoint(10, 10)},
                             {QStringLiteral("a.bmp"), QSize(30, 30), QPoint(20, 20)}};
        QTest::newRow("palette and PNG pictures between plain ones")
            << QList<Placed>{{QStringLiteral("plain.bmp"), QSize(80, 80), QPoint(0, 0)},
                             {QStringLiteral("indexed.bmp"), QSize(50, 50), QPoint(30, 30)},
                             {QStringLiteral("picture.png"), QSize(50, 50), QPoint(60, 10)},
                             {QStringLiteral("top.bmp"), QSize(20, 90), QPoint(70, 0)}};
    }
    void redrawShowsWhatDrawingInOrderShows()
    {
        QFETCH(QList<Placed>, scene);
        testsupport::TempWorkspace ws;
        QList<level::Placement> placements;
        for (int i = 0; i < scene.size(); ++i) {
            const Placed &placed = scene[i];
            const QString path = ws.file(QStringLiteral("objects/") + placed.file);
            if (!QFile::exists(path)) {
                const QImage picture = distinctPicture(placed.size, i);
                if (placed.file.startsWith(QLatin1String("indexed")))
                    QVERIFY(picture.convertToFormat(QImage::Format_Indexed8).save(path, "BMP"));
                else if (placed.file.endsWith(QLatin1String(".png")))
                    QVERIFY(picture.save(path, "PNG"));
                else
                    gfx::saveBmp(picture, path);
            }
            level::Placement p;
            p.picturePath = path;
            p.x = placed.at.x();
            p.y = placed.at.y();
            placements.append(p);
        }

        QImage surface(canvasSize, QImage::Format_RGB32);
        surface.fill(Qt::white);
        level::redrawLevel(surface, placements);
        QVERIFY(surface == drawnInOrder(placements));
        for (int i = 0; i < scene.size(); ++i)
            QCOMPARE(QSize(placements[i].width, placements[i].height), scene[i].size);

        // A second redraw over the first shows the same.
        level::redrawLevel(surface, placements);
        QVERIFY(surface == drawnInOrder(placements));
    }

    // An object that a later one covers wholly still has its file opened at every redraw: a
    // damaged file stops the redraw there with the error box's message, and a replaced one
    // gives the object its new size.
    void whollyCoveredObjectIsStillOpened_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("deleted") << QStringLiteral("delete");
        QTest::newRow("not a picture") << QStringLiteral("garbage");
        QTest::newRow("cut short") << QStringLiteral("cut");
    }
    void whollyCoveredObjectIsStillOpened()
    {
        QFETCH(QString, damage);
        testsupport::TempWorkspace ws;
        const QString first = ws.file(QStringLiteral("objects/first.bmp"));
        const QString hidden = ws.file(QStringLiteral("objects/hidden.bmp"));
        const QString cover = ws.file(QStringLiteral("objects/cover.bmp"));
        gfx::saveBmp(distinctPicture(QSize(30, 30), 1), first);
        gfx::saveBmp(distinctPicture(QSize(20, 20), 2), hidden);
        gfx::saveBmp(distinctPicture(QSize(100, 100), 3), cover);
        QList<level::Placement> placements(3);
        placements[0].picturePath = first;
        placements[0].x = 200;
        placements[1].picturePath = hidden;
        placements[1].x = 40;
        placements[1].y = 40;
        placements[2].picturePath = cover;
        placements[2].x = 10;
        placements[2].y = 10;

        QImage surface(canvasSize, QImage::Format_RGB32);
        level::redrawLevel(surface, placements);
        QCOMPARE(QSize(placements[1].width, placements[1].height), QSize(20, 20));

        // Replaced by a larger picture, still wholly covered: the new size counts.
        gfx::saveBmp(distinctPicture(QSize(24, 22), 4), hidden);
        level::redrawLevel(surface, placements);
        QCOMPARE(QSize(placements[1].width, placements[1].height), QSize(24, 22));
        QVERIFY(surface == drawnInOrder(placements));

        const QByteArray whole = testsupport::readFile(hidden);
        QVERIFY(QFile::remove(hidden));
        if (damage == QLatin1String("garbage"))
            QVERIFY(testsupport::writeFile(hidden, QByteArray("no picture here")));
        else if (damage == QLatin1String("cut"))
            QVERIFY(testsupport::writeFile(hidden, whole.left(whole.size() - 100)));
        placements[2].width = placements[2].height = 0;
        surface.fill(Qt::white);
        const QString message = failureOf(surface, placements);
        QVERIFY2(message.contains(hidden), qPrintable(message));
        // Stopped at the hidden object: the one before it is drawn and sized, the covering one
        // after it neither.
        QCOMPARE(surface.pixel(201, 1), distinctPicture(QSize(30, 30), 1).pixel(1, 1));
        QCOMPARE(surface.pixel(50, 50), qRgb(0, 0, 0));
        QCOMPARE(placements[0].width, 30);
        QCOMPARE(placements[2].width, 0);
    }
};

// The bookkeeping of covered spans, against a plain bitmap of covered pixels.
class TestCoveredSpans : public QObject {
    Q_OBJECT

private slots:
    void paintsExactlyTheUncoveredRuns_data()
    {
        QTest::addColumn<QList<QPoint>>("spans"); // covered in this order, as (left, right)
        QTest::newRow("disjoint") << QList<QPoint>{{10, 20}, {30, 40}, {0, 5}};
        QTest::newRow("touching spans merge") << QList<QPoint>{{10, 20}, {20, 30}, {5, 10}};
        QTest::newRow("overlapping and nested") << QList<QPoint>{{10, 40}, {15, 20}, {35, 60}, {0, 12}};
        QTest::newRow("one span bridging several") << QList<QPoint>{{2, 4}, {8, 10}, {14, 16}, {3, 15}};
        QTest::newRow("empty span") << QList<QPoint>{{10, 10}, {20, 25}};
        QTest::newRow("the whole row") << QList<QPoint>{{30, 40}, {0, 64}, {5, 6}};
    }
    void paintsExactlyTheUncoveredRuns()
    {
        QFETCH(QList<QPoint>, spans);
        constexpr int width = 64;
        level::CoveredSpans covered;
        covered.reset(2);
        std::vector<int> paintedTimes(width, 0);
        for (const QPoint span : spans) {
            std::vector<bool> wasCovered(width);
            for (int x = 0; x < width; ++x)
                wasCovered[size_t(x)] = paintedTimes[size_t(x)] > 0;
            bool gapExpected = false;
            for (int x = span.x(); x < span.y(); ++x)
                gapExpected = gapExpected || !wasCovered[size_t(x)];
            QCOMPARE(covered.hasGap(1, span.x(), span.y()), gapExpected);

            int lastEnd = -1;
            covered.paintGaps(1, span.x(), span.y(), [&](int from, int to) {
                QVERIFY(from < to && from > lastEnd); // left to right, never empty, never touching
                lastEnd = to;
                for (int x = from; x < to; ++x)
                    ++paintedTimes[size_t(x)];
            });
            for (int x = 0; x < width; ++x) {
                const bool inside = x >= span.x() && x < span.y();
                // Every pixel of the span is painted once in all, nothing outside it anew.
                QCOMPARE(paintedTimes[size_t(x)], (wasCovered[size_t(x)] || inside) ? 1 : 0);
            }
        }
        QVERIFY(covered.hasGap(0, 0, 1)); // the other row stays uncovered
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int status = 0;
    TestLevelRender render;
    status |= QTest::qExec(&render, argc, argv);
    TestCoveredSpans spans;
    status |= QTest::qExec(&spans, argc, argv);
    return status;
}

#include "test_levelrender.moc"

// Objects that show the same picture share it: a level of a hundred objects showing one large
// PNG opens, and is drawn, within the memory of two decoded copies of that picture (a copy for
// each object would need fifty times that), and shows what drawing each object in turn shows.
// A shared picture whose file changes after opening stops the redraw at the first object that
// shows it, as a redraw from the bottom up would.
#include "addresslimit.h"

#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/levelfile.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"

#include <QFile>
#include <QPainter>
#include <QTest>

#include <cstring>

namespace {

constexpr int side = 4096;
constexpr qint64 decodedBytes = qint64(side) * side * 4; // one copy in the surface format

// A large picture whose every pixel differs from all others, so that an object drawn from the
// wrong place of it shows; with `transparent`, its alpha varies over the whole range.
QImage largePicture(bool transparent)
{
    QImage picture(side, side, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = qRgba(x & 0xff, y & 0xff, (x >> 8) << 4 | y >> 8, transparent ? (x + 3 * y) & 0xff : 0xff);
    }
    return picture;
}

// The picture as a level shows it: transparent parts over white.
QImage overWhite(const QImage &picture)
{
    QImage shown = gfx::whitePicture(picture.width(), picture.height());
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}

QImage blankCanvas()
{
    QImage surface(level::canvasWidth, level::canvasHeight, QImage::Format_RGB32);
    surface.fill(Qt::white);
    return surface;
}

QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const gfx::Error &error) {
        return error.message();
    }
    return QString();
}

} // namespace

class SharedPicturesTest : public QObject {
    Q_OBJECT

    testsupport::TempWorkspace m_ws;

    QString file(const QString &name) const { return m_ws.objects() + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        // Qt's image reader finds its format handlers at its first use: that happens here, not
        // in a child under a memory limit.
        QVERIFY(pngfiles::writePng(file(QStringLiteral("warm.png")), testsupport::patternPicture(4, 4)));
        QCOMPARE(gfx::loadPicture(file(QStringLiteral("warm.png"))).size(), QSize(4, 4));
        // Other spellings of objects/large.png: through a linked folder, and a linked file.
        QVERIFY(QFile::link(m_ws.objects(), m_ws.file(QStringLiteral("linked"))));
        QVERIFY(QFile::link(file(QStringLiteral("large.png")), file(QStringLiteral("link.png"))));
    }

    // The picture reached through one path, or through three spellings of one file (a linked
    // folder and a linked file beside the plain path): the file is decoded once either way.
    void largePictureOpensWithinTwoCopies_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<int>("spellings");
        QTest::newRow("opaque PNG") << false << 1;
        QTest::newRow("PNG with transparent parts") << true << 1;
        QTest::newRow("one PNG under three paths") << false << 3; // large.png, so its links reach it
    }
    void largePictureOpensWithinTwoCopies()
    {
        QFETCH(bool, transparent);
        QFETCH(int, spellings);
        const QString name = transparent ? QStringLiteral("glass.png") : QStringLiteral("large.png");
        const QImage picture = largePicture(transparent);
        if (!QFile::exists(file(name)))
            QVERIFY(pngfiles::writePng(file(name), picture));
        const QStringList paths{file(name), m_ws.file(QStringLiteral("linked/large.png")),
                                file(QStringLiteral("link.png"))};
        const QStringList written{name, QStringLiteral("../linked/large.png"), QStringLiteral("link.png")};

        // Each later object lies 9 pixels right and 6 down of the one before, so every object
        // shows a band of its own, and the first ones show parts of the picture from far inside.
        // The file is written as Tiled writes one, with the picture's size in it, so that making
        // it decodes nothing.
        QList<level::Placement> placements;
        QByteArray tiles, objects;
        for (int k = 0; k < spellings; ++k)
            tiles += QStringLiteral("  <tile id=\"%1\"><image width=\"%2\" height=\"%2\" source=\"%3\"/></tile>\n")
                         .arg(k)
                         .arg(side)
                         .arg(written[k])
                         .toUtf8();
        for (int i = 0; i < level::placementCapacity; ++i) {
            level::Placement p;
            p.picturePath = paths[i % spellings];
            p.x = 9 * i - 300;
            p.y = 6 * i - 200;
            placements.append(p);
            objects += QStringLiteral("  <object id=\"%1\" gid=\"%2\" x=\"%3\" y=\"%4\" width=\"%5\" height=\"%5\"/>\n")
                           .arg(i + 1)
                           .arg(i % spellings + 1)
                           .arg(p.x)
                           .arg(p.y + side)
                           .arg(side)
                           .toUtf8();
        }
        const QString levelPath = file(QStringLiteral("large.tmx"));
        QVERIFY(testsupport::writeFile(
            levelPath, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<map version=\"1.8\" orientation=\"orthogonal\" width=\"921\" height=\"649\" tilewidth=\"1\" "
                       "tileheight=\"1\" infinite=\"0\" backgroundcolor=\"#000000\">\n"
                       " <tileset firstgid=\"1\" name=\"objects\" tilewidth=\"4096\" tileheight=\"4096\" tilecount=\""
                           + QByteArray::number(spellings) + "\" columns=\"0\">\n" + tiles
                           + " </tileset>\n <objectgroup id=\"1\" name=\"objects\">\n" + objects
                           + " </objectgroup>\n</map>\n"));

        // In a child that may grow by two decoded copies (the picture, and as much again for
        // everything else): the level opened and drawn from what the opening read, then, with
        // that released, drawn the usual way, reading its files, as every pointer movement does.
        QImage opened = blankCanvas();
        QImage redrawn = blankCanvas();
        const auto save = [this](const QImage &canvas, const QString &name) {
            QFile out(file(name));
            const auto bytes = reinterpret_cast<const char *>(canvas.constBits());
            return out.open(QIODevice::WriteOnly) && out.write(bytes, canvas.sizeInBytes()) == canvas.sizeInBytes();
        };
        const QString failure = addresslimit::runWithin(2 * decodedBytes, [&] {
            QList<level::Placement> drawn;
            try {
                level::OpenedLevel level = level::openLevel(levelPath);
                if (level.placements.size() != placements.size() || !level.leftOut.isEmpty())
                    return QStringLiteral("the level opened with %1 objects, leaving out: %2")
                        .arg(level.placements.size())
                        .arg(level.leftOut.join(QStringLiteral(", ")));
                level::redrawLevel(opened, level.placements, level.pictures);
                drawn = level.placements;
            } catch (const gfx::Error &error) {
                return error.message();
            }
            try {
                level::redrawLevel(redrawn, drawn);
            } catch (const gfx::Error &error) {
                return QStringLiteral("the usual redraw: %1").arg(error.message());
            }
            for (const level::Placement &p : std::as_const(drawn))
                if (QSize(p.width, p.height) != QSize(side, side))
                    return QStringLiteral("an object sized %1 x %2").arg(p.width).arg(p.height);
            if (!save(opened, QStringLiteral("opened.raw")) || !save(redrawn, QStringLiteral("redrawn.raw")))
                return QStringLiteral("cannot write the canvases");
            return QString();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        for (QImage *canvas : {&opened, &redrawn}) {
            const QByteArray shown = testsupport::readFile(file(canvas == &opened ? QStringLiteral("opened.raw")
                                                                                  : QStringLiteral("redrawn.raw")));
            QCOMPARE(shown.size(), canvas->sizeInBytes());
            std::memcpy(canvas->bits(), shown.constData(), size_t(shown.size()));
        }

        // Both show what drawing every object in turn from the picture itself shows.
        QImage expected(opened.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        const QImage shownPicture = overWhite(picture);
        for (const level::Placement &p : std::as_const(placements))
            gfx::Canvas(expected).Draw(p.x, p.y, shownPicture);
        QVERIFY(opened == expected);
        QVERIFY(redrawn == expected);
    }

    // Objects 1 and 3 share a BMP large enough that its rows are read when drawn. The file is cut
    // short after the level is opened: the redraw from the opened pictures fails at the top
    // object, and again at object 1, which shares its picture, so only object 0 stays drawn.
    void sharedPictureCutShortStopsAtItsFirstObject()
    {
        const QString small = file(QStringLiteral("small.bmp"));
        const QString large = file(QStringLiteral("rows.bmp"));
        gfx::saveBmp(testsupport::patternPicture(30, 30), small);
        gfx::saveBmp(testsupport::patternPicture(200, 150), large);
        QList<level::Placement> placements(4);
        const QPoint at[] = {{300, 0}, {10, 10}, {400, 0}, {50, 50}};
        for (int i = 0; i < 4; ++i) {
            placements[i].picturePath = i % 2 ? large : small;
            placements[i].x = at[i].x();
            placements[i].y = at[i].y();
        }
        const QString levelPath = file(QStringLiteral("shared.tmx"));
        level::saveLevel(levelPath, placements);

        level::OpenedLevel opened = level::openLevel(levelPath);
        QVERIFY(QFile::resize(large, 2000));
        QImage surface = blankCanvas();
        const QString message = failureOf([&] { level::redrawLevel(surface, opened.placements, opened.pictures); });
        QVERIFY2(message.contains(large), qPrintable(message));
        QImage expected(surface.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        gfx::Canvas(expected).Draw(300, 0, testsupport::patternPicture(30, 30));
        QVERIFY(surface == expected);

        // Drawn again, the picture fails the same way rather than drawing nothing.
        surface = blankCanvas();
        QCOMPARE(failureOf([&] { level::redrawLevel(surface, opened.placements, opened.pictures); }), message);
        QVERIFY(surface == expected);
    }
};

QTEST_MAIN(SharedPicturesTest)
#include "test_sharedpictures.moc"

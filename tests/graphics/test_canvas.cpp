/*
 * Checks gfx::Canvas drawing together with gfx::whitePicture and gfx::makeRect. Each test draws
 * onto a small surface filled with one background colour and reads it back. sketch turns every
 * pixel into a character so an expected drawing is written as rows of text. sources maps each
 * pixel copied from numbered() back to the source pixel it came from, so copy and stretch tests
 * state which source pixel lands where. redBrushCanvas sets distinct pen and brush colours; tests
 * that use a bare Canvas rely on its defaults, which these checks read as a black outline and a
 * white fill.
 */
#include "graphics/canvas.h"

#include "support/testsupport.h"

#include <QTest>

namespace {

// The four colours must differ because they are case labels in sketch; the blue background makes
// every untouched pixel visible.
constexpr QRgb background = 0xff0000ff; // blue: "."
constexpr QRgb pen = 0xff000000;        // black: "#"
constexpr QRgb brush = 0xffff0000;      // red: "r"
constexpr QRgb white = 0xffffffff;      // "w"

QImage blueSurface(int width, int height)
{
    // Starting from whitePicture gives the RGB32 format a canvas draws in; the fill then replaces
    // the white.
    QImage surface = gfx::whitePicture(width, height);
    surface.fill(background);
    return surface;
}

// The picture as rows of characters, one per pixel, so a test shows the expected drawing.
QStringList sketch(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // pixel() returns the value with alpha, and the constants carry full alpha so opaque
            // pixels match exactly.
            switch (image.pixel(x, y)) {
            case background: row += QLatin1Char('.'); break;
            case pen: row += QLatin1Char('#'); break;
            case brush: row += QLatin1Char('r'); break;
            case white: row += QLatin1Char('w'); break;
            // Any other colour, such as a blended edge, shows as "?", so the expected rows catch
            // it.
            default: row += QLatin1Char('?');
            }
        }
        rows << row;
    }
    return rows;
}

gfx::Canvas redBrushCanvas(QImage &surface)
{
    // Pen black and brush red match the "#" and "r" that sketch prints.
    gfx::Canvas canvas(surface);
    canvas.penColor = QColor::fromRgb(pen);
    canvas.brushColor = QColor::fromRgb(brush);
    return canvas;
}

// A 4 x 3 picture with a distinct colour per pixel: 0xff000000 + 16 * y + x.
QImage numbered()
{
    // The largest index, 16 * 2 + 3 = 35, fits in the low byte, so sources can read it back with a
    // mask.
    QImage picture(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, 0xff000000u + 16 * y + x);
    return picture;
}

// Reads back a stretch of numbered(): -1 for white, else 16 * y + x of the source pixel.
QList<QList<int>> sources(const QImage &image)
{
    QList<QList<int>> rows;
    for (int y = 0; y < image.height(); ++y) {
        QList<int> row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb value = image.pixel(x, y);
            // White and the background both have 0xff in the low byte, so they are tested before
            // masking; a copied pixel then gives its index, for example 0xff000012 gives 18.
            row << (value == white ? -1 : value == background ? -2 : int(value & 0xff));
        }
        rows << row;
    }
    return rows;
}

using Grid = QList<QList<int>>;

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void whitePictureIsWhiteRgb32();
    void makeRect_data();
    void makeRect();
    void rectangle_data();
    void rectangle();
    void rectangleLargerThanPicture();
    void rectangleRightEdgeInsidePicture();
    void clearBrushOnlyOutlines();
    void hatchBrush();
    void fillRectInclusive();
    void lineTo_data();
    void lineTo();
    void lineToClipsAndMovesPen();
    void drawCopiesOpaqueAndClipped_data();
    void drawCopiesOpaqueAndClipped();
    void drawSurfaceOntoItself();
    void stretchDraw_data();
    void stretchDraw();
    void stretchDrawEqualSizeCopiesExactly();
    void stretchDrawClipsToSurface();
    void convertsForeignSurfaceFormat();
};

// whitePicture must return an RGB32 image of the asked size with every pixel white, and a null
// image for a negative width.
void TestCanvas::whitePictureIsWhiteRgb32()
{
    const QImage picture = gfx::whitePicture(17, 5);
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(17, 5));
    QCOMPARE(sketch(picture), QStringList(5, QStringLiteral("wwwwwwwwwwwwwwwww")));
    QVERIFY(gfx::whitePicture(-3, 4).isNull());
}

// The bounds are left, top, right and bottom, with right and bottom exclusive: (32, 32, 64, 64)
// gives a 32 x 32 rectangle.
void TestCanvas::makeRect_data()
{
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("ordinary") << QList<int>{32, 32, 64, 64} << QRect(32, 32, 32, 32);
    QTest::newRow("one pixel") << QList<int>{5, 6, 6, 7} << QRect(5, 6, 1, 1);
    // Negative coordinates are kept as given: (-10, -4) to (0, 0) is 10 wide and 4 high.
    QTest::newRow("negative origin") << QList<int>{-10, -4, 0, 0} << QRect(-10, -4, 10, 4);
}

void TestCanvas::makeRect()
{
    QFETCH(QList<int>, bounds);
    QFETCH(QRect, expected);
    QCOMPARE(gfx::makeRect(bounds[0], bounds[1], bounds[2], bounds[3]), expected);
    // Swapping either pair gives an empty rectangle.
    QVERIFY(gfx::makeRect(bounds[2], bounds[1], bounds[0], bounds[3]).isEmpty());
    QVERIFY(gfx::makeRect(bounds[0], bounds[3], bounds[2], bounds[1]).isEmpty());
    // Equal left and right also give an empty rectangle.
    QVERIFY(gfx::makeRect(bounds[0], bounds[1], bounds[0], bounds[3]).isEmpty());
}

void TestCanvas::rectangle_data()
{
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<QStringList>("expected");
    // Bounds (1, 1, 6, 5) put the outline on columns 1 to 5 and rows 1 to 4, and fill the 3 x 2
    // inside with the brush.
    QTest::newRow("outline and fill") << QList<int>{1, 1, 6, 5}
                                      << QStringList{QStringLiteral("........"),
                                                     QStringLiteral(".#####.."),
                                                     QStringLiteral(".#rrr#.."),
                                                     QStringLiteral(".#rrr#.."),
                                                     QStringLiteral(".#####.."),
                                                     QStringLiteral("........")};
    // Corners given in reverse order draw the same rectangle as the row above.
    QTest::newRow("inverted corners are normalised") << QList<int>{6, 5, 1, 1}
                                      << QStringList{QStringLiteral("........"),
                                                     QStringLiteral(".#####.."),
                                                     QStringLiteral(".#rrr#.."),
                                                     QStringLiteral(".#rrr#.."),
                                                     QStringLiteral(".#####.."),
                                                     QStringLiteral("........")};
    // Columns 2 and 3 are both outline, so no brush pixel remains.
    QTest::newRow("two pixels wide has no inside") << QList<int>{2, 0, 4, 3}
                                      << QStringList{QStringLiteral("..##...."),
                                                     QStringLiteral("..##...."),
                                                     QStringLiteral("..##...."),
                                                     QStringLiteral("........"),
                                                     QStringLiteral("........"),
                                                     QStringLiteral("........")};
    QTest::newRow("one pixel high is a line") << QList<int>{0, 2, 8, 3}
                                      << QStringList{QStringLiteral("........"),
                                                     QStringLiteral("........"),
                                                     QStringLiteral("########"),
                                                     QStringLiteral("........"),
                                                     QStringLiteral("........"),
                                                     QStringLiteral("........")};
    // A zero width draws neither outline nor fill.
    QTest::newRow("zero width draws nothing") << QList<int>{3, 0, 3, 6}
                                      << QStringList(6, QStringLiteral("........"));
    // The rectangle spans columns -2 to 3 and rows -2 to 2; only its right and bottom lines and
    // part of the fill fall on the surface.
    QTest::newRow("clipped at the top left") << QList<int>{-2, -2, 4, 3}
                                      << QStringList{QStringLiteral("rrr#...."),
                                                     QStringLiteral("rrr#...."),
                                                     QStringLiteral("####...."),
                                                     QStringLiteral("........"),
                                                     QStringLiteral("........"),
                                                     QStringLiteral("........")};
    // Only the top line on row 3, the left line on column 5 and the fill show; the far edges at 11
    // lie outside the 8 x 6 surface.
    QTest::newRow("clipped at the bottom right") << QList<int>{5, 3, 12, 12}
                                      << QStringList{QStringLiteral("........"),
                                                     QStringLiteral("........"),
                                                     QStringLiteral("........"),
                                                     QStringLiteral(".....###"),
                                                     QStringLiteral(".....#rr"),
                                                     QStringLiteral(".....#rr")};
    // Starting at x = 9 on an 8-wide surface, nothing is drawn.
    QTest::newRow("wholly outside") << QList<int>{9, 0, 12, 6} << QStringList(6, QStringLiteral("........"));
}

void TestCanvas::rectangle()
{
    QFETCH(QList<int>, bounds);
    QFETCH(QStringList, expected);
    QImage surface = blueSurface(8, 6);
    redBrushCanvas(surface).Rectangle(bounds[0], bounds[1], bounds[2], bounds[3]);
    QCOMPARE(sketch(surface), expected);
}

// A rectangle bigger than the picture leaves its right and bottom lines outside it.
void TestCanvas::rectangleLargerThanPicture()
{
    // A bare Canvas is used, so the outline and fill come from its default colours.
    QImage surface = blueSurface(1088, 288);
    gfx::Canvas canvas(surface);
    canvas.Rectangle(0, 0, 1500, 1500);
    for (int x = 0; x < 1088; ++x)
        QCOMPARE(surface.pixel(x, 0), pen);
    for (int y = 0; y < 288; ++y)
        QCOMPARE(surface.pixel(0, y), pen);
    // Every pixel past the top and left lines must be the fill, so the clipped right and bottom
    // lines leave nothing inside the picture.
    for (int y = 1; y < 288; ++y)
        for (int x = 1; x < 1088; ++x)
            if (surface.pixel(x, y) != white)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is not the fill").arg(x).arg(y)));
}

void TestCanvas::rectangleRightEdgeInsidePicture()
{
    // On a larger surface the exclusive right and bottom bounds put the outline on column and row
    // 1499, not 1500.
    QImage surface = blueSurface(1600, 1600);
    gfx::Canvas canvas(surface);
    canvas.Rectangle(0, 0, 1500, 1500);
    for (int i = 0; i < 1500; ++i) {
        QCOMPARE(surface.pixel(1499, i), pen);
        QCOMPARE(surface.pixel(i, 1499), pen);
        QCOMPARE(surface.pixel(1500, i), background);
        QCOMPARE(surface.pixel(i, 1500), background);
    }
    // The pixel just inside the outline is filled white.
    QCOMPARE(surface.pixel(1498, 1498), white);
    // A pixel well outside the rectangle keeps the background.
    QCOMPARE(surface.pixel(1599, 1599), background);
}

void TestCanvas::clearBrushOnlyOutlines()
{
    QImage surface = blueSurface(8, 6);
    gfx::Canvas canvas = redBrushCanvas(surface);
    // With a Clear brush the rectangle draws only its outline.
    canvas.brushStyle = gfx::BrushStyle::Clear;
    canvas.Rectangle(1, 1, 6, 5);
    // FillRect with a Clear brush paints nothing, even across the whole surface.
    canvas.FillRect(QRect(0, 0, 8, 6));
    QCOMPARE(sketch(surface), (QStringList{QStringLiteral("........"),
                                           QStringLiteral(".#####.."),
                                           QStringLiteral(".#...#.."),
                                           QStringLiteral(".#...#.."),
                                           QStringLiteral(".#####.."),
                                           QStringLiteral("........")}));
}

// "/" lines every 8 pixels on the surface's pattern grid; the pixels between keep their colour.
void TestCanvas::hatchBrush()
{
    // The hatch is anchored to surface coordinates: a pixel is brush-coloured when x + y leaves 7
    // on division by 8, for example (7, 0), (3, 4) and (19, 4).
    QImage surface = blueSurface(20, 12);
    gfx::Canvas canvas = redBrushCanvas(surface);
    canvas.brushStyle = gfx::BrushStyle::BDiagonal;
    canvas.FillRect(QRect(0, 0, 20, 12));
    QCOMPARE(sketch(surface), (QStringList{QStringLiteral(".......r.......r...."),
                                           QStringLiteral("......r.......r....."),
                                           QStringLiteral(".....r.......r......"),
                                           QStringLiteral("....r.......r......."),
                                           QStringLiteral("...r.......r.......r"),
                                           QStringLiteral("..r.......r.......r."),
                                           QStringLiteral(".r.......r.......r.."),
                                           QStringLiteral("r.......r.......r..."),
                                           QStringLiteral(".......r.......r...."),
                                           QStringLiteral("......r.......r....."),
                                           QStringLiteral(".....r.......r......"),
                                           QStringLiteral("....r.......r.......")}));

    // A hatched rectangle keeps the same pattern inside its outline.
    QImage boxed = blueSurface(12, 6);
    gfx::Canvas boxCanvas = redBrushCanvas(boxed);
    boxCanvas.brushStyle = gfx::BrushStyle::BDiagonal;
    // The pattern does not restart at the rectangle's corner: inside pixel (6, 1) is red because 6
    // + 1 = 7, the same rule as on the open surface.
    boxCanvas.Rectangle(2, 0, 12, 6);
    QCOMPARE(sketch(boxed), (QStringList{QStringLiteral("..##########"),
                                         QStringLiteral("..#...r....#"),
                                         QStringLiteral("..#..r.....#"),
                                         QStringLiteral("..#.r......#"),
                                         QStringLiteral("..#r.......#"),
                                         QStringLiteral("..##########")}));
}

void TestCanvas::fillRectInclusive()
{
    QImage surface = blueSurface(6, 4);
    gfx::Canvas canvas = redBrushCanvas(surface);
    // QRect built from two points includes both corners, so (1, 1) to (3, 2) fills a 3 x 2 block.
    canvas.FillRect(QRect(QPoint(1, 1), QPoint(3, 2)));
    // A fill reaching past the surface is clipped to the single pixel (5, 3).
    canvas.FillRect(QRect(QPoint(5, 3), QPoint(9, 9)));
    QCOMPARE(sketch(surface), (QStringList{QStringLiteral("......"),
                                           QStringLiteral(".rrr.."),
                                           QStringLiteral(".rrr.."),
                                           QStringLiteral(".....r")}));
}

void TestCanvas::lineTo_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    // The end point is not drawn: from x = 1 to x = 5 marks columns 1 to 4.
    QTest::newRow("right") << QPoint(1, 1) << QPoint(5, 1)
                           << QStringList{QStringLiteral("......"), QStringLiteral(".####."),
                                          QStringLiteral("......"), QStringLiteral("......")};
    // Drawing leftwards keeps the start and drops the end, so columns 2 to 5 are marked.
    QTest::newRow("left") << QPoint(5, 2) << QPoint(1, 2)
                          << QStringList{QStringLiteral("......"), QStringLiteral("......"),
                                         QStringLiteral("..####"), QStringLiteral("......")};
    QTest::newRow("down") << QPoint(0, 0) << QPoint(0, 3)
                          << QStringList{QStringLiteral("#....."), QStringLiteral("#....."),
                                         QStringLiteral("#....."), QStringLiteral("......")};
    // A diagonal from (0, 0) to (3, 3) marks (0, 0), (1, 1) and (2, 2).
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3)
                              << QStringList{QStringLiteral("#....."), QStringLiteral(".#...."),
                                             QStringLiteral("..#..."), QStringLiteral("......")};
    // A zero-length line draws no pixel, since its only point is the excluded end.
    QTest::newRow("same point draws nothing") << QPoint(2, 2) << QPoint(2, 2)
                                              << QStringList(4, QStringLiteral("......"));
}

void TestCanvas::lineTo()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    QImage surface = blueSurface(6, 4);
    gfx::Canvas canvas(surface);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    QCOMPARE(sketch(surface), expected);
    // Whatever is drawn, the pen ends at the target point.
    QCOMPARE(canvas.penPos(), to);
}

void TestCanvas::lineToClipsAndMovesPen()
{
    QImage surface = blueSurface(4, 3);
    gfx::Canvas canvas = redBrushCanvas(surface);
    canvas.MoveTo(-5, 1);
    // A line running off both sides is clipped to the four visible pixels.
    canvas.LineTo(10, 1);
    // This line lies wholly outside and draws nothing, yet the pen still moves to its end.
    canvas.LineTo(10, -7);
    QCOMPARE(canvas.penPos(), QPoint(10, -7));
    QCOMPARE(sketch(surface), (QStringList{QStringLiteral("...."), QStringLiteral("####"),
                                           QStringLiteral("....")}));
}

void TestCanvas::drawCopiesOpaqueAndClipped_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Grid>("expected");
    // Placed at (1, 1) on a 5 x 3 surface, only the first two rows of the 4 x 3 picture fit.
    QTest::newRow("inside") << QPoint(1, 1)
                            << Grid{{-2, -2, -2, -2, -2}, {-2, 0, 1, 2, 3}, {-2, 16, 17, 18, 19}};
    // At (-2, -1) the surface's top-left pixel takes source pixel (2, 1), index 18.
    QTest::newRow("negative position") << QPoint(-2, -1)
                                       << Grid{{18, 19, -2, -2, -2}, {34, 35, -2, -2, -2}, {-2, -2, -2, -2, -2}};
    // Only source pixels (0, 0) and (1, 0) reach the bottom row at columns 3 and 4.
    QTest::newRow("past the right edge") << QPoint(3, 2)
                                         << Grid{{-2, -2, -2, -2, -2}, {-2, -2, -2, -2, -2}, {-2, -2, -2, 0, 1}};
    QTest::newRow("wholly outside") << QPoint(5, 0) << Grid(3, QList<int>(5, -2));
}

void TestCanvas::drawCopiesOpaqueAndClipped()
{
    QFETCH(QPoint, at);
    QFETCH(Grid, expected);
    QImage surface = blueSurface(5, 3);
    gfx::Canvas(surface).Draw(at.x(), at.y(), numbered());
    QCOMPARE(sources(surface), expected);

    // A transparent source is still copied opaque: its colour, full alpha.
    QImage glass(2, 1, QImage::Format_ARGB32);
    // The colour has zero alpha; the checks below show Draw drops the alpha and keeps the colour.
    glass.fill(qRgba(0, 0, 2, 0));
    gfx::Canvas(surface).Draw(0, 0, glass);
    QCOMPARE(surface.pixel(0, 0), 0xff000002u);
    QCOMPARE(surface.pixel(1, 0), 0xff000002u);
}

void TestCanvas::drawSurfaceOntoItself()
{
    QImage surface = numbered();
    // The surface is drawn onto itself one pixel to the right. The result reads as if the source
    // were copied first: each row shifts right and column 0 keeps its value. A plain in-place
    // left-to-right copy would instead repeat column 0 across the row.
    gfx::Canvas(surface).Draw(1, 0, surface);
    QCOMPARE(sources(surface), (Grid{{0, 0, 1, 2}, {16, 16, 17, 18}, {32, 32, 33, 34}}));
}

void TestCanvas::stretchDraw_data()
{
    QTest::addColumn<QRect>("dst");
    QTest::addColumn<QRect>("src");
    QTest::addColumn<Grid>("expected");
    // Source (1, 1) to (3, 3) holds 17, 18, 33 and 34; doubling it into 4 x 4 repeats each twice
    // in both directions.
    QTest::newRow("double size")
        << gfx::makeRect(0, 0, 4, 4) << gfx::makeRect(1, 1, 3, 3)
        << Grid{{17, 17, 18, 18}, {17, 17, 18, 18}, {33, 33, 34, 34}, {33, 33, 34, 34}};
    // Halving a 4 x 2 source into 2 x 1 picks source columns 0 and 2 of row 0; the second source
    // row is dropped.
    QTest::newRow("half size")
        << gfx::makeRect(0, 0, 2, 1) << gfx::makeRect(0, 0, 4, 2)
        << Grid{{0, 2, -2, -2}, {-2, -2, -2, -2}, {-2, -2, -2, -2}, {-2, -2, -2, -2}};
    // Source (2, 1) to (6, 5) is 4 x 4, but only columns 2 and 3 of rows 1 and 2 lie in the
    // picture; the rest of the source reads as white.
    QTest::newRow("source past the picture reads white")
        << gfx::makeRect(0, 0, 4, 4) << gfx::makeRect(2, 1, 6, 5)
        << Grid{{18, 19, -1, -1}, {34, 35, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
    // Of source (-1, -1) to (1, 1) only pixel (0, 0) is in the picture, so it lands at the
    // destination's last pixel (2, 2).
    QTest::newRow("source before the picture reads white")
        << gfx::makeRect(1, 1, 3, 3) << gfx::makeRect(-1, -1, 1, 1)
        << Grid{{-2, -2, -2, -2}, {-2, -1, -1, -2}, {-2, -1, 0, -2}, {-2, -2, -2, -2}};
    QTest::newRow("source wholly outside is white")
        << gfx::makeRect(0, 0, 2, 2) << gfx::makeRect(50, 50, 60, 60)
        << Grid{{-1, -1, -2, -2}, {-1, -1, -2, -2}, {-2, -2, -2, -2}, {-2, -2, -2, -2}};
    // This row and the next three show that a source or destination with no area leaves the
    // surface untouched.
    QTest::newRow("empty source draws nothing")
        << gfx::makeRect(0, 0, 4, 4) << gfx::makeRect(0, 0, 0, 0) << Grid(4, QList<int>(4, -2));
    QTest::newRow("inverted source draws nothing")
        << gfx::makeRect(0, 0, 4, 4) << gfx::makeRect(3, 2, 1, 0) << Grid(4, QList<int>(4, -2));
    QTest::newRow("zero-high source draws nothing")
        << gfx::makeRect(0, 0, 4, 4) << gfx::makeRect(0, 1, 3, 1) << Grid(4, QList<int>(4, -2));
    QTest::newRow("empty destination draws nothing")
        << gfx::makeRect(2, 2, 2, 4) << gfx::makeRect(0, 0, 4, 3) << Grid(4, QList<int>(4, -2));
    // At the same size the destination starts at x = -1, so source column 0 falls off and surface
    // column 0 shows source column 1.
    QTest::newRow("same size, clipped by the surface")
        << gfx::makeRect(-1, 1, 3, 4) << gfx::makeRect(0, 0, 4, 3)
        << Grid{{-2, -2, -2, -2}, {1, 2, 3, -2}, {17, 18, 19, -2}, {33, 34, 35, -2}};
    // Only source pixel (3, 2), index 35, is in the picture; the other three destination pixels
    // read white.
    QTest::newRow("same size, partly past the picture")
        << gfx::makeRect(0, 0, 2, 2) << gfx::makeRect(3, 2, 5, 4)
        << Grid{{35, -1, -2, -2}, {-1, -1, -2, -2}, {-2, -2, -2, -2}, {-2, -2, -2, -2}};
    // The 4 x 4 destination starts at (-2, -2) with a 2 x 2 source, so surface pixel (0, 0) is
    // destination offset (2, 2), which maps to source (1, 1), index 17.
    QTest::newRow("stretch across a negative destination")
        << gfx::makeRect(-2, -2, 2, 2) << gfx::makeRect(0, 0, 2, 2)
        << Grid{{17, 17, -2, -2}, {17, 17, -2, -2}, {-2, -2, -2, -2}, {-2, -2, -2, -2}};
}

void TestCanvas::stretchDraw()
{
    QFETCH(QRect, dst);
    QFETCH(QRect, src);
    QFETCH(Grid, expected);
    QImage surface = blueSurface(4, 4);
    gfx::Canvas(surface).StretchDraw(dst, numbered(), src);
    QCOMPARE(sources(surface), expected);
}

// A fragment copied onto a cell of its own size is the fragment, pixel for pixel.
void TestCanvas::stretchDrawEqualSizeCopiesExactly()
{
    const QImage tileset = testsupport::patternPicture(160, 96);
    QImage cell = blueSurface(32, 32);
    // A 32 x 32 fragment drawn onto a 32 x 32 cell must equal the same copy taken directly from
    // the tileset.
    gfx::Canvas(cell).StretchDraw(gfx::makeRect(0, 0, 32, 32), tileset, gfx::makeRect(32, 32, 64, 64));
    QCOMPARE(cell, tileset.copy(32, 32, 32, 32));

    // Stretched up to 49 x 49 every preview pixel comes from the fragment, nearest first.
    QImage preview = blueSurface(49, 49);
    gfx::Canvas(preview).StretchDraw(gfx::makeRect(0, 0, 49, 49), tileset, gfx::makeRect(32, 32, 64, 64));
    QCOMPARE(preview.pixel(0, 0), tileset.pixel(32, 32));
    // The last preview pixel maps to 48 * 32 / 49 = 31, source (63, 63).
    QCOMPARE(preview.pixel(48, 48), tileset.pixel(63, 63));
    // Integer division picks the source: 24 * 32 / 49 = 15 and 3 * 32 / 49 = 1, giving source (47,
    // 33).
    QCOMPARE(preview.pixel(24, 3), tileset.pixel(32 + 24 * 32 / 49, 32 + 3 * 32 / 49));
}

void TestCanvas::stretchDrawClipsToSurface()
{
    QImage surface = blueSurface(3, 2);
    // The 8 x 6 destination doubles the 4 x 3 source; surface pixels (1, 1) and (2, 1) are
    // destination offsets 0 and 1, which both map to source pixel 0.
    gfx::Canvas(surface).StretchDraw(gfx::makeRect(1, 1, 9, 7), numbered(), gfx::makeRect(0, 0, 4, 3));
    QCOMPARE(sources(surface), (Grid{{-2, -2, -2}, {-2, 0, 0}}));
}

void TestCanvas::convertsForeignSurfaceFormat()
{
    // The surface starts in a format other than RGB32 to show the canvas converts it.
    QImage surface(3, 1, QImage::Format_RGB888);
    surface.fill(Qt::blue);
    gfx::Canvas canvas = redBrushCanvas(surface);
    canvas.FillRect(QRect(1, 0, 1, 1));
    // The caller's image is converted to RGB32 in place, and the drawn pixel lands in the
    // converted image.
    QCOMPARE(surface.format(), QImage::Format_RGB32);
    QCOMPARE(sketch(surface), QStringList{QStringLiteral(".r.")});
}

// QTEST_APPLESS_MAIN creates no QApplication, since these tests work only on QImage and colours.
QTEST_APPLESS_MAIN(TestCanvas)
#include "test_canvas.moc"

/*
 * Draws the sample pictures with plain pixel loops over QImage: blank() makes a filled canvas, and
 * fillRect, fillDisc and frame paint clipped shapes that the public functions compose. Sprite
 * strips are 16 cells of 32 × 32 on magenta, built by stripOf() from walker() or, for the coin,
 * drawn directly. backgroundPicture() copies tiles out of tileset() by index, so both must agree
 * on the 5-per-row, 32-pixel layout.
 */
#include "sample/pictures.h"

#include <cmath>
#include <numbers>

namespace sample {

namespace {
QImage blank(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Covers the half-open box [l, r) × [t, b), clipped to the image, so parts outside it are skipped.
void fillRect(QImage &image, int l, int t, int r, int b, QRgb colour)
{
    for (int y = std::max(t, 0); y < std::min(b, image.height()); ++y)
        for (int x = std::max(l, 0); x < std::min(r, image.width()); ++x)
            image.setPixel(x, y, colour);
}

void fillDisc(QImage &image, double cx, double cy, double radius, QRgb colour)
{
    // Paints every pixel whose centre (x + 0.5, y + 0.5) lies within the radius; the whole image
    // is scanned.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius)
                image.setPixel(x, y, colour);
}

void frame(QImage &image, QRgb colour)
{
    fillRect(image, 0, 0, image.width(), 1, colour);
    fillRect(image, 0, image.height() - 1, image.width(), image.height(), colour);
    fillRect(image, 0, 0, 1, image.height(), colour);
    fillRect(image, image.width() - 1, 0, image.width(), image.height(), colour);
}

// Sprite of a small walker: body disc, head, and legs whose stride depends on the frame.
void walker(QImage &image, int left, int frameIndex, QRgb body)
{
    const QRgb head = qRgb(250, 210, 160), legs = qRgb(40, 40, 120);
    fillRect(image, left, 0, left + 32, 32, qRgb(255, 0, 255));
    // The cell is drawn in its own 32 × 32 copy so that fillDisc, which scans the whole image, and
    // fillRect work in cell coordinates and cannot spill into neighbouring frames; it is copied
    // back below.
    QImage cell = image.copy(left, 0, 32, 32);
    fillDisc(cell, 16, 15, 7, body);
    fillDisc(cell, 16, 6, 4, head);
    // The stride runs -1, 0, 1, 2 over every four frames: frame 0 puts the legs at x 13–15 and
    // 16–18, side by side, and frame 3 at x 10–12 and 19–21.
    const int stride = (frameIndex % 4) - 1;
    fillRect(cell, 12 - stride, 22, 15 - stride, 31, legs);
    fillRect(cell, 17 + stride, 22, 20 + stride, 31, legs);
    // The frame number as a row of dots along the top, so frames can be told apart.
    for (int i = 0; i <= frameIndex; ++i)
        cell.setPixel(1 + (i % 16) * 2, 1, qRgb(0, 0, 0));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(left + x, y, cell.pixel(x, y));
}
} // namespace

QImage eventGlyph(int n)
{
    QImage glyph = blank(33, 33, qRgb(236, 233, 216));
    // n = 1 gives (65, 165, 108).
    const QRgb colour = qRgb(40 + 25 * n, 180 - 15 * n, 90 + 18 * n);
    // Shapes repeat every four numbers: 1 and 5 a disc, 2 and 6 a square, 3 and 7 a triangle, 4
    // and 8 a cross.
    switch ((n - 1) % 4) {
    case 0: fillDisc(glyph, 16.5, 16.5, 11, colour); break;
    case 1: fillRect(glyph, 6, 6, 27, 27, colour); break;
    case 2:
        // Each row widens by one pixel per side every two rows: row 6 spans x 16 only, row 27
        // spans x 6 to 26.
        for (int y = 6; y < 28; ++y)
            fillRect(glyph, 16 - (y - 6) / 2, y, 17 + (y - 6) / 2, y + 1, colour);
        break;
    default:
        fillRect(glyph, 14, 5, 19, 28, colour);
        fillRect(glyph, 5, 14, 28, 19, colour);
    }
    // n small dots in the bottom row tell the glyphs apart at a glance.
    for (int i = 0; i < n; ++i)
        fillRect(glyph, 3 + i * 3, 29, 5 + i * 3, 31, qRgb(0, 0, 0));
    frame(glyph, qRgb(128, 128, 128));
    return glyph;
}

QImage screenThumbnail()
{
    QImage thumb = blank(137, 81, qRgb(120, 190, 250));
    fillRect(thumb, 0, 60, 137, 81, qRgb(70, 160, 60));
    fillDisc(thumb, 115, 15, 9, qRgb(255, 220, 40));
    fillRect(thumb, 30, 44, 44, 60, qRgb(220, 60, 40));
    frame(thumb, qRgb(0, 0, 0));
    return thumb;
}

QImage tileset()
{
    QImage tiles = blank(160, 96, qRgb(255, 255, 255));
    const QRgb grounds[15] = {qRgb(70, 160, 60),  qRgb(90, 180, 80),   qRgb(200, 180, 120), qRgb(60, 120, 220),
                              qRgb(40, 90, 190),  qRgb(130, 130, 130), qRgb(150, 100, 60),  qRgb(240, 240, 250),
                              qRgb(220, 60, 40),  qRgb(250, 200, 40),  qRgb(30, 100, 40),   qRgb(110, 70, 150),
                              qRgb(230, 130, 30), qRgb(20, 20, 20),    qRgb(160, 220, 230)};
    for (int n = 0; n < 15; ++n) {
        // Tiles go left to right, five per row: tile 7 sits at (64, 32). Stripe s is one pixel
        // wide at left + 2 + 2s and starts 0, 8 or 16 pixels lower by s % 3.
        const int left = (n % 5) * 32, top = (n / 5) * 32;
        fillRect(tiles, left, top, left + 32, top + 32, grounds[n]);
        // A different pattern in each tile: n + 1 stripes, then a border.
        for (int s = 0; s <= n; ++s)
            fillRect(tiles, left + 2 + s * 2, top + 4 + (s % 3) * 8, left + 3 + s * 2, top + 28, qRgb(255, 255, 255));
        // Only the top and left edges of each tile are darkened, so adjoining tiles show a single
        // black line between them.
        for (int i = 0; i < 32; ++i) {
            tiles.setPixel(left + i, top, qRgb(0, 0, 0));
            tiles.setPixel(left, top + i, qRgb(0, 0, 0));
        }
    }
    return tiles;
}

namespace {
QImage stripOf(QRgb body)
{
    QImage strip = blank(16 * 32, 32, qRgb(255, 0, 255));
    for (int f = 0; f < 16; ++f)
        walker(strip, f * 32, f, body);
    return strip;
}
} // namespace

QImage frameStrip()
{
    return stripOf(qRgb(220, 60, 40));
}

QImage guardStrip()
{
    return stripOf(qRgb(40, 110, 200));
}

QImage coinStrip()
{
    QImage strip = blank(16 * 32, 32, qRgb(255, 0, 255));
    for (int f = 0; f < 16; ++f) {
        // The coin seen turning: as wide as it is tall at frame 0, edge-on at frame 4.
        const double width = 10 * std::abs(std::cos(f * std::numbers::pi / 8));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // At f = 4 the width is near 0, so the divisor is held at 1.5 to keep a thin
                // sliver instead of dividing by almost nothing.
                const double dx = (x + 0.5 - 16) / std::max(width, 1.5), dy = (y + 0.5 - 16) / 10;
                const double d = dx * dx + dy * dy;
                // d is the squared distance in units of the ellipse; the outer band above 0.6
                // takes the darker gold as a rim, and pixels outside stay magenta.
                if (d <= 1)
                    strip.setPixel(f * 32 + x, y, d > 0.6 ? qRgb(200, 150, 20) : qRgb(250, 210, 40));
            }
    }
    return strip;
}

QImage backgroundPicture()
{
    const QImage tiles = tileset();
    QImage map = blank(10 * 32, 6 * 32, qRgb(255, 245, 255));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 10; ++c) {
            // Rows 0–2 use tile 0 and row 3 tile 3, while rows 4–5 alternate tiles 3 and 4 by
            // column.
            const int n = r < 4 ? (r == 3 ? 3 : 0) : (c % 2 ? 4 : 3);
            const int sx = (n % 5) * 32, sy = (n / 5) * 32;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    map.setPixel(c * 32 + x, r * 32 + y, tiles.pixel(sx + x, sy + y));
        }
    return map;
}

} // namespace sample

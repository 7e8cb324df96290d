#include "graphics/canvas.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gfx {

namespace {

constexpr QRgb white = 0xffffffff;

// The picture as 32-bit pixels; shares the data when it already is.
QImage asRgb32(const QImage &picture)
{
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Source column for each destination column of a nearest-neighbour stretch, -1 where the
// source column lies outside the picture.
void mapAxis(QVarLengthArray<int, 512> &map, int dstFirst, int dstLast, int dstSize, int srcStart,
             int srcSize, int pictureSize)
{
    map.resize(dstLast - dstFirst);
    for (int d = dstFirst; d < dstLast; ++d) {
        const qint64 s = srcStart + qint64(d) * srcSize / dstSize;
        map[d - dstFirst] = (s >= 0 && s < pictureSize) ? int(s) : -1;
    }
}

// Copies the pixels of `target` (inside the surface) from `source`, whose pixel `origin` lands on
// the surface's (0, 0); the source must cover the whole target.
void copyOpaque(QImage &surface, const QRect &target, const QImage &source, QPoint origin)
{
    uchar *bits = surface.bits();
    const qsizetype stride = surface.bytesPerLine();
    const int width = target.width();
    for (int ty = target.top(); ty <= target.bottom(); ++ty) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(ty + origin.y())) + target.left() + origin.x();
        auto *to = reinterpret_cast<QRgb *>(bits + ty * stride) + target.left();
        int i = 0;
#ifdef __SSE2__
        // Four pixels at a time; the surface and the source never share pixels.
        const __m128i opaque = _mm_set1_epi32(int(0xff000000));
        for (; i + 4 <= width; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i),
                             _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i)), opaque));
#endif
        for (; i < width; ++i)
            to[i] = from[i] | 0xff000000;
    }
}

} // namespace

Canvas::Canvas(QImage &surface)
    : m_surface(&surface)
{
    if (!surface.isNull() && surface.format() != QImage::Format_RGB32)
        surface = surface.convertToFormat(QImage::Format_RGB32);
}

void Canvas::setPixel(int x, int y, QRgb rgb)
{
    if (x < 0 || y < 0 || x >= m_surface->width() || y >= m_surface->height())
        return;
    reinterpret_cast<QRgb *>(m_surface->scanLine(y))[x] = rgb | 0xff000000;
}

// Paints [l, r) x [t, b) in one colour, clipped to the surface.
void Canvas::solidSpan(int l, int t, int r, int b, QRgb rgb)
{
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, m_surface->width());
    b = std::min(b, m_surface->height());
    for (int y = t; y < b && l < r; ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_surface->scanLine(y));
        std::fill(line + l, line + r, rgb | 0xff000000);
    }
}

// Paints [l, r) x [t, b) with the brush, clipped to the surface.
void Canvas::fillSpan(int l, int t, int r, int b)
{
    if (brushStyle == BrushStyle::Clear)
        return;
    if (brushStyle == BrushStyle::Solid) {
        solidSpan(l, t, r, b, brushColor.rgb());
        return;
    }
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, m_surface->width());
    b = std::min(b, m_surface->height());
    if (l >= r || t >= b)
        return;
    const QRgb rgb = brushColor.rgb() | 0xff000000;
    for (int y = t; y < b; ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_surface->scanLine(y));
        // Backward diagonal hatch: "/" lines on the 8 x 8 pattern anchored at the surface origin;
        // the pixels between them keep what they showed.
        for (int x = l + ((7 - (l + y)) & 7); x < r; x += 8)
            line[x] = rgb;
    }
}

void Canvas::Rectangle(int l, int t, int r, int b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    if (l == r || t == b)
        return;
    fillSpan(l + 1, t + 1, r - 1, b - 1);
    const QRgb pen = penColor.rgb();
    solidSpan(l, t, r, t + 1, pen);
    solidSpan(l, b - 1, r, b, pen);
    solidSpan(l, t, l + 1, b, pen);
    solidSpan(r - 1, t, r, b, pen);
}

void Canvas::FillRect(const QRect &rect)
{
    fillSpan(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
}

void Canvas::MoveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    // Bresenham from the pen position; the end point itself is left out.
    int cx = m_penPos.x(), cy = m_penPos.y();
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int err = dx + dy;
    const QRgb pen = penColor.rgb();
    while (cx != x || cy != y) {
        setPixel(cx, cy, pen);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    m_penPos = QPoint(x, y);
}

void Canvas::Draw(int x, int y, const QImage &picture)
{
    const QImage source = asRgb32(picture);
    const QRect target = QRect(x, y, source.width(), source.height()).intersected(m_surface->rect());
    if (!target.isEmpty())
        copyOpaque(*m_surface, target, source, QPoint(-x, -y));
}

void Canvas::StretchDraw(const QRect &dst, const QImage &picture, const QRect &src)
{
    if (src.width() <= 0 || src.height() <= 0 || dst.width() <= 0 || dst.height() <= 0)
        return;
    const QRect visible = dst.intersected(m_surface->rect());
    if (visible.isEmpty())
        return;
    const QImage source = asRgb32(picture);
    // Same size and wholly inside the picture: a plain copy, the common case of tile drawing.
    if (dst.size() == src.size() && source.rect().contains(src)) {
        copyOpaque(*m_surface, visible, source, src.topLeft() - dst.topLeft());
        return;
    }

    QVarLengthArray<int, 512> columns;
    mapAxis(columns, visible.left() - dst.left(), visible.right() + 1 - dst.left(), dst.width(),
            src.left(), src.width(), source.width());
    QVarLengthArray<int, 512> rows;
    mapAxis(rows, visible.top() - dst.top(), visible.bottom() + 1 - dst.top(), dst.height(),
            src.top(), src.height(), source.height());

    const int width = visible.width();
    uchar *bits = m_surface->bits();
    const qsizetype stride = m_surface->bytesPerLine();
    for (int i = 0; i < rows.size(); ++i) {
        auto *to = reinterpret_cast<QRgb *>(bits + (visible.top() + i) * stride) + visible.left();
        if (rows[i] < 0) {
            std::fill(to, to + width, white);
            continue;
        }
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(rows[i]));
        for (int j = 0; j < width; ++j)
            to[j] = columns[j] < 0 ? white : (from[columns[j]] | 0xff000000);
    }
}

QRect makeRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

QImage whitePicture(int width, int height)
{
    QImage picture(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    picture.fill(white);
    return picture;
}

} // namespace gfx

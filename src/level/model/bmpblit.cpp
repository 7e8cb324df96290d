#include "level/model/bmpblit.h"

#include "level/model/coveredspans.h"
#include "level/model/sharedpictures.h"
#include "graphics/bmpcheck.h"
#include "graphics/bmprows.h"

#include <algorithm>
#include <vector>

namespace level {

namespace {

// When a file is opened only its start is read: more than all the headers and colour masks a
// BMP file can have, or the whole of a file of up to a small object's size, so that such a file
// costs one read. The rows a drawing needs are read when it is drawn, into one buffer that every
// picture shares, so a redraw's working memory stays small and in the cache.
constexpr qint64 headSize = 1024;
constexpr qint64 wholeReadSize = 16 * 1024;

// Rows are read at most this many bytes at a time (or one row, when a row is longer), so the
// read buffer stays small whatever the size of the pictures drawn.
constexpr qint64 largestRead = 256 * 1024;

// A read buffer kept between calls, so a redraw of many pictures allocates once; each thread
// has its own, as pictures may be read side by side.
uchar *readBuffer(qint64 size)
{
    thread_local std::vector<uchar> buffer;
    if (size > qint64(buffer.size()))
        buffer.resize(size_t(size));
    return buffer.data();
}

// The most rows of `stride` bytes that one read takes.
int rowsPerRead(qint64 stride)
{
    return int(std::max<qint64>(1, largestRead / std::max<qint64>(stride, 1)));
}

// The pixel layout of an uncompressed 24- or 32-bit BMP whose pixel rows are all present in a
// file of `fileSize` bytes, from the start of the file. Anything else, and any file the general
// reader refuses, yields nothing and is left to that reader, so the fast path never has to guess
// how a questionable file should look.
std::optional<gfx::bmp::PixelLayout> fastLayout(const uchar *head, qint64 headSize, qint64 fileSize)
{
    const auto headBytes = QByteArray::fromRawData(reinterpret_cast<const char *>(head), qsizetype(headSize));
    if (!gfx::bmpHeaderProblem(headBytes, fileSize).isEmpty())
        return std::nullopt;
    const gfx::bmp::Reader in(headBytes, fileSize);
    gfx::bmp::Header header;
    if (!gfx::bmp::readHeader(in, header).isEmpty())
        return std::nullopt;
    return gfx::bmp::plainRgbLayout(in, header);
}

// The part of `surface` that a picture of `size` at `at` lands on.
QRect visiblePart(const QImage &surface, QPoint at, QSize size)
{
    // In 64 bits: QRect's own intersection overflows for a picture at the far ends of the
    // 32-bit range and would take it for one covering the surface.
    const qint64 left = std::max<qint64>(at.x(), 0);
    const qint64 top = std::max<qint64>(at.y(), 0);
    const qint64 right = std::min<qint64>(qint64(at.x()) + size.width(), surface.width());
    const qint64 bottom = std::min<qint64>(qint64(at.y()) + size.height(), surface.height());
    if (left >= right || top >= bottom)
        return QRect();
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

} // namespace

OpenedPicture::OpenedPicture(const QString &path, DecodedPictures *decoded)
    : m_path(path), m_file(path)
{
    if (const qint64 fileSize = m_file.size(); fileSize >= 0) {
        m_headSize = fileSize <= wholeReadSize ? fileSize : headSize;
        m_head.reset(new uchar[size_t(m_headSize)]);
        if (m_file.readAt(0, m_head.get(), m_headSize))
            m_layout = fastLayout(m_head.get(), m_headSize, fileSize);
    }
    if (m_layout)
        m_size = QSize(m_layout->width, m_layout->height);
    else
        decode(decoded);
}

void OpenedPicture::decode(DecodedPictures *decoded)
{
    m_file.close();
    m_head.reset();
    m_headSize = 0;
    m_layout.reset();
    m_decoded = decoded ? decoded->decode(m_path) : decodeWhole(m_path);
    m_size = m_decoded.size();
}

void OpenedPicture::drawUncovered(QImage &surface, QPoint at, CoveredSpans &covered,
                                  std::optional<QRgb> transparent)
{
    Q_ASSERT(surface.format() == QImage::Format_RGB32);
    if (m_failure)
        throw *m_failure;
    // A sprite with a transparent colour is small: it is decoded whole, so that every pixel can
    // be told apart from that colour.
    if (transparent) {
        if (m_layout)
            decode(nullptr);
        drawDecodedWithout(*transparent, surface, at, covered);
        return;
    }
    if (m_layout) {
        if (drawFast(surface, at, covered))
            return;
        // Other objects may share this picture: they must fail the same way, not draw nothing.
        try {
            decode(nullptr);
        } catch (const gfx::Error &error) {
            m_failure = error;
            throw;
        }
    }
    drawDecoded(surface, at, covered);
}

bool OpenedPicture::drawFast(QImage &surface, QPoint at, CoveredSpans &covered)
{
    const gfx::bmp::PixelLayout &layout = *m_layout;
    const QRect visible = visiblePart(surface, at, m_size);
    if (visible.isEmpty())
        return true;
    const int left = visible.left(), right = visible.right() + 1;
    const int bytesPerPixel = layout.bytesPerPixel;
    uchar *const bits = surface.bits();
    const qsizetype stride = surface.bytesPerLine();
    for (int y = visible.top(); y <= visible.bottom();) {
        if (!covered.hasGap(y, left, right)) {
            ++y;
            continue;
        }
        // Canvas rows [first, end) all show something of the picture; their picture rows form
        // one contiguous run in the file, read in one go up to the largest read.
        const int first = y;
        const int most = rowsPerRead(layout.stride);
        while (y <= visible.bottom() && y - first < most && covered.hasGap(y, left, right))
            ++y;
        const int end = y;
        const qint64 firstRow = first - at.y(), lastRow = end - 1 - at.y();
        const qint64 runStart = std::min(layout.rowOffset(firstRow), layout.rowOffset(lastRow));
        const qint64 runSize = (lastRow - firstRow + 1) * layout.stride;
        const uchar *run = nullptr;
        if (runStart + runSize <= m_headSize) {
            run = m_head.get() + runStart;
        } else {
            uchar *buffer = readBuffer(runSize);
            if (!m_file.readAt(runStart, buffer, runSize))
                return false;
            run = buffer;
        }
        for (int row = first; row < end; ++row) {
            const uchar *src = run + (layout.rowOffset(row - at.y()) - runStart);
            auto *dst = reinterpret_cast<QRgb *>(bits + row * stride);
            covered.paintGaps(row, left, right, [&](int from, int to) {
                const uchar *pixels = src + qint64(from - at.x()) * bytesPerPixel;
                if (bytesPerPixel == 3)
                    gfx::bmp::bgr24ToRgb32(pixels, dst + from, to - from);
                else
                    gfx::bmp::bgrx32ToRgb32(pixels, dst + from, to - from);
            });
        }
    }
    return true;
}

void OpenedPicture::drawDecoded(QImage &surface, QPoint at, CoveredSpans &covered) const
{
    const QRect visible = visiblePart(surface, at, m_size);
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        const auto *src = reinterpret_cast<const QRgb *>(m_decoded.constScanLine(row - at.y()));
        auto *dst = reinterpret_cast<QRgb *>(surface.scanLine(row));
        covered.paintGaps(row, visible.left(), visible.right() + 1, [&](int from, int to) {
            for (int x = from; x < to; ++x)
                dst[x] = src[x - at.x()] | 0xff000000u;
        });
    }
}

void OpenedPicture::drawDecodedWithout(QRgb transparent, QImage &surface, QPoint at, CoveredSpans &covered) const
{
    const QRect visible = visiblePart(surface, at, m_size);
    const QRgb key = transparent & 0xffffffu;
    std::vector<std::pair<int, int>> gaps;
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(m_decoded.constScanLine(row - at.y()));
        const auto pixel = [&](int x) { return line[qint64(x) - at.x()]; };
        auto *dst = reinterpret_cast<QRgb *>(surface.scanLine(row));
        gaps.clear();
        covered.forEachGap(row, visible.left(), visible.right() + 1, [&](int from, int to) { gaps.emplace_back(from, to); });
        // Each run of pixels other than the colour is drawn and covers what lies under it.
        for (const auto &[from, to] : gaps)
            for (int x = from; x < to;) {
                while (x < to && (pixel(x) & 0xffffffu) == key)
                    ++x;
                const int start = x;
                while (x < to && (pixel(x) & 0xffffffu) != key) {
                    dst[x] = pixel(x) | 0xff000000u;
                    ++x;
                }
                if (x > start)
                    covered.cover(row, start, x);
            }
    }
}

QSize drawPictureFile(QImage &surface, QPoint at, const QString &path, std::optional<QRgb> transparent)
{
    OpenedPicture picture(path);
    CoveredSpans nothing;
    nothing.reset(surface.height());
    picture.drawUncovered(surface, at, nothing, transparent);
    return picture.size();
}

} // namespace level

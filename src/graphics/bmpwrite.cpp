/*
 * Writes a picture as an uncompressed 24-bit BMP to a device and checks beforehand whether its
 * pixel data fits the format's 32-bit size fields. The headers are built at the start of a block
 * buffer, and each row is then converted to blue, green, red bytes behind them and zero-padded to
 * the stride. The block goes to the device whenever the next row would not fit or the last row is
 * done, and it is then refilled from its start. The layout from bgr24Layout supplies the stride,
 * data offset and row order that both functions rely on.
 */
#include "graphics/bmpwrite.h"

#include "graphics/bmpformat.h"
#include "graphics/bmprows.h"
#include "graphics/wholefile.h"

#include <QtEndian>

#include <cstring>
#include <limits>
#include <vector>

namespace gfx::bmp {

namespace {

constexpr qint64 blockSize = 1 << 20; // bytes handed to the device at a time, at least a row

void putLe16(uchar *at, quint16 value)
{
    qToLittleEndian(value, at);
}

void putLe32(uchar *at, quint32 value)
{
    qToLittleEndian(value, at);
}

void putHeaders(uchar *at, const PixelLayout &layout)
{
    // fitsBmpFile has already ensured that this product plus dataOffset fits in 32 bits.
    const quint32 imageSize = quint32(layout.stride * layout.height);
    // Zeroing the whole span up to the pixel data leaves the reserved fields, compression and
    // colour counts, and any gap before the pixels at zero.
    std::memset(at, 0, size_t(layout.dataOffset));
    at[0] = 'B';
    at[1] = 'M';
    putLe32(at + 2, quint32(layout.dataOffset) + imageSize);
    putLe32(at + 10, quint32(layout.dataOffset));
    putLe32(at + 14, quint32(writtenHeadersSize - fileHeaderSize));
    putLe32(at + 18, quint32(layout.width));
    putLe32(at + 22, quint32(layout.height));
    putLe16(at + 26, 1);  // planes
    putLe16(at + 28, 24); // bits per pixel; compression (none) and colours used stay 0
    putLe32(at + 34, imageSize);
    putLe32(at + 38, quint32(writtenPixelsPerMetre));
    putLe32(at + 42, quint32(writtenPixelsPerMetre));
}

} // namespace

bool fitsBmpFile(const QImage &picture)
{
    const PixelLayout layout = bgr24Layout(picture.width(), picture.height());
    // Subtracting from the maximum instead of adding dataOffset keeps the test itself from
    // overflowing.
    return layout.stride * layout.height <= std::numeric_limits<quint32>::max() - layout.dataOffset;
}

bool writeBmp24(const QImage &picture, QIODevice &device)
{
    Q_ASSERT(picture.format() == QImage::Format_RGB32 && !picture.isNull());
    const PixelLayout layout = bgr24Layout(picture.width(), picture.height());
    const qint64 stride = layout.stride;
    // With a stride of 3000, 1048576 / 3000 gives 349 rows a block; a row wider than a block still
    // gets a block of one row.
    const qint64 rowsPerBlock = std::max<qint64>(1, blockSize / stride);
    std::vector<uchar> block(size_t(layout.dataOffset + rowsPerBlock * stride));
    putHeaders(block.data(), layout);
    qint64 used = layout.dataOffset;
    // For a width of 5, the row holds 15 bytes; with a stride of 16, 1 padding byte is zeroed.
    const qint64 padding = stride - qint64(picture.width()) * 3;
    // Rows are written in the order the layout stores them.
    for (int stored = 0; stored < picture.height(); ++stored) {
        const int row = layout.topDown ? stored : layout.height - 1 - stored;
        const auto *pixels = reinterpret_cast<const QRgb *>(picture.constScanLine(row));
        uchar *out = block.data() + used;
        rgb32ToBgr24(pixels, out, picture.width());
        std::memset(out + stride - padding, 0, size_t(padding));
        used += stride;
        if (used + stride > qint64(block.size()) || stored == picture.height() - 1) {
            if (!writeAll(device, reinterpret_cast<const char *>(block.data()), used))
                return false;
            // The headers went out with the first block, so later blocks start at offset 0.
            used = 0;
        }
    }
    return true;
}

} // namespace gfx::bmp

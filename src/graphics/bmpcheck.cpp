/*
 * Checks a BMP file's structure in stages, each returning the first reason it finds or an empty
 * string. readHeader fills a Header, and checkFields tests the fields against each other and the
 * file size. checkBitFields then checks the colour masks when the compression asks for them, and
 * rowsInside confirms that uncompressed true-colour rows fit the file. bmpProblem runs these
 * stages on a whole file and then walks indexed pixel data without decoding it. bmpHeaderProblem
 * runs only the header stages on a file's start, given the whole file's size.
 */
#include "graphics/bmpcheck.h"

#include "graphics/bmpformat.h"
#include "graphics/bmpindexed.h"

#include <QCoreApplication>

#include <bit>

namespace gfx {

namespace {

using namespace bmp;

constexpr qint64 maxDensity = 1000000; // pixels per metre, over 25,000 dpi
constexpr qint64 colourMasksSize = 12; // behind a 40-byte header with bit fields

QString checkFields(const Reader &in, const Header &h)
{
    if (h.width <= 0 || h.height <= 0)
        return QCoreApplication::translate("BmpCheck", "invalid picture size %1 x %2")
            .arg(h.width)
            .arg(h.height);
    if (h.planes != 1)
        return QCoreApplication::translate("BmpCheck", "invalid plane count %1").arg(h.planes);
    // Widened to qint64 before qAbs, since the absolute value of the smallest qint32 does not fit
    // in 32 bits.
    if (qAbs(qint64(h.xDensity)) > maxDensity || qAbs(qint64(h.yDensity)) > maxDensity)
        return QCoreApplication::translate("BmpCheck", "pixel density out of range");
    // The second test subtracts instead of adding, so dataOffset plus imageSize cannot overflow;
    // after the first test the difference is not negative.
    if (h.dataOffset > in.size() || h.imageSize > in.size() - h.dataOffset)
        return QCoreApplication::translate("BmpCheck", "the pixel data lies outside the file");
    if (h.dataOffset < fileHeaderSize + h.headerSize)
        return QCoreApplication::translate("BmpCheck", "the pixel data overlaps the header");
    if (h.topDown && (h.compression == rle8Compression || h.compression == rle4Compression))
        return QCoreApplication::translate("BmpCheck", "compressed pictures cannot be stored top-down");
    // bitCount is at most 8 here, so the shift stays in range; for example, 4 bits allow at most
    // 16 colours.
    if (h.bitCount <= 8 && h.colorsUsed > (1u << h.bitCount))
        return QCoreApplication::translate("BmpCheck", "palette larger than the bit count allows");
    return QString();
}

// Each colour mask must be a non-empty run of bits inside the pixel, apart from the others.
QString checkBitFields(const Reader &in, const Header &h)
{
    if (h.bitCount != 16 && h.bitCount != 32)
        return QCoreApplication::translate("BmpCheck", "bit fields need 16 or 32 bits per pixel");
    const qint64 at = fileHeaderSize + 40;
    if (!in.has(at, colourMasksSize))
        return QCoreApplication::translate("BmpCheck", "the file ends inside its colour masks");
    // Headers of 52 bytes or more already span these 12 bytes, and checkFields keeps the data
    // behind the header, so only the 40-byte header needs this test.
    if (h.headerSize == 40 && h.dataOffset < at + colourMasksSize)
        return QCoreApplication::translate("BmpCheck", "the pixel data overlaps the colour masks");
    const quint32 masks[3] = {in.u32(at), in.u32(at + 4), in.u32(at + 8)};
    // Built in 64 bits so that 32 bits per pixel gives 0xffffffff without a shift by 32; 16 bits
    // give 0xffff.
    const quint64 pixelBits = (quint64(1) << h.bitCount) - 1;
    quint32 seen = 0;
    for (const quint32 mask : masks) {
        // An empty mask is refused before its trailing zeros are counted: shifting by all 32
        // of them is undefined.
        if (mask == 0)
            return QCoreApplication::translate("BmpCheck", "invalid colour masks");
        const quint32 run = mask >> std::countr_zero(mask);
        // A contiguous run shifted down to bit 0 plus one is a power of two, so the AND is zero:
        // mask 0xf0 gives run 0x0f and 0x0f & 0x10 is 0, but mask 0xb0 gives 0x0b and 0x0b & 0x0c
        // is 0x08, which is refused.
        if ((run & (run + 1)) != 0 || (mask & seen) != 0 || mask > pixelBits)
            return QCoreApplication::translate("BmpCheck", "invalid colour masks");
        seen |= mask;
    }
    return QString();
}

// Everything that the headers alone decide, with the size of the whole file.
QString headerProblem(const Reader &in, Header &h)
{
    QString problem = readHeader(in, h);
    if (problem.isEmpty())
        problem = checkFields(in, h);
    if (!problem.isEmpty())
        return problem;
    if (h.compression == bitFieldsCompression && h.headerSize != 64) {
        problem = checkBitFields(in, h);
        if (!problem.isEmpty())
            return problem;
    }
    const bool uncompressed = h.compression == rgbCompression || h.compression == bitFieldsCompression;
    // Compressed data has no fixed row size, and indexed rows are measured when they are read.
    if (uncompressed && (h.bitCount == 16 || h.bitCount == 24 || h.bitCount == 32)
        && !rowsInside(in, h, rowStride(h)))
        return QCoreApplication::translate("BmpCheck", "the pixel data lies outside the file");
    return QString();
}

} // namespace

QString bmpProblem(const QByteArray &file)
{
    const Reader in(file);
    Header h;
    const QString problem = headerProblem(in, h);
    if (!problem.isEmpty())
        return problem;
    // With no picture, readIndexed only checks the indices and runs.
    if (isIndexed(h))
        return readIndexed(in, h, nullptr);
    return QString();
}

QString bmpHeaderProblem(const QByteArray &head, qint64 fileSize)
{
    // Range checks use fileSize while reads stay inside the bytes of the head.
    const Reader in(head, fileSize);
    Header h;
    return headerProblem(in, h);
}

} // namespace gfx

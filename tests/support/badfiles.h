#pragma once

#include <QByteArray>
#include <QImage>

// Contents of damaged and unusual input files, made in the test rather than kept as fixtures.
namespace badfiles {

// A picture as a 24-bit BMP file and as a PNG file.
QByteArray bmpBytes(const QImage &picture);
QByteArray pngBytes(const QImage &picture);

// A 100-byte BMP file whose header declares 100000 x 100000 pixels of 24 bits.
QByteArray hugeDeclaredBmp();

// Text as UTF-16 (little endian) with its byte-order mark.
QByteArray utf16WithBom(const QString &text);

// Bytes 0 to 255 repeated to `size` bytes: no text at all.
QByteArray binary(int size);

} // namespace badfiles

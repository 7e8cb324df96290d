#pragma once

#include "graphics/bmpformat.h"
#include "graphics/error.h"
#include "graphics/readonlyfile.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace level {

class CoveredSpans;
class DecodedPictures;

// A picture file opened for one redraw of the canvas: its file is open, its headers are checked
// and its size is known, but only the pixels that a drawing needs are read.
//
// Uncompressed 24-bit and 32-bit BMP files are read straight onto the surface: only the rows
// that land on it uncovered are read and only their uncovered pixels converted, and a picture
// wholly outside the surface or wholly covered costs its header alone. Every other file, and
// any file the fast path finds odd (unusual header, truncated data), goes to the general picture
// reader when it is opened, which decodes it or throws gfx::Error naming the file and the reason.
// One OpenedPicture may draw many objects that show the same file.
class OpenedPicture {
public:
    // Opens and checks the picture file at `path`; throws gfx::Error for a file that cannot be
    // drawn. A file the general reader must decode is decoded through `decoded` when given, so
    // that pictures opened through it share their pixels.
    explicit OpenedPicture(const QString &path, DecodedPictures *decoded = nullptr);

    QSize size() const { return m_size; }

    // Draws the picture unscaled onto `surface` (Format_RGB32) with its top-left corner at `at`,
    // clipped to the surface, where `covered` leaves the surface uncovered, and marks what it drew
    // covered. Opaque, or without the pixels of the `transparent` colour when one is given (those
    // leave the surface uncovered). A file that no longer holds the rows its headers promised (it
    // changed since it was opened) is read again by the general reader, which may throw; from
    // then on every drawing of this picture throws that same error.
    void drawUncovered(QImage &surface, QPoint at, CoveredSpans &covered,
                       std::optional<QRgb> transparent = std::nullopt);

private:
    bool drawFast(QImage &surface, QPoint at, CoveredSpans &covered);
    void drawDecoded(QImage &surface, QPoint at, CoveredSpans &covered) const;
    void drawDecodedWithout(QRgb transparent, QImage &surface, QPoint at, CoveredSpans &covered) const;
    void decode(DecodedPictures *decoded);

    QString m_path;
    gfx::ReadOnlyFile m_file;
    QSize m_size;
    std::optional<gfx::bmp::PixelLayout> m_layout; // set while the fast path reads the file
    std::unique_ptr<uchar[]> m_head;               // the first bytes of the file, all of a small one
    qint64 m_headSize = 0;
    QImage m_decoded;                              // the picture, when the general reader decoded it
    std::optional<gfx::Error> m_failure;           // why the file could not be read again
};

// Draws the picture file at `path` unscaled onto `surface` (Format_RGB32) with its top-left corner
// at `at`, clipped to the surface, opaque or without the `transparent` colour, and returns the
// picture's size. Throws gfx::Error naming the file and the reason for a file that cannot be
// drawn.
QSize drawPictureFile(QImage &surface, QPoint at, const QString &path, std::optional<QRgb> transparent = std::nullopt);

} // namespace level

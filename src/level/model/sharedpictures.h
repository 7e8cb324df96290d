#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

namespace level {

class OpenedPicture;

// The picture in the file at `path`, decoded whole by the general reader, in Format_RGB32 or
// Format_ARGB32 (drawn opaque). Throws gfx::Error naming the file and the reason.
QImage decodeWhole(const QString &path);

// Pictures decoded whole by the general reader, one for each file however its path spells it
// (through links, or with "." and ".." parts): every object showing a file shares its one
// decoded QImage, so a level showing one large picture a hundred times holds it once.
class DecodedPictures {
public:
    // decodeWhole(path), decoded at the first request for its file and shared from then on. A
    // file that cannot be decoded throws at every request.
    QImage decode(const QString &path);

private:
    QHash<QString, QImage> m_byFile; // by canonical path
};

// The pictures of one redraw, or of one level being opened: each path is opened once, and the
// objects that show it share that OpenedPicture, and through DecodedPictures its pixels.
// Nothing is kept beyond the life of this set, so the next redraw reads the files again.
class SharedPictures {
public:
    // The picture at `path`, opened and checked at the first request. Throws gfx::Error for a
    // file that cannot be drawn (and opens it anew at the next request).
    std::shared_ptr<OpenedPicture> open(const QString &path);

private:
    QHash<QString, std::shared_ptr<OpenedPicture>> m_byPath;
    DecodedPictures m_decoded;
};

} // namespace level

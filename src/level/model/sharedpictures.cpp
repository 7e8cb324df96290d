#include "level/model/sharedpictures.h"

#include "graphics/pictures.h"
#include "level/model/bmpblit.h"

#include <QFileInfo>

namespace level {

QImage decodeWhole(const QString &path)
{
    QImage picture = gfx::loadPicture(path);
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = std::move(picture).convertToFormat(QImage::Format_RGB32);
    return picture;
}

QImage DecodedPictures::decode(const QString &path)
{
    // Only pictures the fast path cannot draw come here, so the cost of resolving links is
    // small beside the decoding it may save.
    QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        file = path; // the reader names what is wrong with it
    if (const auto found = m_byFile.constFind(file); found != m_byFile.constEnd())
        return *found;
    const QImage picture = decodeWhole(path);
    m_byFile.insert(file, picture);
    return picture;
}

std::shared_ptr<OpenedPicture> SharedPictures::open(const QString &path)
{
    if (const auto found = m_byPath.constFind(path); found != m_byPath.constEnd())
        return *found;
    auto picture = std::make_shared<OpenedPicture>(path, &m_decoded);
    m_byPath.insert(path, picture);
    return picture;
}

} // namespace level

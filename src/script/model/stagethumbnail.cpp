/*
 * Renders a level's top-left corner into a small storyboard image by opening the level and drawing
 * its placements with their pictures.
 */
#include "script/model/stagethumbnail.h"

#include "level/model/levelfile.h"
#include "level/model/levelrender.h"

namespace script {

QImage stageThumbnail(const QString &levelPath)
{
    level::OpenedLevel opened = level::openLevel(levelPath);
    QImage thumbnail(thumbnailWidth, thumbnailHeight, QImage::Format_RGB32);
    level::redrawLevel(thumbnail, opened.placements, opened.pictures);
    return thumbnail;
}

} // namespace script

/*
 * Turns an active object into a tileset. framesPicture lays the strip's frames in one row,
 * followed by 16 sequence tiles. spriteTileset describes that same row as tiles and adds an
 * animated tile for each sequence that plays any frame. Both place sequences through sequenceTile,
 * so the picture and the file agree on where each sequence lies. writeSpriteTileset saves the
 * picture first and then the tileset file that names it. If the picture cannot be made, that is
 * reported as a failure to write the picture's file.
 */
#include "active/model/spritetileset.h"

#include "active/model/creatorstate.h"
#include "active/model/framegeometry.h"
#include "active/model/previewsequence.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "graphics/textutil.h"
#include "graphics/wholefile.h"
#include "mapfiles/mapwriter.h"
#include "workspace/paths.h"

#include <QCoreApplication>

#include <limits>

namespace active {

namespace {

// A frame's duration when the speed holds the first frame: Tiled still wants one.
constexpr int stillFrameDuration = 100;

QString directionText(runtime::Direction direction)
{
    return QLatin1String(runtime::directionName(direction));
}

QString kindText(int kind)
{
    // Kinds count from 1 here, while AnimationKind counts from 0, hence kind - 1.
    return QLatin1String(runtime::kindName(runtime::AnimationKind(kind - 1)));
}

} // namespace

int sequenceTile(int frameCount, runtime::Direction direction, int kind)
{
    // Frames take tile ids 0 to frameCount - 1, so the sequence tiles start right after them:
    // direction value 0 with kind 1 gets id frameCount.
    return frameCount + int(direction) * kindCount + (kind - 1);
}

QString sequenceTileType(runtime::Direction direction, int kind)
{
    return directionText(direction) + QLatin1Char('.') + kindText(kind);
}

int frameDuration(int speed)
{
    const int fps = playingSpeed(speed);
    // Example: speed 30 gives 1000 / 30 = 33.3, so 33 ms; speed 70 plays at 60 and gives 16.7, so
    // 17 ms.
    return fps == 0 ? stillFrameDuration : gfx::roundToInt(gfx::divide(1000, fps));
}

// Both beside the object file: its path with ".bvt" replaced.
QString tilesetPath(const QString &objectName)
{
    return ws::siblingPath(ws::objectFilePath(objectName), ws::Sibling::Tileset);
}

QString framesPicturePath(const QString &objectName)
{
    return ws::siblingPath(ws::objectFilePath(objectName), ws::Sibling::FramesPicture);
}

QImage framesPicture(const State &s, const QImage &strip, int frameCount)
{
    const FrameGeometry geometry = frameGeometry(strip.size(), frameCount);
    if (geometry.width <= 0 || geometry.height <= 0)
        throw gfx::Error(QCoreApplication::translate("SpriteTileset", "Frames of %1 x %2 pixels hold no picture")
                             .arg(geometry.width)
                             .arg(geometry.height));
    // Computed in 64 bits, since frameCount + 16 tiles of a wide frame can pass the int range;
    // such a width leaves the picture null and throws below.
    const qint64 width = (qint64(frameCount) + sequenceTileCount) * geometry.width;
    QImage picture = width <= std::numeric_limits<int>::max() ? gfx::whitePicture(int(width), geometry.height)
                                                              : QImage();
    if (picture.isNull())
        throw gfx::Error(
            QCoreApplication::translate("SpriteTileset", "A picture of %1 x %2 pixels is too large to make")
                .arg(width)
                .arg(geometry.height));
    const auto tileRect = [&geometry](int tile) {
        // Tile t starts at x = t x frame width; frame m goes to tile m - 1, matching the 0-based
        // ids that the tileset's animations use.
        return QRect(tile * geometry.width, 0, geometry.width, geometry.height);
    };
    for (int frame = 1; frame <= frameCount; ++frame)
        copyFrame(picture, tileRect(frame - 1), strip, frameRect(geometry, frame));
    for (runtime::Direction direction : runtime::directions)
        for (int kind = 1; kind <= kindCount; ++kind) {
            const QList<int> frames = sequenceFrames(s, direction, kind, frameCount);
            // A sequence tile shows only its first frame; a sequence with no frames keeps the
            // white ground.
            if (!frames.isEmpty())
                copyFrame(picture, tileRect(sequenceTile(frameCount, direction, kind)), strip,
                          frameRect(geometry, frames.first()));
        }
    return picture;
}

mapfiles::Tileset spriteTileset(const State &s, const SpriteSheet &sheet)
{
    mapfiles::Tileset tileset;
    tileset.name = sheet.name;
    tileset.tileWidth = sheet.frameSize.width();
    tileset.tileHeight = sheet.frameSize.height();
    // Frames and sequence tiles share a single row, so the column count is also the tile count,
    // and the image is that many tiles wide.
    tileset.columns = sheet.frameCount + sequenceTileCount;
    tileset.tileCount = tileset.columns;
    tileset.image = {sheet.picture, tileset.columns * tileset.tileWidth, tileset.tileHeight,
                     mapfiles::transText(sheet.transparent)};
    tileset.properties = {{QStringLiteral("frameCount"), mapfiles::intType, gfx::numberText(sheet.frameCount)},
                          {QStringLiteral("mainFrame"), mapfiles::intType, gfx::numberText(sheet.mainFrame)}};
    const int duration = frameDuration(sheet.speed);
    for (runtime::Direction direction : runtime::directions)
        for (int kind = 1; kind <= kindCount; ++kind) {
            const QList<int> frames = sequenceFrames(s, direction, kind, sheet.frameCount);
            // A sequence with no frames gets no tile entry, although its tile still lies in the
            // picture.
            if (frames.isEmpty())
                continue;
            mapfiles::Tile tile;
            tile.id = sequenceTile(sheet.frameCount, direction, kind);
            tile.type = sequenceTileType(direction, kind);
            tile.properties = {{QStringLiteral("direction"), QString(), directionText(direction)},
                               {QStringLiteral("kind"), QString(), kindText(kind)}};
            for (int frame : frames)
                tile.animation << mapfiles::Frame{frame - 1, duration};
            tileset.tiles << tile;
        }
    return tileset;
}

void writeSpriteTileset(const QString &objectName, const State &s, const QImage &strip, int frameCount,
                        int mainFrame, int speed, std::optional<QRgb> transparent)
{
    const QString picturePath = framesPicturePath(objectName);
    QImage picture;
    try {
        picture = framesPicture(s, strip, frameCount);
    } catch (const gfx::Error &failure) {
        gfx::throwFileError(gfx::FileAction::Write, picturePath, failure.message());
    }
    gfx::savePng(picture, picturePath);
    // framesPicture has already refused a geometry without pixels, so the frame size written here
    // matches the picture's tiles.
    const FrameGeometry geometry = frameGeometry(strip.size(), frameCount);
    const SpriteSheet sheet{gfx::trimmed(objectName), QSize(geometry.width, geometry.height), frameCount, mainFrame,
                            speed, picturePath, transparent};
    mapfiles::writeTileset(spriteTileset(s, sheet), tilesetPath(objectName));
}

} // namespace active

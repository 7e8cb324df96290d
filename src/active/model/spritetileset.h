#pragma once

#include "mapfiles/mapmodel.h"
#include "runtime/direction.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// An active object as a tileset that other tools and engines read: one picture with the frames
// and then one tile for each of the 16 sequences, and a tileset file that animates each sequence
// tile with its frames.
namespace active {

struct State;

// The sequence tiles follow the frame tiles, direction by direction (right, up, left, down) and
// within a direction kind by kind (rest, movement, attack, destruction).
constexpr int sequenceTileCount = 16;

// The tile id of the sequence of `direction` and `kind` (1 to 4).
int sequenceTile(int frameCount, runtime::Direction direction, int kind);

// How a tile type names a sequence: "right.rest" ... "down.destruction".
QString sequenceTileType(runtime::Direction direction, int kind);

// How long each frame of an animation shows, in milliseconds: 1000 / the speed in frames per
// second, rounded to the nearest, ties to even, with speeds above the fastest playing at the
// fastest; 100 ms for a speed of 0 or less.
int frameDuration(int speed);

// Where the tileset and its picture lie: beside the object file, as <dir>/objects/<name>.tsx and
// <dir>/objects/<name>-frames.png.
QString tilesetPath(const QString &objectName);
QString framesPicturePath(const QString &objectName);

// The picture: one row of frame count + 16 tiles of the frame size. Tiles 1 to the frame count
// are the frames as the frame geometry cuts them (white outside the strip); each sequence tile
// shows its sequence's first frame, or white when the sequence plays no frame. Throws gfx::Error
// when the frames hold no pixel or the picture cannot be made.
QImage framesPicture(const State &s, const QImage &strip, int frameCount);

// What the tileset file holds, with `picture` the absolute path of the frames picture.
struct SpriteSheet {
    QString name;
    QSize frameSize;
    int frameCount = 0;
    int mainFrame = 0;
    int speed = 0;
    QString picture;
    std::optional<QRgb> transparent = std::nullopt; // the colour the frames do not draw
};
mapfiles::Tileset spriteTileset(const State &s, const SpriteSheet &sheet);

// Writes the frames picture and then the tileset file beside the object file, each in one step;
// a failure throws gfx::Error naming the file and leaves any earlier file of that name whole.
void writeSpriteTileset(const QString &objectName, const State &s, const QImage &strip, int frameCount,
                        int mainFrame, int speed, std::optional<QRgb> transparent = std::nullopt);

} // namespace active

#pragma once

#include "level/model/bmpblit.h"
#include "level/model/events.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "mapfiles/mapmodel.h"

#include <QStringList>

// The level as a Tiled map: a map of the canvas's size in 1 x 1 pixel tiles, one image-collection
// tileset with a tile for every distinct object picture, and one object layer "objects" with a
// tile object for every placed object, in placement order.
namespace level {

// The map property of a tile that names its object file, and the level's background colour.
inline const QString objectFileProperty = QStringLiteral("object");
inline const QString levelBackground = QStringLiteral("#000000");
inline const QString eventsProperty = QStringLiteral("events");
// The map property holding the level's comment, which the game's storyboard shows.
inline const QString commentProperty = QStringLiteral("comment");

// The map that stands for `placements`. Each picture's size is read from its file; a picture
// that cannot be read keeps the size the last redraw found.
// Its events are the map property "events" and its comment the map property "comment", each when
// there is one.
mapfiles::Map levelMap(const QList<Placement> &placements, const Events &events = {}, const QString &comment = {});

// Writes the level to `path` in one step: a failure throws gfx::Error and leaves any earlier
// file there as it was.
void saveLevel(const QString &path, const QList<Placement> &placements, const Events &events = {},
               const QString &comment = {});

// A level read from its file, checked and ready to be shown.
struct OpenedLevel {
    QList<Placement> placements; // sized from their pictures
    Events events;
    QString comment;
    OpenedPictures pictures;     // placement j's picture, open, for the first redraw (shared per file)
    QStringList leftOut;         // what the file held that the level does not keep (a summary)
};

// Reads and checks the level file at `path`, and opens every object's picture. Objects of every
// object layer are taken in file order, layers in file order; positions are rounded to the
// nearest pixel, ties to even; an object's kind is its own type, else its tile's, else "fon".
// Any failure throws gfx::Error naming the file and the reason, before anything is shown.
OpenedLevel openLevel(const QString &path);

} // namespace level

#pragma once

#include "level/model/movement.h"
#include "mapfiles/mapmodel.h"

#include <QStringList>

// A placed object's movement as custom properties of its map object: "movement"
// ("eight-directions" or "path") and "speed" (int, 0 to 100); for eight directions "key-left",
// "key-right", "key-up", "key-down" (the key codes; a key not chosen has no property); for a path
// "path-mode" ("back-and-forth" or "loop") and "path", its points relative to the object's place
// written "dx,dy dx,dy ...". An object without movement has none.
namespace level {

mapfiles::Properties movementProperties(const Movement &movement);

// The movement that `object`'s properties give a placed object of `kind`. A property we do not
// know, and on an object without "movement" any property at all, is added to `leftOut`; a value
// that is not valid (an unknown movement, a speed that is not a whole number from 0 to 100, an
// unknown key code, one key on two directions, a path that is not points, properties of the other
// movement, movement on a background) throws gfx::Error
// naming `path`, the line and column, and the object.
Movement readMovement(const mapfiles::MapObject &object, const QString &kind, const QString &path,
                      QStringList &leftOut);

// Whether `name` is one of the movement properties, which belong to objects only.
bool isMovementProperty(const QString &name);

} // namespace level

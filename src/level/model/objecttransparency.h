#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace level {

// The colour an object's pictures do not draw: for an active object, the transparent colour of
// the sprite tileset beside its object file; none for a background, for an object without a
// tileset or whose tileset names none, and for a tileset that cannot be read (play reports that
// one when it reads the tileset itself).
std::optional<QRgb> objectTransparency(const QString &kind, const QString &objectFile);

} // namespace level

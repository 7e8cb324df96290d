#pragma once

#include <QImage>
#include <QString>

namespace script {

// The size of a stage's thumbnail in the storyboard: the top-left of its level's first screen.
constexpr int thumbnailWidth = 137;
constexpr int thumbnailHeight = 81;

// The top-left thumbnailWidth x thumbnailHeight of the level at `levelPath` as the level canvas
// draws it. Throws gfx::Error when the level or one of its pictures cannot be read.
QImage stageThumbnail(const QString &levelPath);

} // namespace script

#pragma once

#include <QString>
#include <QStringList>

namespace sample {

// Fills `dir` with a workspace a newcomer can use at once: images/ with the events toolbar
// glyphs, the script thumbnail, a PNG tileset and a BMP frame strip, objects/ with one
// background and one active object, and levels/sample.tmx, a level that plays: the background
// over the whole canvas and the walker steered by the arrow keys. Existing files are never replaced. Returns the files it
// created (absolute paths); throws gfx::Error when a file cannot be written.
QStringList createSampleWorkspace(const QString &dir);

} // namespace sample

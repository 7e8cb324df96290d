#pragma once

#include <QColor>
#include <QImage>

namespace bg {

class State;

// Colour of the background picture where no fragment lies.
inline const QColor fieldColor = QColor(255, 245, 255);
// Extent of the filled rectangle: a picture larger than this keeps its pixels beyond it.
constexpr int fillExtent = 1500;

// The render: fills `picture` with the field colour inside a black 1-pixel outline of
// (0, 0)-(1500, 1500), then copies the fragment of every field cell [0, columns) x [0, rows)
// from `source` to its place, cells laid out at the fragment size of the last slicing.
void renderField(const State &s, int columns, int rows, const QImage &source, QImage &picture);

} // namespace bg

#pragma once

#include "runtime/sheet.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// Where the frames of a strip lie: frames stand side by side, all as high as the strip and all
// of one width, numbered from 1.
namespace active {

// The frame size, as the game core cuts frames too.
using FrameGeometry = runtime::FrameGeometry;

// Frame width = the strip's width / frame count rounded to the nearest, ties to even; frame
// height = the strip's height. Throws gfx::DivisionByZero for a frame count of 0. A negative
// count gives a negative width.
FrameGeometry frameGeometry(QSize strip, int frameCount);

// A frame's rectangle in the strip (right and bottom exclusive). 64-bit, since any 32-bit frame
// number is accepted and its rectangle may lie far outside the strip.
struct FrameRect {
    qint64 left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameRect &) const = default;
};

// Frame m: left = (m - 1) x frame width, top 0, right = left + frame width, bottom = frame height.
FrameRect frameRect(FrameGeometry geometry, int frame);

// Stretches the frame rectangle of the strip onto `dst` of `surface` by nearest neighbour. An
// empty rectangle (width or height 0 or less) draws nothing; the part of a frame outside the
// strip reads as white.
void copyFrame(QImage &surface, const QRect &dst, const QImage &strip, const FrameRect &frame);

// The frame cut out at 1:1 into a picture of frame width x frame height. Throws gfx::Error when
// that size is not positive (a frame count that is negative or too large for the strip).
QImage cutFrame(const QImage &strip, FrameGeometry geometry, int frame);

} // namespace active

#pragma once

class QImage;
class QString;

// What a sequence slot shows.
namespace active {

constexpr int slotPictureSize = 57;

// Draws a slot from its sequence entry: a frame number of 1 or more stretches that frame of the
// strip over the whole slot picture (the frame geometry follows the frame count, and a count of
// 0 throws gfx::DivisionByZero); an empty entry (0 or less) draws a black outline filled with
// white over the whole picture.
void drawSlot(QImage &slotPicture, const QString &entry, const QImage &strip, int frameCount);

} // namespace active

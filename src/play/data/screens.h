#pragma once

#include <QSize>
#include <QString>

#include <span>

// The phone screens a level can be played on.
namespace play {

// 128 x 160, 176 x 208, 240 x 320, 240 x 400 and 360 x 640, smallest first.
std::span<const QSize> screenSizes();

// The index of 240 x 320, the screen play starts on until another is chosen.
constexpr int defaultScreen = 2;

// How the screen list shows a size: "240 x 320".
QString screenCaption(QSize size);

} // namespace play

/*
 * Keeps the fixed list of phone screen sizes, smallest first, and formats a size as width by
 * height.
 */
#include "play/data/screens.h"

namespace play {

namespace {
const QSize sizes[] = {QSize(128, 160), QSize(176, 208), QSize(240, 320), QSize(240, 400), QSize(360, 640)};
} // namespace

std::span<const QSize> screenSizes()
{
    return sizes;
}

QString screenCaption(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace play

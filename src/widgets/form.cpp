#include "widgets/form.h"

#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

// The frame that layouts assume around a window's client area.
constexpr int frameWidth = 8;
constexpr int frameHeight = 27;

} // namespace

QSize clientSizeFor(int outerWidth, int outerHeight)
{
    return QSize(std::max(outerWidth - frameWidth, 0), std::max(outerHeight - frameHeight, 0));
}

void setOuterGeometry(QWidget *window, int left, int top, int outerWidth, int outerHeight)
{
    window->move(left, top);
    window->resize(clientSizeFor(outerWidth, outerHeight));
}

// Moves the window so its frame lies inside the screen's available area; a window larger than
// that area keeps its top-left corner at the area's top-left.
void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int x = std::max(std::min(frame.left(), area.left() + area.width() - frame.width()), area.left());
    const int y = std::max(std::min(frame.top(), area.top() + area.height() - frame.height()), area.top());
    window->move(x, y);
}

} // namespace ui

#include "widgets/form.h"

#include "widgets/speedbutton.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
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

void setUpWindow(QWidget *window, const char *formName, const QString &caption, int left, int top,
                 int outerWidth, int outerHeight)
{
    setControlName(window, formName);
    window->setWindowTitle(caption);
    setOuterGeometry(window, left, top, outerWidth, outerHeight);
}

void setControlName(QWidget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
}

QLabel *label(QWidget *parent, const char *name, int left, int top, int width, int height,
              const QString &caption, LabelSize size)
{
    auto *label = place(new QLabel(caption, parent), name, left, top, width, height);
    if (size == LabelSize::FitCaption && !caption.isEmpty())
        label->adjustSize();
    return label;
}

QPushButton *button(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const QString &caption)
{
    auto *button = place(new QPushButton(caption, parent), name, left, top, width, height);
    // Inside a dialog a push button would otherwise become the default button and run its
    // handler when Enter is pressed in any edit of the window; layouts give no window a
    // default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

SpeedButton *speedButton(QWidget *parent, const char *name, int left, int top, int width, int height,
                         const QString &caption)
{
    auto *button = place(new SpeedButton(parent), name, left, top, width, height);
    button->setText(caption);
    return button;
}

QAction *menuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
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

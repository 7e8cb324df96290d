/*
 * A focusless tool button with optional exclusive grouping. A group index above 0 makes it
 * checkable. Whenever it becomes checked, by click or by setChecked, it unchecks direct siblings
 * that share its index. Clicking a grouped button that is already down leaves it down.
 */
#include "widgets/speedbutton.h"

#include "graphics/pictures.h"

#include <QPixmap>

namespace ui {

SpeedButton::SpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // toggled also fires for setChecked calls, so setting a button down in code releases its group
    // too.
    connect(this, &QAbstractButton::toggled, this, [this](bool down) {
        if (down)
            releaseOthers();
    });
}

void SpeedButton::setGroupIndex(int group)
{
    m_group = group;
    // A group of 0 or less turns it back into a plain push button, left up.
    setCheckable(group > 0);
    if (group <= 0)
        setChecked(false);
}

void SpeedButton::loadGlyph(const QString &path)
{
    setGlyph(gfx::loadPicture(path));
}

void SpeedButton::setGlyph(const QImage &glyph)
{
    setIcon(QIcon(QPixmap::fromImage(glyph)));
    setIconSize(glyph.size());
}

// A grouped button stays down when pressed again.
void SpeedButton::nextCheckState()
{
    // Qt calls this only for checkable buttons, that is grouped ones. The default would toggle a
    // down button back up.
    setChecked(true);
}

void SpeedButton::releaseOthers()
{
    if (m_group <= 0 || !parentWidget())
        return;
    // Only direct children of the same parent are searched, so buttons in different panels never
    // release each other.
    const auto siblings = parentWidget()->findChildren<SpeedButton *>(Qt::FindDirectChildrenOnly);
    for (SpeedButton *other : siblings)
        if (other != this && other->m_group == m_group)
            other->setChecked(false);
}

} // namespace ui

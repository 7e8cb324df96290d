/*
 * A QMenu whose automatic showing can be switched off, plus a helper that wires right clicks on
 * any widget to it.
 */
#include "widgets/popupmenu.h"

namespace ui {

PopupMenu::PopupMenu(QWidget *parent)
    : QMenu(parent)
{
}

void PopupMenu::popupIfAutomatic(const QPoint &globalPos)
{
    if (m_autoPopup)
        popup(globalPos);
}

void attachPopup(QWidget *widget, PopupMenu *menu)
{
    // With CustomContextMenu the widget emits customContextMenuRequested with a widget-local
    // point. That point is mapped to global coordinates.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [widget, menu](const QPoint &pos) { menu->popupIfAutomatic(widget->mapToGlobal(pos)); });
}

} // namespace ui

/*
 * Restyles scroll bars so the thumb is a grey box on a light groove. A proxy style lets the
 * wrapped style draw only the arrow buttons, then paints the groove and thumb itself.
 * showScrollThumbs puts one such style on both bars of a scroll area, and the style is owned by
 * that area.
 */
#include "widgets/scrollthumbs.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace ui {

namespace {

// Draws scroll bars as the toolkit does, but with a grey thumb on a light groove, as most
// desktops draw them.
class ThumbStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        // Every other complex control, or an option that is not a slider option, is drawn
        // unchanged by the wrapped style.
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider arrowsOnly = *bar;
        // Removing the slider, groove and page parts from a copy of the option leaves only the
        // arrow buttons for the base style to draw.
        arrowsOnly.subControls &= ~(SC_ScrollBarSlider | SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
        QProxyStyle::drawComplexControl(control, &arrowsOnly, painter, widget);
        painter->save();
        // The whole groove rect is filled, covering the page areas the base style no longer draws.
        painter->fillRect(subControlRect(control, option, SC_ScrollBarGroove, widget), QColor(244, 244, 244));
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        // No thumb is drawn when the slider part was not requested or its rect is invalid.
        if (bar->subControls & SC_ScrollBarSlider && thumb.isValid()) {
            // The thumb is darker while it is the active sub-control.
            const bool active = bar->activeSubControls & SC_ScrollBarSlider;
            painter->setPen(QColor(128, 128, 128));
            painter->setBrush(active ? QColor(140, 140, 140) : QColor(166, 166, 166));
            // A 1-pixel pen outline covers one pixel past the right and bottom. Shrinking by 1 on
            // the top and left and 2 on the bottom and right leaves a one-pixel margin on every
            // side.
            painter->drawRect(thumb.adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }
};

} // namespace

void showScrollThumbs(QAbstractScrollArea *area)
{
    // setStyle does not take ownership, so parenting the style to the area deletes it with the
    // area.
    auto *style = new ThumbStyle;
    style->setParent(area);
    for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        bar->setStyle(style);
}

} // namespace ui

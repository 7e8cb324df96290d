#include "level/model/levelrender.h"

#include "level/model/bmpblit.h"
#include "level/model/coveredspans.h"
#include "level/model/sharedpictures.h"
#include "graphics/error.h"

#include <memory>
#include <optional>
#include <vector>

namespace level {

namespace {

// Black ground, then objects [0, count) from the top one down. Returns how many were drawn
// before the first that failed (count when none did), and that failure.
qsizetype drawFromTheTop(QImage &surface, const QList<Placement> &placements, const OpenedPictures &opened,
                         qsizetype count, std::optional<gfx::Error> &failure)
{
    static CoveredSpans covered;
    surface.fill(Qt::black);
    covered.reset(surface.height());
    for (qsizetype j = count - 1; j >= 0; --j) {
        const Placement &p = placements[j];
        try {
            opened[size_t(j)]->drawUncovered(surface, QPoint(p.x, p.y), covered, p.transparent);
        } catch (const gfx::Error &error) {
            // Only a file that changed since it was opened fails here, and so do the objects
            // before this one that share its picture.
            failure = error;
            return j;
        }
    }
    return count;
}

// Draws the objects whose pictures are open (a prefix of the placements), sizes them, and throws
// `failure` when there is one.
void drawOpened(QImage &surface, QList<Placement> &placements, const OpenedPictures &opened,
                std::optional<gfx::Error> failure)
{
    if (surface.format() != QImage::Format_RGB32)
        surface = surface.convertToFormat(QImage::Format_RGB32);

    // A file that changes while it is drawn stops the redraw at its object: the canvas is drawn
    // again with the objects before it only.
    qsizetype drawn = qsizetype(opened.size());
    for (;;) {
        const qsizetype reached = drawFromTheTop(surface, placements, opened, drawn, failure);
        if (reached == drawn)
            break;
        drawn = reached;
    }

    for (qsizetype j = 0; j < drawn; ++j) {
        const QSize size = opened[size_t(j)]->size();
        placements[j].width = size.width();
        placements[j].height = size.height();
    }
    if (failure)
        throw *failure;
}

} // namespace

void redrawLevel(QImage &surface, QList<Placement> &placements)
{
    // Every file is opened and checked in placement order, so the first that fails is the one
    // a redraw from the bottom up would stop at.
    SharedPictures pictures;
    OpenedPictures opened;
    opened.reserve(size_t(placements.size()));
    std::optional<gfx::Error> failure;
    for (const Placement &p : std::as_const(placements)) {
        try {
            opened.push_back(pictures.open(p.picturePath));
        } catch (const gfx::Error &error) {
            failure = error;
            break;
        }
    }
    drawOpened(surface, placements, opened, failure);
}

void redrawLevel(QImage &surface, QList<Placement> &placements, const OpenedPictures &opened)
{
    Q_ASSERT(opened.size() == size_t(placements.size()));
    drawOpened(surface, placements, opened, std::nullopt);
}

} // namespace level

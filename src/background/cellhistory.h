#pragma once

#include <QImage>
#include <QRect>

#include <cstddef>
#include <deque>
#include <optional>

namespace bg {

// One click on a map grid cell: the cell, its map grid entry before and after, and the pixels
// the grid showed in `area` (the cell's rectangle clipped to the grid's surface) before and after.
struct CellStep {
    int column = 0, row = 0;
    QRect area;
    int entryBefore = 0, entryAfter = 0;
    QImage pixelsBefore, pixelsAfter;
};

// What an undo or a redo puts back into one cell: its entry, and the pixels of `area`.
struct CellChange {
    int column = 0, row = 0;
    QRect area;
    int entry = 0;
    QImage pixels;
};

// The undo history of the map grid's cell clicks: a line of steps, the done ones followed by
// those that can be redone. Recording a step drops the ones that could be redone. The oldest
// steps are dropped once there are more than `maxSteps`, or once the pixels of all steps take
// more than `maxBytes`; the newest step always stays, however large.
class CellHistory {
public:
    static constexpr int defaultMaxSteps = 1000;
    static constexpr qsizetype defaultMaxBytes = qsizetype(64) * 1024 * 1024;

    explicit CellHistory(int maxSteps = defaultMaxSteps, qsizetype maxBytes = defaultMaxBytes);

    void record(CellStep step);
    // The change that takes the last done step back, or none when no step is done.
    std::optional<CellChange> undo();
    // The change that does the last undone step again, or none when there is no such step.
    std::optional<CellChange> redo();
    void clear();

    int undoCount() const { return int(m_done); }
    int redoCount() const { return int(m_steps.size() - m_done); }

private:
    static qsizetype bytesOf(const CellStep &step);
    void dropOldest();

    std::deque<CellStep> m_steps;
    std::size_t m_done = 0; // steps [0, m_done) are done, the rest can be redone
    int m_maxSteps;
    qsizetype m_maxBytes;
    qsizetype m_bytes = 0;  // pixel bytes of all steps held
};

} // namespace bg

#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace bg {

// A map grid entry that a step changed.
struct EntryChange {
    int column = 0, row = 0;
    int before = 0, after = 0;
};

// Pixels of the map grid's surface that a step changed: `area`, before and after.
struct PixelChange {
    QRect area;
    QImage before, after;
};

// One undoable step on the map grid: a cell click, a stroke over cells or the clearing of the
// field. `cellSize` is the map grid's cell size when the pixels were taken: they fit only a
// grid whose lines lie where they lay.
struct MapStep {
    QSize cellSize;
    std::vector<EntryChange> entries;
    std::vector<PixelChange> pixels;

    bool isEmpty() const { return entries.empty() && pixels.empty(); }
};

// What an undo or a redo puts back: the entries and the pixels of one side of a step.
struct MapChange {
    struct Entry {
        int column = 0, row = 0, value = 0;
    };
    struct Pixels {
        QRect area;
        QImage image;
    };
    QSize cellSize;
    std::vector<Entry> entries;
    std::vector<Pixels> pixels;
};

// The undo history of the map grid: a line of steps, the done ones followed by those that can
// be redone. Recording a step drops the ones that could be redone. The oldest steps are dropped
// once there are more than `maxSteps`, or once all steps take more than `maxBytes`; the newest
// step always stays, however large.
class CellHistory {
public:
    using StepId = unsigned long long; // never 0 for a recorded step
    static constexpr int defaultMaxSteps = 1000;
    static constexpr qsizetype defaultMaxBytes = qsizetype(64) * 1024 * 1024;

    explicit CellHistory(int maxSteps = defaultMaxSteps, qsizetype maxBytes = defaultMaxBytes);

    StepId record(MapStep step);
    // Adds `more` to step `id` while that step is the newest and done, so that one undo takes
    // both back; false, with nothing changed, otherwise.
    bool extend(StepId id, MapStep more);
    // The change that takes the last done step back, or none when no step is done.
    std::optional<MapChange> undo();
    // The change that does the last undone step again, or none when there is no such step.
    std::optional<MapChange> redo();
    void clear();

    int undoCount() const { return int(m_done); }
    int redoCount() const { return int(m_steps.size() - m_done); }

private:
    struct Held {
        StepId id = 0;
        MapStep step;
        qsizetype bytes = 0;
    };
    static qsizetype bytesOf(const MapStep &step);
    void keepWithinLimits();

    std::deque<Held> m_steps;
    std::size_t m_done = 0; // steps [0, m_done) are done, the rest can be redone
    int m_maxSteps;
    qsizetype m_maxBytes;
    qsizetype m_bytes = 0; // bytes of all steps held
    StepId m_lastId = 0;
};

} // namespace bg

/*
 * Keeps the map grid's undo line as a deque of held steps, each with an id and its byte cost, plus
 * a count of the steps that are done. record cuts off the redoable steps, appends and trims;
 * extend merges more changes into the newest step only while it is done and still carries the
 * caller's id; undo and redo move the done count and hand back the before or after side. The byte
 * total is adjusted on every push, pop and merge, so trimming never has to recount the steps.
 */
#include "background/cellhistory.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace bg {

// A maxSteps below 1 becomes 1, so the newest step always has room; maxBytes is taken as given,
// and a budget of zero or less trims down to the single newest step.
CellHistory::CellHistory(int maxSteps, qsizetype maxBytes)
    : m_maxSteps(std::max(maxSteps, 1)), m_maxBytes(maxBytes)
{
}

qsizetype CellHistory::bytesOf(const MapStep &step)
{
    // An estimate: entry changes count by struct size, pixel changes by the bytes of both images.
    // For example, three entries of four 4-byte ints plus one 32 x 32 area at 4 bytes a pixel give
    // 3 * 16 + 4096 + 4096 = 8240.
    qsizetype bytes = qsizetype(step.entries.size() * sizeof(EntryChange));
    for (const PixelChange &pixels : step.pixels)
        bytes += pixels.before.sizeInBytes() + pixels.after.sizeInBytes();
    return bytes;
}

CellHistory::StepId CellHistory::record(MapStep step)
{
    // Steps at m_done and beyond are the redoable ones; a new step cuts them off, and their bytes
    // leave the total.
    while (m_steps.size() > m_done) {
        m_bytes -= m_steps.back().bytes;
        m_steps.pop_back();
    }
    // Ids count up from 1, so 0 never names a step, and an id kept by a stroke stops matching once
    // a newer step is recorded.
    Held held{++m_lastId, std::move(step), 0};
    held.bytes = bytesOf(held.step);
    m_bytes += held.bytes;
    m_steps.push_back(std::move(held));
    m_done = m_steps.size();
    // m_done is set to the full size first, so every held step is done when keepWithinLimits drops
    // the oldest.
    keepWithinLimits();
    return m_lastId;
}

bool CellHistory::extend(StepId id, MapStep more)
{
    // Refused while undone steps exist or the newest step is another one, e.g. after the stroke's
    // step was undone and a new one recorded.
    if (m_steps.empty() || m_done != m_steps.size() || m_steps.back().id != id)
        return false;
    Held &newest = m_steps.back();
    const qsizetype added = bytesOf(more);
    std::move(more.entries.begin(), more.entries.end(), std::back_inserter(newest.step.entries));
    std::move(more.pixels.begin(), more.pixels.end(), std::back_inserter(newest.step.pixels));
    newest.bytes += added;
    m_bytes += added;
    keepWithinLimits();
    return true;
}

// Only called with every step done, so the dropped ones are done ones.
void CellHistory::keepWithinLimits()
{
    // Never drops the last step. With the default limit, 1001 held steps lose the oldest, and
    // m_done goes from 1001 to 1000.
    while (m_steps.size() > 1 && (m_steps.size() > std::size_t(m_maxSteps) || m_bytes > m_maxBytes)) {
        m_bytes -= m_steps.front().bytes;
        m_steps.pop_front();
        --m_done;
    }
}

// The entries and pixels are put back newest first, so a cell changed twice in one step ends
// as it was before the first change.
std::optional<MapChange> CellHistory::undo()
{
    if (m_done == 0)
        return std::nullopt;
    // Pre-decrement: with m_done at 3, step 2 is taken back and 2 steps stay done.
    const MapStep &step = m_steps[--m_done].step;
    MapChange change;
    change.cellSize = step.cellSize;
    for (auto e = step.entries.rbegin(); e != step.entries.rend(); ++e)
        change.entries.push_back({e->column, e->row, e->before});
    for (auto p = step.pixels.rbegin(); p != step.pixels.rend(); ++p)
        change.pixels.push_back({p->area, p->before});
    return change;
}

std::optional<MapChange> CellHistory::redo()
{
    if (m_done == m_steps.size())
        return std::nullopt;
    // Post-increment: the first undone step is redone, and it joins the done ones.
    const MapStep &step = m_steps[m_done++].step;
    MapChange change;
    change.cellSize = step.cellSize;
    for (const EntryChange &e : step.entries)
        change.entries.push_back({e.column, e.row, e.after});
    for (const PixelChange &p : step.pixels)
        change.pixels.push_back({p.area, p.after});
    return change;
}

void CellHistory::clear()
{
    // m_lastId is not reset, so an id kept from before the clear cannot match a step recorded
    // after it.
    m_steps.clear();
    m_done = 0;
    m_bytes = 0;
}

} // namespace bg

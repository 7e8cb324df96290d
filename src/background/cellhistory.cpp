#include "background/cellhistory.h"

#include <algorithm>
#include <utility>

namespace bg {

CellHistory::CellHistory(int maxSteps, qsizetype maxBytes)
    : m_maxSteps(std::max(maxSteps, 1)), m_maxBytes(maxBytes)
{
}

qsizetype CellHistory::bytesOf(const CellStep &step)
{
    return step.pixelsBefore.sizeInBytes() + step.pixelsAfter.sizeInBytes();
}

void CellHistory::record(CellStep step)
{
    while (m_steps.size() > m_done) {
        m_bytes -= bytesOf(m_steps.back());
        m_steps.pop_back();
    }
    m_bytes += bytesOf(step);
    m_steps.push_back(std::move(step));
    m_done = m_steps.size();
    while (m_steps.size() > 1 && (m_steps.size() > std::size_t(m_maxSteps) || m_bytes > m_maxBytes))
        dropOldest();
}

// Only called with every step done, so the dropped one is a done one.
void CellHistory::dropOldest()
{
    m_bytes -= bytesOf(m_steps.front());
    m_steps.pop_front();
    --m_done;
}

std::optional<CellChange> CellHistory::undo()
{
    if (m_done == 0)
        return std::nullopt;
    const CellStep &step = m_steps[--m_done];
    return CellChange{step.column, step.row, step.area, step.entryBefore, step.pixelsBefore};
}

std::optional<CellChange> CellHistory::redo()
{
    if (m_done == m_steps.size())
        return std::nullopt;
    const CellStep &step = m_steps[m_done++];
    return CellChange{step.column, step.row, step.area, step.entryAfter, step.pixelsAfter};
}

void CellHistory::clear()
{
    m_steps.clear();
    m_done = 0;
    m_bytes = 0;
}

} // namespace bg

#include "level/model/coveredspans.h"

#include <algorithm>

namespace level {

void CoveredSpans::reset(int rows)
{
    // The rows keep their capacity, so a redraw after the first allocates nothing.
    m_rows.resize(size_t(rows));
    for (std::vector<Span> &spans : m_rows)
        spans.clear();
}

bool CoveredSpans::hasGap(int row, int left, int right) const
{
    if (left >= right)
        return false;
    const std::vector<Span> &spans = m_rows[size_t(row)];
    // The first span that ends after `left`; spans never touch, so only it can hold all of
    // [left, right).
    const auto first = std::upper_bound(spans.begin(), spans.end(), left,
                                        [](int column, const Span &span) { return column < span.right; });
    return first == spans.end() || first->left > left || first->right < right;
}

void CoveredSpans::cover(int row, int left, int right)
{
    if (left >= right)
        return;
    std::vector<Span> &spans = m_rows[size_t(row)];
    // Spans that overlap or touch [left, right) merge with it.
    const auto first = std::lower_bound(spans.begin(), spans.end(), left,
                                        [](const Span &span, int column) { return span.right < column; });
    auto last = first;
    while (last != spans.end() && last->left <= right) {
        left = std::min(left, last->left);
        right = std::max(right, last->right);
        ++last;
    }
    if (first == last) {
        spans.insert(first, Span{left, right});
        return;
    }
    *first = Span{left, right};
    spans.erase(first + 1, last);
}

} // namespace level

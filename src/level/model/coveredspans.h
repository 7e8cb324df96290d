#pragma once

#include <cstddef>
#include <vector>

namespace level {

// The parts of a canvas already painted by a redraw that works from the top object down: for
// each canvas row, the covered columns as sorted, disjoint, non-touching half-open spans.
class CoveredSpans {
public:
    // Forgets everything; the canvas has `rows` rows.
    void reset(int rows);

    // Whether some column in [left, right) of `row` is not covered yet.
    bool hasGap(int row, int left, int right) const;

    // Calls `visit(from, to)` for each uncovered run [from, to) of columns within [left, right)
    // of `row`, from left to right.
    template <typename Visit>
    void forEachGap(int row, int left, int right, Visit &&visit) const
    {
        int at = left;
        for (const Span &span : m_rows[std::size_t(row)]) {
            if (span.right <= at)
                continue;
            if (span.left >= right)
                break;
            if (span.left > at)
                visit(at, span.left);
            at = span.right;
            if (at >= right)
                break;
        }
        if (at < right)
            visit(at, right);
    }

    // Calls `paint(from, to)` for each uncovered run of [left, right) of `row`, from left to
    // right, then marks [left, right) covered.
    template <typename Paint>
    void paintGaps(int row, int left, int right, Paint &&paint)
    {
        forEachGap(row, left, right, paint);
        cover(row, left, right);
    }

    // Marks [left, right) of `row` covered.
    void cover(int row, int left, int right);

private:
    struct Span {
        int left;
        int right;
    };
    std::vector<std::vector<Span>> m_rows;
};

} // namespace level

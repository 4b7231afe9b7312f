/*
 * Finds which columns or rows show, and where. Visible lays them out from the start of the view,
 * and the queries by position and the page size are based on its spans. FirstToShow instead counts
 * backwards from the index that must fit.
 */
#include <tavernwick/platform/stringgrid/GridAxis.h>

#include <algorithm>

namespace tavernwick {

int GridAxis::Size(int index) const
{
    const auto own = sizes.find(index);
    return own == sizes.end() ? defaultSize : own->second;
}

int GridAxis::Clamp(int index) const
{
    // Needs `fixed` to be below `count`, or the range is invalid.
    return std::clamp(index, fixed, count - 1);
}

std::vector<GridAxis::Span> GridAxis::Visible() const
{
    std::vector<Span> spans;
    for (int index = 0, start = 0; start < extent; ++index) {
        // After the fixed ones the walk jumps to `first`: with 1 fixed and `first` at 5, it visits
        // 0, 5, 6.
        if (index == fixed)
            index = std::max(first, fixed);
        if (index >= count)
            break;
        spans.push_back({index, start, Size(index)});
        start = spans.back().End() + lineWidth;
    }
    return spans;
}

std::optional<GridAxis::Span> GridAxis::Between(int from, int to) const
{
    std::optional<Span> run;
    for (const Span& span : Visible()) {
        if (span.index < from || span.index > to)
            continue;
        if (!run)
            run = span;
        run->size = span.End() - run->start;
    }
    return run;
}

int GridAxis::IndexAt(int position) const
{
    for (const Span& span : Visible()) {
        if (position >= span.start && position < span.End() + lineWidth)
            return span.index;
    }
    return -1;
}

int GridAxis::IndexNear(int position) const
{
    const int index = IndexAt(position);
    if (index >= fixed)
        return index;
    return Clamp(index >= 0 || position < 0 ? first - 1 : first + PageSize());
}

int GridAxis::FirstToShow(int last) const
{
    int room = extent - Size(last);
    for (int index = 0; index < fixed && room >= 0; ++index)
        room -= Size(index) + lineWidth;
    int lowest = last;
    while (lowest > fixed && (room -= Size(lowest - 1) + lineWidth) >= 0)
        --lowest;
    return lowest;
}

int GridAxis::PageSize() const
{
    const auto showsWhole = [this](const Span& span) { return span.index >= fixed && span.End() <= extent; };
    return std::max(1, int(std::ranges::count_if(Visible(), showsWhole)));
}

} // namespace tavernwick

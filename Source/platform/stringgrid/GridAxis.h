#pragma once

#include <map>
#include <optional>
#include <vector>

namespace tavernwick {

/// The columns or the rows of a grid, laid out along one direction of its view: the fixed ones, then the
/// others from `first` on, each followed by a line. Nothing here takes longer in a large grid than in a small
/// one.
struct GridAxis {
    static constexpr int MaxSize = 32767;

    /// One column or row, in pixels.
    struct Span {
        int index, start, size;

        int End() const { return start + size; }
    };

    int defaultSize;
    int count = 5;
    /// As many as were asked for, but one less than the count at most.
    int fixed = 1;
    int wantedFixed = 1;
    int first = 1;
    int lineWidth = 0;
    /// The pixels that the view has.
    int extent = 0;
    /// Those that were given a size of their own.
    std::map<int, int> sizes = {};

    int Size(int index) const;
    /// The nearest index that is not fixed.
    int Clamp(int index) const;

    /// What shows, whole or in part.
    std::vector<Span> Visible() const;
    /// The pixels of what shows from one index to another.
    std::optional<Span> Between(int from, int to) const;
    /// -1 outside the cells.
    int IndexAt(int position) const;
    /// The same for dragging: never a fixed one, and past an end of the view the next that is out of sight.
    int IndexNear(int position) const;

    /// The lowest `first` with which `last` still shows whole.
    int FirstToShow(int last) const;
    /// How many of those that scroll show whole; at least one.
    int PageSize() const;
};

} // namespace tavernwick

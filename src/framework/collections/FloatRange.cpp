/*
 * Finds out how two intervals lie to each other and joins them: Compare classifies a pair, Merge
 * joins it if Compare finds a bound inside, and AddRange folds a new interval into a sorted list.
 */
#include "framework/collections/FloatRange.h"

#include <algorithm>

namespace ovra {

FloatRange::Relation FloatRange::Compare(const FloatRange& other) const {
    if (other == *this) {
        return Relation::Identical;
    }
    const auto holds = [this](float bound, bool included) {
        return included ? IsInRange(bound) : start < bound && bound < end;
    };
    const bool endInside = holds(other.end, other.endIncluded);
    if (holds(other.start, other.startIncluded)) {
        return endInside ? Relation::Inside : Relation::StartInside;
    }
    if (endInside) {
        return Relation::EndInside;
    }
    return other.end < start ? Relation::Before : Relation::After;
}

FloatRange FloatRanges::ForceMerge(const FloatRange& a, const FloatRange& b) {
    const FloatRange& first = a.start < b.start ? a : b;
    const FloatRange& last = a.end > b.end ? a : b;
    return {first.start, last.end, first.startIncluded, last.endIncluded};
}

std::optional<FloatRange> FloatRanges::Merge(const FloatRange& a, const FloatRange& b) {
    // Leans on the order of Relation: Before is -1 and After is 0, while the values above them
    // mean equality or a bound of b within a.
    return a.Compare(b) > FloatRange::Relation::After ? std::optional(ForceMerge(a, b)) : std::nullopt;
}

void FloatRanges::AddRange(FloatRange range) {
    QList<FloatRange> apart;
    for (const FloatRange& stored : std::as_const(ranges)) {
        // Asked both ways, as a range that surrounds stored compares as After. Adding [1, 5] to
        // [0, 2], [4, 6], [9, 10] grows range to [0, 5], then to [0, 6], and leaves [9, 10] apart.
        if (Merge(stored, range) || Merge(range, stored)) {
            range = ForceMerge(stored, range);
        } else {
            apart.append(stored);
        }
    }
    apart.insert(std::ranges::upper_bound(apart, range.start, {}, &FloatRange::start), range);
    ranges = apart;
}

}  // namespace ovra

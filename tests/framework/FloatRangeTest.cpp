/*
 * Checks how intervals with open or closed ends compare and merge.
 */
#include <gtest/gtest.h>

#include "framework/collections/FloatRange.h"

namespace ovra::test {

TEST(FloatRange, TellsHowAnotherIntervalLiesToIt) {
    using enum FloatRange::Relation;
    // The end 5 is left out, so an interval from 5 lies after; one that covers the whole range
    // also counts as After.
    const FloatRange range{2, 5, true, false};
    const std::pair<FloatRange, FloatRange::Relation> cases[] = {
        {range, Identical}, {{3, 4}, Inside}, {{3, 5}, StartInside}, {{1, 2}, EndInside},
        {{0, 1}, Before},   {{5, 6}, After},  {{1, 6}, After},
    };
    for (const auto& [other, relation] : cases) {
        EXPECT_EQ(range.Compare(other), relation) << other.start << ".." << other.end;
    }
}

TEST(FloatRange, AnAddedIntervalSwallowsThoseItOverlaps) {
    FloatRanges set;
    for (const FloatRange range : {FloatRange{9, 10}, {4, 5}, {1, 3, false}, {2, 6, true, false}, {6, 7}}) {
        set.AddRange(range);
    }
    // 6 is outside the first interval, so {6, 7} just touches it and stays separate.
    EXPECT_EQ(set.ranges, (QList<FloatRange>{{1, 6, false, false}, {6, 7}, {9, 10}}));
}

}  // namespace ovra::test

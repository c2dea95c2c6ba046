#pragma once

#include <optional>

#include <QList>

namespace ovra {

/// An interval of real numbers, open or closed at either end.
struct FloatRange {
    /// How another interval lies to this one.
    enum class Relation { Before = -1, After, Identical, Inside, StartInside, EndInside };

    float start = 0;
    float end = 0;
    bool startIncluded = true;
    bool endIncluded = true;

    [[nodiscard]] bool IsHigher(float value) const { return value > end || (value == end && !endIncluded); }
    [[nodiscard]] bool IsLower(float value) const { return value < start || (value == start && !startIncluded); }
    [[nodiscard]] bool IsInRange(float value) const { return !IsHigher(value) && !IsLower(value); }
    /// Goes by the other's bounds alone, so one that surrounds this interval counts as `After`.
    [[nodiscard]] Relation Compare(const FloatRange& other) const;

    bool operator==(const FloatRange&) const = default;
};

/// Intervals that do not overlap, in the order of their starts.
struct FloatRanges {
    QList<FloatRange> ranges;

    /// The interval that spans both. Where their bounds tie, `b` says whether the bound is included.
    [[nodiscard]] static FloatRange ForceMerge(const FloatRange& a, const FloatRange& b);
    /// None unless `b` has a bound within `a`.
    [[nodiscard]] static std::optional<FloatRange> Merge(const FloatRange& a, const FloatRange& b);

    void AddRange(FloatRange range);
};

}  // namespace ovra

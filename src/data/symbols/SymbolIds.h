#pragma once

#include <limits>

// The symbol ids that have a fixed meaning.
namespace ovra {

/// The catalog that every other symbol hangs under. Standard symbols have ids from here up.
inline constexpr int kRootSymbol = 0;
/// Own symbols have ids from here down.
inline constexpr int kFirstOwnSymbol = -2;
inline constexpr int kNoSymbol = std::numeric_limits<int>::max();

}  // namespace ovra

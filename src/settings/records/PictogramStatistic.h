#pragma once

#include <QDateTime>

#include "framework/collections/OrderedMap.h"

namespace ovra {

/// One use of a symbol: when, and where it was chosen.
struct PictogramStatistic {
    enum Source { Sentence = 1, Tables = 2, Games = 3 };

    QDateTime time;
    int source = Sentence;
};

/// Each symbol's uses, by its id, in the order the symbols were first used.
using SymbolUsage = OrderedMap<int, QList<PictogramStatistic>>;

/// The symbol with the most uses; the first of them on a tie, and 0 when there are none.
[[nodiscard]] int MostUsed(const SymbolUsage& usage);

}  // namespace ovra

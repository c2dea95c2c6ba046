#pragma once

#include <QDateTime>

#include "framework/collections/OrderedMap.h"
#include "platform/Json.h"

namespace ovra {

/// One use of a symbol: when, and where it was chosen.
struct PictogramStatistic {
    enum Source { Sentence = 1, Tables = 2, Games = 3 };

    QDateTime time;
    int source = Sentence;

    /// {"time": UTC in ISO 8601 with milliseconds, "source": 1, 2 or 3}.
    [[nodiscard]] Json GetJson() const;
    /// Throws a JSON error when the record is no use of a symbol.
    [[nodiscard]] static PictogramStatistic FromJson(const Json& record);
};

/// Each symbol's uses, by its id, in the order the symbols were first used.
using SymbolUsage = OrderedMap<int, QList<PictogramStatistic>>;

/// The usage file's content: [{"ID": symbol id, "Array": [use, ...]}, ...] in the map's order; null when empty.
[[nodiscard]] Json UsageJson(const SymbolUsage& usage);
/// Throws a JSON error when the content is not such a list.
[[nodiscard]] SymbolUsage UsageFromJson(const Json& content);
/// Forgets the uses from before `oldest`, and the symbols left with none.
void ForgetUsesBefore(SymbolUsage& usage, const QDateTime& oldest);
/// The symbol with the most uses; the first of them on a tie, and 0 when there are none.
[[nodiscard]] int MostUsed(const SymbolUsage& usage);

}  // namespace ovra

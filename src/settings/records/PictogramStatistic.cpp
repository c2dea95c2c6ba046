/*
 * Finds the busiest symbol in one pass: with 3, 5 and 5 uses, the second wins.
 */
#include "settings/records/PictogramStatistic.h"

namespace ovra {

int MostUsed(const SymbolUsage& usage) {
    int best = 0;
    qsizetype most = 0;
    for (const auto& [id, uses] : usage) {
        if (uses.size() > most) {
            best = id;
            most = uses.size();
        }
    }
    return best;
}

}  // namespace ovra

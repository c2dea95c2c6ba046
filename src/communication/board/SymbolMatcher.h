#pragma once

#include "data/symbols/Pictogram.h"

namespace ovra {

/// How alike two texts are, from 0 to 100: the share of positions at which both hold the same character.
[[nodiscard]] float StringCompare(QStringView a, QStringView b);

/// Finds the symbols that typed words may stand for, by their names, synonyms and verb forms.
struct SymbolMatcher {
    using Candidates = QList<PictogramCompareResult>;

    /// One list for each word that is long enough, in the order of the words. Candidates are in the database's order.
    [[nodiscard]] QList<Candidates> SentenceMakerModuleInitialize(const QStringList& words) const;

    /// The lowest similarity that counts as a match.
    float compareBorder = 60;
    /// Words of this length are ignored too.
    int ignoreWordsShorterThan = 2;
    bool compareWithSynonims = true;
    bool compareWithConjugations = true;
};

}  // namespace ovra

/*
 * Compares typed words with the spellings of each symbol in the database and keeps, for each word,
 * the symbols that score at least `compareBorder`. A symbol's score for a word is that of its best
 * spelling. Both sides are put in lower case before they meet, because the comparison itself tells
 * capitals apart.
 */
#include "communication/board/SymbolMatcher.h"

#include "data/Data.h"

namespace ovra {
namespace {

constexpr float kEqual = 100;

/// Every text by which the symbol may be found, in lower case.
QStringList Spellings(const Pictogram& symbol, const SymbolMatcher& matcher) {
    QStringList spellings{symbol.GetName()};
    if (matcher.compareWithSynonims) {
        spellings += symbol.GetSynonyms();
    }
    if (matcher.compareWithConjugations) {
        for (const auto& [key, form] : symbol.GetConjugations()) {
            spellings.append(form);
        }
    }
    for (QString& spelling : spellings) {
        spelling = spelling.toLower();
    }
    return spellings;
}

float BestScore(const QString& word, const QStringList& spellings) {
    float best = 0;
    for (const QString& spelling : spellings) {
        best = std::max(best, StringCompare(word, spelling));
    }
    return best;
}

}  // namespace

// Letters are compared place by place, and the places that only the longer text has count as
// different. "mama" against "mam" gives 3 / 4 * 100 = 75, but "kot" against "kto" only 33, since a
// swap spoils both places. Two empty texts leave by the first return, so the division never meets
// a zero length.
float StringCompare(QStringView a, QStringView b) {
    if (a == b) {
        return kEqual;
    }
    const auto [shorter, longer] = std::minmax({a.size(), b.size()});
    int same = 0;
    for (qsizetype position = 0; position < shorter; ++position) {
        same += a[position] == b[position] ? 1 : 0;
    }
    return static_cast<float>(same) / static_cast<float>(longer) * kEqual;
}

QList<SymbolMatcher::Candidates> SymbolMatcher::SentenceMakerModuleInitialize(const QStringList& words) const {
    QStringList wanted;
    for (const QString& word : words) {
        // Strictly longer: with a limit of 2, words of three characters and up stay. The result's
        // indices count these kept words, not the words passed in.
        if (word.size() > ignoreWordsShorterThan) {
            wanted.append(word.toLower());
        }
    }

    // Symbols in the outer loop, because gathering a symbol's spellings costs more than comparing them.
    QList<Candidates> candidates(wanted.size());
    for (const auto& [id, symbol] : Data::Pictograms()) {
        const QStringList spellings = Spellings(*symbol, *this);
        for (qsizetype index = 0; index < wanted.size(); ++index) {
            if (const float score = BestScore(wanted[index], spellings); score >= compareBorder) {
                candidates[index].append({.ID = id, .compareLevel = score});
            }
        }
    }
    return candidates;
}

}  // namespace ovra

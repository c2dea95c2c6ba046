#pragma once

#include "data/symbols/Pictogram.h"

// What the library lists and what it may change, without a window.
namespace ovra::library {

enum class NameOrder { Stored, Ascending, Descending };

/// In the categories tab without a search, the members of `folderID`; otherwise every symbol that lies in some
/// catalog, with those whose names hold `search` (in any letter case) when one is given. Visibility plays no part.
[[nodiscard]] InitEntries ListedSymbols(const PictogramTable& symbols, int folderID, bool catalogsMode,
                                        const QString& search, NameOrder order);
class NameIndex;
/// The same, the search going through `index`, which is built when empty.
[[nodiscard]] InitEntries ListedSymbols(const PictogramTable& symbols, int folderID, bool catalogsMode,
                                        const QString& search, NameOrder order, NameIndex& index);

/// The names of the symbols that lie in some catalog, folded once, so that each letter typed into the search looks
/// through thousands of them without a look-up or a case-insensitive comparison for each. Each name also carries the
/// set of its letters, which turns most names away before they are searched, and the last search's finds are kept:
/// a search that holds the last one, as the next letter typed makes, looks only among them.
class NameIndex {
public:
    [[nodiscard]] bool IsEmpty() const { return names_.empty(); }
    void Build(const PictogramTable& symbols);
    void Clear();
    /// Those whose names hold `search` in any letter case, in stored order, leaving out any that `symbols` no longer
    /// holds.
    [[nodiscard]] InitEntries Matching(const PictogramTable& symbols, const QString& search);

private:
    struct Name {
        QString folded;
        /// A bit for each letter that `folded` holds, a letter's bit being its code modulo 64.
        quint64 letters = 0;
        PictogramPtr symbol;
    };
    [[nodiscard]] static quint64 LettersOf(QStringView folded);

    std::vector<Name> names_;
    /// The last search, folded, and the places in `names_` of the names that held it.
    QString lastSearch_;
    std::vector<qsizetype> lastFound_;
};

/// Moves an own symbol from one catalog into another. A standard symbol is refused, and so is a target that is the
/// symbol itself or lies inside it, before any link is undone: the symbol would hold itself, and every walk down the
/// catalogs would go round for ever.
bool MoveSymbol(Pictogram& symbol, int fromID, int toID);

}  // namespace ovra::library

/*
 * Lists symbols by catalog or by search, sorts them by name and moves own symbols between
 * catalogs. Without a search the table is read directly; with one, the overload that takes a
 * `NameIndex` fills it when empty and asks `Matching`. The index takes names and catalog
 * membership as they are at `Build`, so after a rename or a change of parents it must be cleared
 * to take the change in.
 */
#include "library/book/LibraryLists.h"

#include "data/Data.h"

namespace ovra::library {
namespace {

void Sort(InitEntries& entries, NameOrder order) {
    if (order == NameOrder::Stored) {
        return;
    }
    // Each name once, since a name may come from the language tables through several look-ups.
    QList<std::pair<QString, std::shared_ptr<IInitData>>> named;
    named.reserve(entries.size());
    for (const auto& entry : std::as_const(entries)) {
        named.append({entry->GetName(), entry});
    }
    const auto less = [order](const auto& a, const auto& b) {
        const int compared = a.first.localeAwareCompare(b.first);
        return order == NameOrder::Ascending ? compared < 0 : compared > 0;
    };
    // Stable, so entries with equal names keep their stored order, in descending order as well.
    std::ranges::stable_sort(named, less);
    entries.clear();
    for (auto& [name, entry] : named) {
        entries.append(std::move(entry));
    }
}

}  // namespace

InitEntries ListedSymbols(const PictogramTable& symbols, int folderID, bool catalogsMode, const QString& search,
                          NameOrder order) {
    InitEntries entries;
    if (catalogsMode && search.isEmpty()) {
        if (const PictogramPtr folder = symbols.Value(folderID)) {
            for (const PictogramPtr& member : folder->GetChildren(false)) {
                entries.append(member);
            }
        }
    } else {
        // A search comes here even in catalogs mode, and `folderID` then plays no part.
        entries.reserve(symbols.Size());
        for (const auto& [id, symbol] : symbols) {
            if (!symbol->Parents.isEmpty() &&
                (search.isEmpty() || symbol->GetName().contains(search, Qt::CaseInsensitive))) {
                entries.append(symbol);
            }
        }
    }
    Sort(entries, order);
    return entries;
}

InitEntries ListedSymbols(const PictogramTable& symbols, int folderID, bool catalogsMode, const QString& search,
                          NameOrder order, NameIndex& index) {
    if (search.isEmpty()) {
        return ListedSymbols(symbols, folderID, catalogsMode, search, order);
    }
    if (index.IsEmpty()) {
        index.Build(symbols);
    }
    InitEntries entries = index.Matching(symbols, search);
    Sort(entries, order);
    return entries;
}

void NameIndex::Build(const PictogramTable& symbols) {
    // `lastFound_` holds places in `names_`, so it must not outlive the old list.
    Clear();
    names_.reserve(symbols.Size());
    for (const auto& [id, symbol] : symbols) {
        if (!symbol->Parents.isEmpty()) {
            QString folded = symbol->GetName().toCaseFolded();
            const quint64 letters = LettersOf(folded);
            names_.push_back({.folded = std::move(folded), .letters = letters, .symbol = symbol});
        }
    }
}

void NameIndex::Clear() {
    names_.clear();
    lastSearch_.clear();
    lastFound_.clear();
}

quint64 NameIndex::LettersOf(QStringView folded) {
    constexpr int kBits = 64;
    quint64 letters = 0;
    for (const QChar letter : folded) {
        // The one must be 64 bits wide, as shifts reach 63. `a` (97) gives bit 33 and so does `!`
        // (33), so a set bit does not prove a letter present, but a clear one proves it absent.
        letters |= quint64{1} << (letter.unicode() % kBits);
    }
    return letters;
}

InitEntries NameIndex::Matching(const PictogramTable& symbols, const QString& search) {
    const QString folded = search.toCaseFolded();
    const quint64 letters = LettersOf(folded);
    std::vector<qsizetype> found;
    const auto consider = [&](qsizetype place) {
        const Name& name = names_[static_cast<std::size_t>(place)];
        // A search for "ca" needs bits 35 and 33: "dog" lacks them and is turned away at once,
        // while "act" has both and fails only at `contains`.
        if ((name.letters & letters) == letters && name.folded.contains(folded)) {
            found.push_back(place);
        }
    };
    // Whatever holds this search holds the last one too.
    if (!lastSearch_.isEmpty() && folded.contains(lastSearch_)) {
        // After "ca", typing "cat" tests only the finds for "ca"; going back to "ca" takes the
        // full pass below.
        found.reserve(lastFound_.size());
        for (const qsizetype place : lastFound_) {
            consider(place);
        }
    } else {
        for (qsizetype place = 0; place < std::ssize(names_); ++place) {
            consider(place);
        }
    }
    InitEntries entries;
    entries.reserve(static_cast<qsizetype>(found.size()));
    for (const qsizetype place : found) {
        const PictogramPtr& symbol = names_[static_cast<std::size_t>(place)].symbol;
        // The pointer is compared as well as the id, so a symbol whose id now belongs to another
        // object is left out. `found` keeps its place all the same, and the next search checks it
        // again.
        if (const PictogramPtr* stored = symbols.Find(symbol->id); stored && *stored == symbol) {
            entries.append(symbol);
        }
    }
    lastSearch_ = folded;
    lastFound_ = std::move(found);
    return entries;
}

bool MoveSymbol(Pictogram& symbol, int fromID, int toID) {
    // A target that does not exist is refused too, or the symbol would lose one catalog and gain
    // none.
    if (!symbol.IsCustom() || !Data::GetPictogram(toID) || symbol.Holds(toID)) {
        return false;
    }
    symbol.RemoveParent(fromID, false);
    symbol.AddParent(toID);
    return true;
}

}  // namespace ovra::library

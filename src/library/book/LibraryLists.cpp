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
    names_.clear();
    names_.reserve(symbols.Size());
    for (const auto& [id, symbol] : symbols) {
        if (!symbol->Parents.isEmpty()) {
            names_.emplace_back(symbol->GetName().toCaseFolded(), symbol);
        }
    }
}

InitEntries NameIndex::Matching(const PictogramTable& symbols, const QString& search) const {
    const QString folded = search.toCaseFolded();
    InitEntries entries;
    for (const auto& [name, symbol] : names_) {
        if (name.contains(folded) && symbols.Value(symbol->id) == symbol) {
            entries.append(symbol);
        }
    }
    return entries;
}

bool MoveSymbol(Pictogram& symbol, int fromID, int toID) {
    if (!symbol.IsCustom() || !Data::GetPictogram(toID) || symbol.Holds(toID)) {
        return false;
    }
    symbol.RemoveParent(fromID, false);
    symbol.AddParent(toID);
    return true;
}

}  // namespace ovra::library

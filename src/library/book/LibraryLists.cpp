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

bool MoveSymbol(Pictogram& symbol, int fromID, int toID) {
    if (!symbol.IsCustom() || !Data::GetPictogram(toID) || symbol.Holds(toID)) {
        return false;
    }
    symbol.RemoveParent(fromID, false);
    symbol.AddParent(toID);
    return true;
}

}  // namespace ovra::library

/*
 * Keeps two marks on symbols between runs: whether a symbol is hidden, and how often other symbols
 * followed it. Loading copies the stored marks onto the symbols in `Data`, so those must be loaded
 * first. Saving goes the other way and rebuilds the whole file from the loaded symbols. It also
 * rereads the old file just before replacing it, to carry over marks of symbols that are neither
 * present nor deleted.
 */
#include "data/user/SymbolMarks.h"

#include "data/Data.h"
#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"

namespace ovra::SymbolMarks {
namespace {

/// How often each symbol followed another one.
using Counts = OrderedMap<int, int>;

QList<int> StoredHiddenIds() {
    QList<int> ids;
    const QString path = Profile::DataPath(UserFiles::kVisibles);
    IO::LoadUserJson(path, [&](const Json& json) {
        bool passedOver = false;
        for (const Json& element : Elements(json)) {
            // An element that is no number holds its place as `kNoSymbol`, and the file is kept
            // before the next write replaces it.
            const std::optional<int> id = AsInt(element);
            ids.append(id.value_or(kNoSymbol));
            passedOver = passedOver || !id;
        }
        if (passedOver) {
            IO::KeepBeforeWriting(path);
        }
        return true;
    });
    return ids;
}

OrderedMap<int, Counts> StoredCounts() {
    OrderedMap<int, Counts> stored;
    IO::LoadUserJson(Profile::DataPath(UserFiles::kSuggestions), [&stored](const Json& json) {
        // Filled apart and handed over at the end, so an error in a late record leaves `stored`
        // empty instead of half read.
        OrderedMap<int, Counts> read;
        for (const Json& record : Elements(json)) {
            // Two records with the same id run together into one entry, where the later value of a
            // pair wins.
            Counts& counts = read[RequireInt(Member(record, "ID"))];
            for (const Json& pair : Elements(Member(record, "Array"))) {
                counts[RequireInt(Member(pair, "ID"))] = RequireInt(Member(pair, "VAL"));
            }
        }
        stored = std::move(read);
        return true;
    });
    return stored;
}

/// What is stored about such a symbol must outlast every save, as the symbol may come back with its file.
bool IsSetAside(int id) {
    return !Data::GetPictogram(id) && !Data::IsDeleted(id);
}

void AppendCounts(Json& records, int id, const Counts& counts) {
    Json pairs;
    for (const auto& [next, count] : counts) {
        pairs.push_back({{"ID", next}, {"VAL", count}});
    }
    // `pairs` is still null when nothing was added, so a symbol without counts gets no record at
    // all.
    if (!pairs.is_null()) {
        records.push_back({{"ID", id}, {"Array", std::move(pairs)}});
    }
}

}  // namespace

void LoadVisibles() {
    for (const int id : StoredHiddenIds()) {
        if (const PictogramPtr symbol = Data::GetPictogram(id)) {
            symbol->visible = false;
        }
    }
}

void SaveVisibles() {
    // The file is rebuilt from the loaded symbols, so there is nothing to write from until they
    // are there.
    if (!Data::IsLoaded()) {
        return;
    }
    Json hidden;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        if (!symbol->visible) {
            hidden.push_back(id);
        }
    }
    // Must run before the write below, which replaces the file it reads. With 5 and -3 stored, 5
    // loaded and visible again, and -3 neither loaded nor deleted, the new list is just -3.
    for (const int id : StoredHiddenIds()) {
        if (IsSetAside(id)) {
            hidden.push_back(id);
        }
    }
    IO::SaveJson(Profile::DataPath(UserFiles::kVisibles), hidden);
}

void LoadSuggestions() {
    // Followers that the file does not list keep the count they already have.
    for (const auto& [id, counts] : StoredCounts()) {
        if (const PictogramPtr symbol = Data::GetPictogram(id)) {
            // A stored count already includes the database's own suggestion, so it replaces it.
            for (const auto& [next, count] : counts) {
                symbol->Suggestions[next] = count;
            }
        }
    }
}

void SaveSuggestions() {
    if (!Data::IsLoaded()) {
        return;
    }
    Json records;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        AppendCounts(records, id, symbol->Suggestions);
    }
    for (const auto& [id, counts] : StoredCounts()) {
        if (IsSetAside(id)) {
            AppendCounts(records, id, counts);
        }
    }
    IO::SaveJson(Profile::DataPath(UserFiles::kSuggestions), records);
}

}  // namespace ovra::SymbolMarks

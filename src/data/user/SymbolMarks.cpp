#include "data/user/SymbolMarks.h"

#include "data/Data.h"
#include "framework/IO.h"
#include "framework/JsonRecords.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"

namespace ovra::SymbolMarks {
namespace {

void SaveOnceLoaded(const QString& name, const Json& json) {
    if (Data::IsLoaded()) {
        IO::SaveJson(Profile::DataPath(name), json);
    }
}

}  // namespace

void LoadVisibles() {
    IO::LoadUserJson(Profile::DataPath(UserFiles::kVisibles), [](const Json& json) {
        for (const Json& element : Elements(json)) {
            if (const PictogramPtr symbol = Data::GetPictogram(AsInt(element).value_or(kNoSymbol))) {
                symbol->visible = false;
            }
        }
        return true;
    });
}

void SaveVisibles() {
    Json hidden;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        if (!symbol->visible) {
            hidden.push_back(id);
        }
    }
    SaveOnceLoaded(UserFiles::kVisibles, hidden);
}

void LoadSuggestions() {
    IO::LoadUserJson(Profile::DataPath(UserFiles::kSuggestions), [](const Json& json) {
        OrderedMap<int, OrderedMap<int, int>> stored;
        for (const Json& record : Elements(json)) {
            auto& counts = stored[RequireInt(Member(record, "ID"))];
            for (const Json& pair : Elements(Member(record, "Array"))) {
                counts[RequireInt(Member(pair, "ID"))] = RequireInt(Member(pair, "VAL"));
            }
        }
        for (const auto& [id, counts] : stored) {
            if (const PictogramPtr symbol = Data::GetPictogram(id)) {
                // A stored count already includes the database's own suggestion, so it replaces it.
                for (const auto& [next, count] : counts) {
                    symbol->Suggestions[next] = count;
                }
            }
        }
        return true;
    });
}

void SaveSuggestions() {
    Json records;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        Json counts;
        for (const auto& [next, count] : symbol->Suggestions) {
            counts.push_back({{"ID", next}, {"VAL", count}});
        }
        if (!counts.is_null()) {
            records.push_back({{"ID", id}, {"Array", std::move(counts)}});
        }
    }
    SaveOnceLoaded(UserFiles::kSuggestions, records);
}

}  // namespace ovra::SymbolMarks

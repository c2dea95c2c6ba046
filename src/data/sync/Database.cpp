#include "data/sync/Database.h"

#include "data/images/ImageUtility.h"
#include "framework/JsonRecords.h"
#include "platform/Log.h"

namespace ovra {
namespace {

constexpr std::array kRequiredTables{"Pictograms", "Languages", "Names", "Synonyms", "Conjugations"};
constexpr qsizetype kShortestMirroredName = 5;
constexpr int kLanguageOfBareNouns = 1;

/// One row of a table of words. Reading what it lacks throws a JSON error.
struct Row {
    [[nodiscard]] int Int(const char* key) const { return RequireInt(Member(json, key)); }
    [[nodiscard]] int Symbol() const { return Int("pictogramID"); }
    [[nodiscard]] int Language() const { return Int("languageID"); }
    [[nodiscard]] QString Name() const { return Member(json, "name").get<QString>(); }

    const Json& json;
};

template <typename Take>
void ForEachRow(const Json& tables, const char* table, Take take) {
    const Json& rows = Member(tables, table);
    if (!rows.is_array()) {
        return;
    }
    for (const Json& row : rows) {
        try {
            take(Row{row});
        } catch (const Json::exception& error) {
            Log::Info(QString("Wrong %1 structure! %2").arg(QString(table).toLower(), error.what()));
        }
    }
}

bool ReadSymbols(const Json& records, Database& database) {
    for (const Json& record : records) {
        const auto symbol = std::make_shared<Pictogram>(record);
        if (symbol->IsCustom() || symbol->id == kNoSymbol || !database.pictograms.Add(symbol->id, symbol)) {
            return false;
        }
        if (symbol->image.size() >= kShortestMirroredName && ImageUtility::IsPictureName(symbol->image)) {
            database.pictures.append(symbol->image);
        }
    }
    database.pictures.removeDuplicates();
    return database.pictograms.Contains(kRootSymbol);
}

template <typename Word>
void ReadForms(const Json& tables, const char* table, OrderedMap<int, Word> GrammarTables::*words, Database& database) {
    ForEachRow(tables, table, [&](const Row& row) {
        const int index = row.Int(Word::kIndexKey);
        QString form = row.Name();
        (database.languages[row.Language()].*words)[row.Symbol()].forms[index] = std::move(form);
    });
}

void ReadWords(const Json& tables, Database& database) {
    auto& languages = database.languages;
    ForEachRow(tables, "Languages", [&](const Row& row) { languages.Add(row.Int("id"), {}); });
    ForEachRow(tables, "Names", [&](const Row& row) {
        const QString name = row.Name();
        languages[row.Language()].Names.insert(row.Symbol(), name);
    });
    ForEachRow(tables, "Synonyms", [&](const Row& row) {
        const QString synonym = row.Name();
        languages[row.Language()].Synonyms[row.Symbol()].append(synonym);
    });
    ReadForms(tables, "Conjugations", &GrammarTables::Verbs, database);
    ReadForms(tables, "Adjectives", &GrammarTables::Adjectives, database);
    ForEachRow(tables, "Nouns", [&](const Row& row) {
        const int language = Member(row.json, "languageID").is_null() ? kLanguageOfBareNouns : row.Language();
        languages[language].Nouns.Add(row.Symbol(), {row.Int("pictogramIndex")});
    });
    ForEachRow(tables, "Suggestions", [&](const Row& row) {
        if (const PictogramPtr symbol = database.pictograms.Value(row.Symbol())) {
            symbol->Suggestions.Add(row.Int("suggestion"), 1);
        }
    });
}

}  // namespace

std::optional<Database> ReadDatabase(const Json& document) {
    const Json& content = Member(document, "Data");
    const Json& tables = Member(content, "Data");
    if (!std::ranges::all_of(kRequiredTables, [&](const char* table) { return Member(tables, table).is_array(); })) {
        return std::nullopt;
    }

    Database database{.hash = AsText(Member(content, "Hash")).value_or(QString())};
    try {
        if (!ReadSymbols(Member(tables, "Pictograms"), database)) {
            return std::nullopt;
        }
    } catch (const Json::exception& error) {
        Log::Info(QString("Wrong pictograms structure! %1").arg(error.what()));
        return std::nullopt;
    }
    ReadWords(tables, database);
    return database;
}

}  // namespace ovra

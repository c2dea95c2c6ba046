#include <ctime>

#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using DatabaseLoad = DataBench;

Json Row(int symbol, int language, const QString& name) {
    return {{"pictogramID", std::to_string(symbol)}, {"languageID", std::to_string(language)}, {"name", name}};
}

TEST(DatabaseDocument, IsRefusedWhenItWouldLeaveTheModelHalfBuilt) {
    const std::pair<const char*, void (*)(Json&)> cases[] = {
        {"no tables", [](Json& tables) { tables = "none"; }},
        {"no names", [](Json& tables) { tables.erase("Names"); }},
        {"no root", [](Json& tables) { tables["Pictograms"].erase(0); }},
        {"one id twice", [](Json& tables) { tables["Pictograms"][2]["id"] = kI; }},
        {"an own id", [](Json& tables) { tables["Pictograms"][2]["id"] = -2; }},
        {"an unreadable symbol", [](Json& tables) { tables["Pictograms"][2]["Parents"] = 5; }},
    };
    for (const auto& [fault, spoil] : cases) {
        Json document = Document();
        spoil(document["Data"]["Data"]);
        EXPECT_FALSE(ReadDatabase(document)) << fault;
    }
}

TEST(DatabaseDocument, BadRowsAreSkippedAndRepeatedOnesFollowTheirTablesRule) {
    Json document = Document();
    Json& tables = document["Data"]["Data"];
    for (const char* index : {"x", "1"}) {
        tables["Conjugations"].push_back(Row(kWant, kPolish, "pragnę"));
        tables["Conjugations"].back()["conjugation_index"] = index;
    }
    tables["Names"].push_back(7);
    tables["Nouns"].push_back({{"pictogramID", "1073"}, {"pictogramIndex", "5"}});
    tables["Nouns"].push_back({{"pictogramID", "1073"}, {"pictogramIndex", "6"}});
    tables["Suggestions"].push_back({{"pictogramID", "9999"}, {"suggestion", "1"}});
    tables["Pictograms"][1]["image"] = "P123";
    tables["Pictograms"][2]["image"] = "P..x..png";

    const Database database = ReadDatabase(document).value();
    const PicLanguage polish = database.languages.Value(kPolish);
    EXPECT_EQ(polish.Verbs.Value(kWant).forms.Value(1), "pragnę");
    EXPECT_EQ(polish.Verbs.Value(kWant).forms.Size(), 9);
    EXPECT_EQ(polish.Nouns.Value(kYes).nounID, 5);
    EXPECT_EQ(database.pictures.first(), PictureName(kYes));
}

TEST_F(DatabaseLoad, TakesTimeInProportionToTheNumberOfSymbols) {
    const auto timePerSymbol = [](int count) {
        Json document = Document();
        Json& tables = document["Data"]["Data"];
        for (int id = 2000; id < 2000 + count; ++id) {
            tables["Pictograms"].push_back({{"id", id}, {"image", PictureName(id)}, {"Parents", {kPeople}}});
            tables["Pictograms"][5]["Children"].push_back(id);
            for (int language = 1; language <= 8; ++language) {
                tables["Names"].push_back(Row(id, language, "name"));
            }
        }

        const std::clock_t start = std::clock();
        Data::Instance()->Load(ReadDatabase(document).value());
        EXPECT_EQ(Data::AddView("all", "Views")->AddReference(kPeople, true)->Children.size(), count + 2);
        RecordProperty("cpu_ms_" + std::to_string(count), (std::clock() - start) * 1000 / CLOCKS_PER_SEC);
        return static_cast<double>(std::clock() - start) / count;
    };
    const double small = timePerSymbol(1000);
    EXPECT_LT(timePerSymbol(20000), small * 5);
}

}  // namespace
}  // namespace ovra::test

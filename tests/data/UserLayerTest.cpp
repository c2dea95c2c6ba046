/*
 * Checks what is saved of the user's changes and what comes back from it: the CustomAppStruct
 * file, hidden symbols, suggestion counts and places on a board. The usual path is to edit through
 * Symbol() or Data, let StepFrames(2) run the postponed save, and then read the file or call
 * Restart(). Tests that write a file themselves first end the running scene with scene.reset(), so
 * that a late save cannot replace what they wrote. A damaged file has to be kept as a copy, whose
 * path appears in notices.damagedFiles.
 */
#include "data/user/SymbolMarks.h"
#include "settings/UserConfig.h"
#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::Contains;
using testing::ElementsAre;

class UserLayer : public DataBench {
protected:
    void LoadDatabase() override {
        if (loads) {
            DataBench::LoadDatabase();
        }
    }

    // Set this before Restart(): with false the start goes through without the database, which
    // shows the state before a load.
    bool loads = true;
    const QString path = Profile::DataPath("CustomAppStruct");
};

TEST_F(UserLayer, FileHasItsKeysInOrderAndNullForEmptyTables) {
    Symbol(kWater).AddParent(kPeople);
    // The two symbols change places: water, juice, apple becomes apple, juice, water, or 302, 301,
    // 300 in the file.
    Symbol(kFood).ChangeOrder(kWater, kApple);
    Symbol(kWant).SetConjugation(3, "a");
    Symbol(kWant).SetConjugation(1, "b");
    Symbol(kMum).SetNoun(2);
    StepFrames(2);

    const QByteArray file = ReadFile(path);
    // Forms of a verb are written in the order they were added, 3 before 1, with index and id as
    // strings, while nounID is a number. Tables without entries are null. The counter is -2
    // because no own symbol was added.
    EXPECT_EQ(file, R"({"Pictograms":null,"Changes":[{"newParents":[26],"newImage":"","id":300,"Synonyms":[]}],)"
                    R"("Order":[{"children":[302,301,300],"id":3}],)"
                    R"("ViewsCategories":["Views","Tablice informacyjne","Kontrakty","Panel boczny"],)"
                    R"("Verbs":[{"0":{"conjugation_index":"3","name":"a"},"1":{"conjugation_index":"1","name":"b"},)"
                    R"("id":"200"}],"Nouns":[{"nounID":2,"id":"101"}],"Adjectives":null,"Counter":-2})");
    Restart();
    // Loading and writing again must give the same bytes, so nothing is lost or reordered on the
    // way.
    EXPECT_EQ(WriteJson(Data::GetCustomData().GetJsonNoChildren()), file);
}

TEST_F(UserLayer, AWordFormOrNounClassOfTheWrongKindIsPassedOverAndTheFileIsCopiedAsideBeforeASaveOverIt) {
    Symbol(kFood).ChangeOrder(kWater, kApple);
    Symbol(kWant).SetConjugation(1, "b");
    Symbol(kMum).SetNoun(2);
    StepFrames(2);
    scene.reset();
    const Json sound = ParseJson(ReadFile(path)).value();

    // Each round starts from a fresh copy of sound, so one value is wrong at a time. The rest must
    // still load: the new noun class causes a save, and the order of kFood has to be in the file
    // it writes.
    for (const auto& [place, wrong] : {std::pair("/Verbs/0/0/conjugation_index", Json("x")),
                                       {"/Verbs/0/0/name", Json(5)},
                                       {"/Nouns/0/nounID", Json::array()}}) {
        SCOPED_TRACE(place);
        Json file = sound;
        file[Json::json_pointer(place)] = wrong;
        const QByteArray damaged = WriteJson(file);
        WriteFile(path, damaged);
        Restart();
        Symbol(kMum).SetNoun(3);
        StepFrames(2);
        scene.reset();

        EXPECT_TRUE(ReadFile(path).contains(R"("Order":[{"children":[302,301,300],"id":3}])"));
        ASSERT_FALSE(notices.damagedFiles.isEmpty());
        // takeLast() also removes the entry, so the next check proves that the round gave a single
        // notice, and the next round starts with an empty list.
        EXPECT_EQ(ReadFile(notices.damagedFiles.takeLast()), damaged);
        EXPECT_THAT(notices.damagedFiles, testing::IsEmpty());
    }
}

TEST_F(UserLayer, OwnSymbolsAndTheSavedOrderSurviveANewDatabase) {
    Symbol(kFood).ChangeOrder(kWater, kApple);
    const int soup = AddOwnSymbol("zupa", kFood);
    const int catalog = AddOwnSymbol("obiad");
    Symbol(soup).AddParent(catalog);
    Symbol(kJuice).AddParent(catalog);
    AddSymbol(database, 303, kFood, "chleb", "bread");
    Restart();

    // The saved order is used as it stands, with the own soup at the end. Bread, added to the
    // database afterwards, is not in the list.
    EXPECT_THAT(Names(Data::ChangeCatalog(kFood)), ElementsAre("jabłko", "sok", "woda", "zupa"));
    EXPECT_THAT(Names(Data::ChangeCatalog(catalog)), ElementsAre("zupa", "sok"));
    // The counter survives too: soup took -2 and the catalog -3, so the next id is -4.
    EXPECT_EQ(Data::AddPictogram(kRootSymbol), -4);
}

TEST_F(UserLayer, NothingIsSavedOrPrunedBeforeTheLoad) {
    Data::GetCurrentView()->AddReference(AddOwnSymbol("kot"), 0, false);
    loads = false;
    Restart();
    const QByteArray before = ReadFile(path);

    // Before the load, memory does not hold what the file holds, so a save would write over the
    // user's data. Even the explicit SaveNow() and Save() must leave the file as it is.
    Data::AddViewCategory("Books");
    Data::GetCustomData().SaveNow();
    EXPECT_TRUE(Data::GetCurrentView()->ChangeCatalog(0).isEmpty());
    Data::GetCurrentView()->Save();
    loads = true;
    Restart();

    EXPECT_EQ(ReadFile(path), before);
    EXPECT_THAT(Names(Data::GetCurrentView()->ChangeCatalog(0)), Contains("kot"));
}

TEST_F(UserLayer, ADamagedFileIsSetAsideAndItsSymbolsKeepTheirPlacesAndIds) {
    Data::GetCurrentView()->AddReference(AddOwnSymbol("kot"), 0, false);
    GivePicture(AddOwnSymbol("pies"));
    scene.reset();
    const QByteArray sound = ReadFile(path);
    // Cutting five bytes takes the closing brace with it, so the file is no longer valid JSON.
    WriteFile(path, sound.chopped(5));

    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(Data::GetCurrentView()->ChangeCatalog(0).size(), 8);
        const int fresh = AddOwnSymbol("nowy");
        // The ids of symbols that were set aside must not be given again: kot had -2 and pies -3,
        // so the first start gives -4. The second gives -5, as deleting -4 does not free it.
        EXPECT_EQ(fresh, -4 - start);
        const int reference = Data::GetCurrentView()->AddReference(fresh, 0, false)->id;
        Data::RemovePictogram(fresh);
        // Deleting a symbol drops its reference for good, whereas the reference to kot, whose
        // symbol is merely unknown, is hidden but kept. That is why kot is back on the board at
        // the end.
        EXPECT_FALSE(Data::GetCurrentView()->GetReference(reference));
    }
    ASSERT_EQ(notices.damagedFiles.size(), 1);
    EXPECT_EQ(ReadFile(notices.damagedFiles[0]), sound.chopped(5));

    scene.reset();
    WriteFile(path, sound);
    Restart();
    EXPECT_THAT(Names(Data::GetCurrentView()->ChangeCatalog(0)), Contains("kot"));
}

TEST_F(UserLayer, SymbolsThatAreSetAsideKeepTheirMarksAndTheIdsThatTablesUse) {
    const int cat = AddOwnSymbol("kot");
    CommandView table;
    table.commands.emplace_back(cat, "To mój kot");
    UserConfig::SaveCommunicationTables({table});
    Symbol(cat).Suggestions[kDrink] = 3;
    SymbolMarks::SaveSuggestions();
    scene.reset();
    const QByteArray sound = ReadFile(path);
    // -2 is the id of cat, the first own symbol, so this hides it.
    WriteFile(Profile::DataPath(UserFiles::kVisibles), "[-2]");
    WriteFile(path, sound.chopped(5));

    Restart();
    EXPECT_NE(AddOwnSymbol("nowy"), cat);
    // cat is unknown in this start. Both saves must still write its marks, or they would be gone
    // when the sound file returns.
    SymbolMarks::SaveVisibles();
    SymbolMarks::SaveSuggestions();
    scene.reset();
    WriteFile(path, sound);

    Restart();
    EXPECT_FALSE(Symbol(cat).visible);
    EXPECT_EQ(Symbol(cat).Suggestions.Value(kDrink), 3);
}

TEST_F(UserLayer, HiddenSymbolsAndSuggestionCountsComeBackAsTheyWereSaved) {
    Symbol(kJuice).visible = false;
    Symbol(kI).Suggestions[kDrink] = 5;
    SymbolMarks::SaveVisibles();
    SymbolMarks::SaveSuggestions();
    EXPECT_EQ(ReadFile(Profile::DataPath("CONFIG/suggestions.cfg")),
              R"([{"ID":1071,"Array":[{"ID":200,"VAL":1},{"ID":201,"VAL":5}]}])");
    Restart();

    EXPECT_THAT(Names(Data::ChangeCatalogWithVisibles(kFood)), ElementsAre("woda", "jabłko"));
    EXPECT_EQ(Symbol(kI).Suggestions, (OrderedMap<int, int>{{kWant, 1}, {kDrink, 5}}));
}

TEST_F(UserLayer, AHiddenSymbolOfTheWrongKindIsPassedOverAndTheFileIsCopiedAsideBeforeASaveOverIt) {
    scene.reset();
    // The list reads [[],301]: the first entry is no id and is passed over, while the second must
    // still hide juice.
    const QByteArray damaged = "[[]," + QByteArray::number(kJuice) + "]";
    WriteFile(Profile::DataPath(UserFiles::kVisibles), damaged);
    Restart();
    EXPECT_FALSE(Symbol(kJuice).visible);

    SymbolMarks::SaveVisibles();
    // The second save replaces a file that is already sound, so it must not make another copy.
    SymbolMarks::SaveVisibles();
    ASSERT_EQ(notices.damagedFiles.size(), 1);
    EXPECT_EQ(ReadFile(notices.damagedFiles[0]), damaged);
}

TEST_F(UserLayer, ClearingIsNotUndoneByAPendingSave) {
    GivePicture(AddOwnSymbol("kot"));
    Data::AddView("Dom", "Books");
    // Adding the symbol and the view can leave saves waiting. Clearing has to drop them, or they
    // would write the old data back before the restart.
    CustomData::ClearCustoms();
    EXPECT_EQ(host.reloads, 1);
    Restart();

    EXPECT_TRUE(Data::GetCustomData().customPictograms.IsEmpty());
    EXPECT_THAT(Data::GetViewsIDs(), ElementsAre("Standard"));
    EXPECT_EQ(IO::CountFiles(Profile::DataPath("CustomImages")), 0);
}

}  // namespace
}  // namespace ovra::test

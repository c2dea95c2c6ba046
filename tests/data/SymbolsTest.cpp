/*
 * Checks how standard symbols from the database and symbols the user adds behave together: links,
 * pictures, word forms and deletion. A test changes symbols through Symbol(id) or Data, sometimes
 * calls Restart() so that the state comes back from what was saved, and then compares both ends of
 * a link or what is left in Data::GetCustomData(). Own symbols get negative ids that count down
 * from -2, so some expected ids and picture names depend on the order in which symbols are added.
 */
#include "data/images/ImageUtility.h"
#include "settings/language/Lang.h"
#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using Symbols = DataBench;

// Looks at the size 50 file only, so a true answer says nothing about other sizes of the same
// picture.
bool HasFile(const QString& picture) {
    return QFile::exists(ImageUtility::GetImagePath(picture, ImageSize::_50));
}

TEST_F(Symbols, RecordHasItsKeysInOrderAndOnlyAStandardPictureNameIsCut) {
    // The folder and extension go because this is a standard picture: img/50/Pdog1.png becomes
    // Pdog1. The own picture -2.jpg below keeps its extension.
    const Pictogram standard(Json{{"id", 7}, {"image", "img/50/Pdog1.png"}, {"image_treshold", 0.4}});
    EXPECT_EQ(WriteJson(standard.GetJson()),
              R"({"id":7,"name":"","description":"","adnotations":"","image":"Pdog1","image_treshold":0.4,)"
              R"("Parents":[],"Children":[],"visible":true,"type":0,"imagesizes":[],"oryginalID":0,"author":"",)"
              R"("version":""})");
    EXPECT_EQ(standard.GetName(), "unnamed");
    // A missing name and an empty one differ. The first record has no name key and reads as
    // unnamed, but it is written with an empty name, so the object built from that output answers
    // with an empty string.
    EXPECT_EQ(Pictogram(standard.GetJson()).GetName(), "");
    EXPECT_EQ(Pictogram(Json{{"id", -2}, {"image", "-2.jpg"}}).image, "-2.jpg");
}

TEST_F(Symbols, OnlyLinksThatTheUserAddedCanBeRemovedFromAStandardSymbol) {
    EXPECT_FALSE(Symbol(kWater).RemoveParent(kFood, false));
    Symbol(kWater).AddParent(kPeople);
    // The second, equal call must add nothing: water appears once among the children of kPeople
    // below.
    Symbol(kWater).AddParent(kPeople);
    Restart();

    EXPECT_THAT(Symbol(kPeople).Children, ElementsAre(kShe, kMum, kWater));
    // Water now has two parents, and the path goes up through kFood, its standard one, not through
    // the link the user added.
    EXPECT_THAT(Symbol(kWater).GetParentsPath(), ElementsAre(kRootSymbol, kThings, kFood));
    EXPECT_FALSE(Symbol(kWater).IsParentRemovable(kFood));
    EXPECT_TRUE(Symbol(kPeople).RemoveChild(kWater, true));
    EXPECT_THAT(Symbol(kWater).Parents, ElementsAre(kFood));
    // With the added link gone, water is as the database has it, so its change record has to go
    // too.
    EXPECT_TRUE(Data::GetCustomData().changes.IsEmpty());
}

TEST_F(Symbols, NoLinkClosesACycleAndWalksEndOnOneFromTheDatabase) {
    Symbol(kThings).AddParent(kWater);
    Symbol(kThings).AddParent(kThings);
    EXPECT_EQ(Symbol(kThings).DuplicatePictogram(int{kFood}, true, false), kNoSymbol);
    EXPECT_THAT(Symbol(kThings).Parents, ElementsAre(kRootSymbol));

    // AddParent() refuses a cycle, so the fields are written directly to make one: things and food
    // become each other's parent and borrow each other's picture. The walks below must stop at a
    // symbol they have already met, or they would not end. The count of 5 is things, food, water,
    // juice and apple.
    Symbol(kThings).Parents = {kFood};
    Symbol(kFood).Children.append(kThings);
    Symbol(kThings).altImagePic = kFood;
    Symbol(kFood).altImagePic = kThings;
    EXPECT_EQ(Symbol(kThings).CountPictograms(), 5);
    EXPECT_THAT(Symbol(kWater).GetParentsPath(), ElementsAre(kThings, kFood));
    EXPECT_EQ(Symbol(kThings).GetImage(), "");
    EXPECT_EQ(Data::GetCurrentView()->AddReference(kThings, true)->Children.size(), 1);
}

TEST_F(Symbols, DeletingAnOwnCatalogTakesOnlyTheOwnMembersThatItAloneHolds) {
    const int catalog = AddOwnSymbol("dom");
    const int alone = AddOwnSymbol("kot", catalog);
    const int shared = AddOwnSymbol("pies", catalog);
    GivePicture(alone);
    Symbol(alone).SetNoun(3);
    Symbol(shared).AddParent(kPeople);
    Symbol(kWater).AddParent(catalog);
    // The same call returns false for untouched water in an earlier test. Here water already has a
    // link the user added, and the call must succeed, so that the own catalog is its only parent
    // when that catalog is deleted.
    ASSERT_TRUE(Symbol(kWater).RemoveParent(kFood, false));
    const ViewPtr view = Data::GetCurrentView();
    const ReferencePtr held = view->AddReference(catalog, 0, true);

    // The own ids are -2, -3 and -4 here. Deleting -2 takes -3 with its picture and noun entry, as
    // it has no other parent; -4 stays because kPeople holds it too. Water and juice stay because
    // they are standard symbols.
    Data::RemovePictogram(catalog);
    Data::RemovePictogram(kJuice);

    EXPECT_THAT(Data::GetCustomData().customPictograms.Keys(), ElementsAre(shared));
    EXPECT_THAT(Symbol(shared).Parents, ElementsAre(kPeople));
    EXPECT_TRUE(Data::GetPictogram(kWater) && Data::GetPictogram(kJuice));
    EXPECT_TRUE(Data::GetCustomData().changes.IsEmpty() && Data::GetCustomData().Nouns.IsEmpty());
    EXPECT_FALSE(HasFile("-3.jpg"));
    EXPECT_EQ(view->ChangeCatalog(0).size(), 8);
    // held outlives the symbol it stood for, so its methods have to answer with empty values.
    EXPECT_TRUE(held->GetName().isEmpty() && held->GetChildrenInits(false).isEmpty());
}

TEST_F(Symbols, UnknownIdsAnswerNothingAndATakenIdIsRefused) {
    EXPECT_EQ(Data::AddPictogram(999), kNoSymbol);
    EXPECT_EQ(Data::GetPictogramName(999), "unknown pictogram");
    EXPECT_TRUE(Data::ChangeCatalog(999).isEmpty());
    EXPECT_FALSE(Data::GetView("none"));
    EXPECT_EQ(Data::GetCustomData().GetLastId(), kFirstOwnSymbol);

    const auto twin = std::make_shared<Pictogram>(Json{{"id", kMum}, {"name", "inna"}, {"Parents", {kFood}}});
    // The id of mum is taken, so twin is turned away without a trace: mum keeps her name and food
    // gains no child.
    EXPECT_FALSE(Data::ConnectPictogram(twin));
    EXPECT_EQ(Data::GetPictogram(kMum)->GetName(), "mama");
    EXPECT_THAT(Symbol(kFood).Children, ElementsAre(kWater, kJuice, kApple));
}

TEST_F(Symbols, ARecordFromElsewhereReachesNoOtherSymbolsFiles) {
    const int mine = AddOwnSymbol("babcia");
    GivePicture(mine);
    WriteFile(Profile::DataPath("secret"), "text");

    // The names are another own symbol's picture, a standard picture and a path that leads out of
    // the picture folder. The first two may be shown, the last gives no image. Removing the new
    // symbol must leave the named file alone in each case.
    for (const QString& picture : {QString("-2.jpg"), PictureName(kWater), QString("../../secret")}) {
        const Json record{{"id", -9}, {"image", picture}, {"Children", {kMum}}, {"author", "7"}};
        const int id = Symbol(kRootSymbol).AddNewChild(record, {}, false);
        EXPECT_EQ(Symbol(id).author, "7");
        EXPECT_FALSE(Symbol(id).HasChildren());
        EXPECT_EQ(Symbol(id).GetImage().isEmpty(), picture.contains(".."));
        Data::RemovePictogram(id);
    }
    EXPECT_TRUE(HasFile("-2.jpg") && HasFile(PictureName(kWater)) && QFile::exists(Profile::DataPath("secret")));
    EXPECT_EQ(Symbol(kRootSymbol).AddNewChild(Json{{"name", 5}}, {}, false), kNoSymbol);
}

TEST_F(Symbols, ADuplicateHasItsOwnPictureFilesAndTheSourcesWords) {
    Symbol(kSmall).SetAdjectiveForm(2, "malutka");
    Symbol(kSmall).AddSynonym("drobny");
    const int id = Symbol(kSmall).DuplicatePictogram(int{kFood}, false, true);
    Restart();

    const Pictogram& copy = Symbol(id);
    EXPECT_EQ(copy.GetName(), "mały");
    EXPECT_THAT(copy.Parents, ElementsAre(kFood));
    // Form 2 is the user's edit of the source; 1 and 3 are the forms the source had without it.
    EXPECT_EQ(copy.GetAdjectiveForms(), (WordForms{{1, "mały"}, {2, "malutka"}, {3, "małe"}}));
    EXPECT_THAT(copy.GetSynonyms(), ElementsAre("drobny"));
    EXPECT_EQ(copy.GetImage(), "-2.jpg");
    EXPECT_THAT(*copy.imagesizes, ElementsAre(Picture(kSmall, 50).size(), Picture(kSmall, 150).size()));
}

TEST_F(Symbols, ACatalogBorrowsThePictureOfItsFirstPicturedDescendant) {
    EXPECT_EQ(Symbol(kThings).GetImage(), PictureName(kWater));
    EXPECT_FLOAT_EQ(Symbol(AddOwnSymbol("nic")).GetTreshold(), 0.4F);

    ImageUtility::DeleteImageFile(PictureName(kWater));
    // The picture file was deleted directly, so the pictures are looked up again before juice, the
    // next child of food, can take water's place.
    Data::Instance()->RefreshPictures();
    EXPECT_EQ(Symbol(kThings).GetImage(), PictureName(kJuice));

    // A member that leaves takes its picture with it.
    Symbol(kJuice).AddSynonym("napój");
    // This call fails on a standard symbol without user changes, as the test with untouched water
    // shows. Juice has just been given a synonym, and here it must succeed.
    ASSERT_TRUE(Symbol(kJuice).RemoveParent(kFood, false));
    EXPECT_EQ(Symbol(kThings).GetImage(), PictureName(kApple));
}

TEST_F(Symbols, TheUsersFormsWinOverThoseOfTheCurrentLanguage) {
    Pictogram& want = Symbol(kWant);
    want.SetConjugation(3, "pragnie");
    EXPECT_EQ(want.GetConjugation(3), "pragnie");
    EXPECT_EQ(want.GetConjugation(1), "chcę");
    EXPECT_EQ(want.GetConjugation(12), "chcieć");
    EXPECT_TRUE(want.RemoveConjugations("pragnie"));
    EXPECT_TRUE(Data::GetCustomData().Verbs.IsEmpty());

    Symbol(kMum).AddSynonym("mamusia");
    Symbol(kMum).AddSynonym("mamusia");
    Symbol(kMum).SetNoun(9);
    Lang::SetLanguage("English");
    EXPECT_EQ(want.GetConjugation(3), "wants");
    // mamusia was added twice but is listed once, ahead of the language's own synonym. Noun index
    // 9 also outlasts the switch to English, and only RemoveNoun() brings out the language's 4.
    EXPECT_THAT(Symbol(kMum).GetSynonyms(), ElementsAre("mamusia", "mother"));
    EXPECT_EQ(Symbol(kMum).GetNounIndex(), 9);
    EXPECT_TRUE(Symbol(kMum).RemoveNoun());
    EXPECT_EQ(Symbol(kMum).GetNounIndex(), 4);
    EXPECT_EQ(Symbol(kYes).GetNounIndex(), 1);

    Lang::SetLanguage("Ukrainian");
    EXPECT_EQ(want.GetName(), "chcieć");
}

TEST_F(Symbols, RenamingAnOwnWordResetsItsFormsUnlessTheyWereEdited) {
    Pictogram& word = Symbol(Symbol(kSmall).DuplicatePictogram(true, false, false));
    word.SetName("duży");
    EXPECT_EQ(word.GetAdjectiveForms(), (WordForms{{1, "duży"}, {2, "duży"}, {3, "duży"}}));

    Data::Composer().formsChanged = true;
    // With formsChanged set, the forms count as edited, so the new name leaves them alone: form 2
    // is still duży, not wielki.
    word.SetName("wielki");
    EXPECT_EQ(word.GetAdjectiveForm(2), "duży");
}

}  // namespace
}  // namespace ovra::test

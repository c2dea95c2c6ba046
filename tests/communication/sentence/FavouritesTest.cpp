/*
 * Checks the favourite sentences through the bar's buttons, the calls on Favourites and the JSON
 * file, where a sentence is an array of objects with an "ID". Several tests plant a list in
 * Stored(), change it, and call Restart() so that what they compare has been read back from disk.
 */
#include "communication/sentence/Favourites.h"
#include "platform/Profile.h"
#include "support/communication/SentenceBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;

class FavouritesTest : public SentenceBench {
protected:
    // A reference to the live list: assigning to it changes memory only, and the file follows when
    // Favourites saves.
    static QList<Favourites::Sentence>& Stored() { return Favourites::Instance()->favourites; }
    [[nodiscard]] static QString File() { return Profile::DataPath(Favourites::kFile); }

    void ExpectMessage(const QString& button, const QString& message) const {
        screen.Tap(button);
        EXPECT_TRUE(screen.Shows(message)) << message.toStdString();
        screen.Press(Qt::Key_Escape);
    }
};

TEST_F(FavouritesTest, ASentenceIsKeptOnceAndWithoutItsTypedWords) {
    ShowBar();
    ExpectMessage("Ulubione", "Brak ulubionych.");
    // A sentence of typed words alone has nothing that can be kept, so it is refused with a
    // warning.
    Type("proszę");
    ExpectMessage("Dodaj do ulubionych", "Ostrzeżenie");
    // The bar now holds the typed word and two symbols, and only the two symbols are stored.
    Say({kI, kWant});
    ExpectMessage("Dodaj do ulubionych", "Dodano do ulubionych!");
    ExpectMessage("Dodaj do ulubionych", "już istnieje");

    Restart();
    EXPECT_THAT(Stored(), ElementsAre(ElementsAre(kI, kWant)));
}

TEST_F(FavouritesTest, ARowIsReadDeletedOrAddedToTheSentence) {
    // No symbol has the id -999. The row is still shown and read without it, and the id stays in
    // the stored sentence.
    Stored() = {{kYes}, {kI, -999, kDrink}, {kNo}};
    ShowBar();
    Say({kYes});
    screen.Tap("Ulubione");
    screen.Screenshot("favourites");
    screen.Tap("ja pić");
    EXPECT_THAT(Spoken(), ElementsAre(" ja pić"));

    // The capitalised "Nie" and "Tak" answer the question, the lower-case ones name rows: "nie" is
    // kept and "tak" is deleted.
    screen.Tap("Usuń: nie");
    screen.Tap("Nie");
    screen.Tap("Usuń: tak");
    screen.Tap("Tak");
    EXPECT_EQ(screen.Find("Usuń: tak"), nullptr);

    screen.Tap("Dodaj do wyrażenia: ja pić");
    // The list reads the basic forms, "ja pić", but once in the sentence the verb is conjugated
    // after "ja".
    EXPECT_EQ(Sentence().GetSentence(), " tak ja piję");
    EXPECT_NE(screen.Find("Czytaj"), nullptr) << "the list has closed";

    Restart();
    EXPECT_THAT(Stored(), ElementsAre(ElementsAre(kI, -999, kDrink), ElementsAre(kNo)));
}

TEST_F(FavouritesTest, RemovingOneComparesIdById) {
    // Run together, the ids of the first two would both read "123", so a comparison of joined text
    // would remove both.
    Stored() = {{1, 23}, {12, 3}, {}};
    Favourites::RemoveFromFavourites({1, 23});

    // An empty sentence is written as null and must come back as an empty list, not vanish.
    EXPECT_EQ(ReadFile(File()), R"([[{"ID":12},{"ID":3}],null])");
    Restart();
    EXPECT_THAT(Stored(), ElementsAre(ElementsAre(12, 3), ElementsAre()));
}

TEST_F(FavouritesTest, AWordOfTheWrongKindIsPassedOverAndTheFileIsCopiedAsideBeforeASaveOverIt) {
    // The file is replaced while no scene is running, so that Restart() is what reads it.
    scene.reset();
    const QByteArray damaged = R"([[{"ID":12},0,{"ID":3}],[{"ID":5}]])";
    WriteFile(File(), damaged);
    Restart();
    EXPECT_THAT(Stored(), ElementsAre(ElementsAre(12, 3), ElementsAre(5)));

    // The first save drops the stray 0 for good, so the copy must hold the bytes as they were
    // before it.
    Favourites::RemoveFromFavourites({5});
    EXPECT_EQ(ReadFile(File()), R"([[{"ID":12},{"ID":3}]])");
    EXPECT_EQ(ReadFile(File() + ".damaged"), damaged);
}

TEST_F(FavouritesTest, TheirSymbolsKeepTheirIdsWhileTheUsersLayerIsSetAside) {
    const int cat = AddOwnSymbol("kot");
    Stored() = {{kI, cat}};
    Favourites::SaveFavourites();
    StepFrames();
    scene.reset();
    const QString layer = Profile::DataPath("CustomAppStruct");
    // Losing its last five bytes leaves the layer incomplete, and the user's "kot" goes with it.
    WriteFile(layer, ReadFile(layer).chopped(5));

    Restart();
    // The bench loads the model while it builds the scene; the app does so after the start steps.
    LoadDatabase();
    // Only the favourite still refers to the old id. If a new symbol took it, the saved sentence
    // would change its meaning.
    EXPECT_NE(AddOwnSymbol("nowy"), cat);
}

}  // namespace
}  // namespace ovra::test

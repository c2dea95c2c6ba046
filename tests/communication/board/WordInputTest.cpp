/*
 * Checks the ways into the sentence other than tapping a word's tile: turning a phrase into
 * symbols, searching, and typing. The tests answer the dialogs or call the picker's callback, then
 * read the result back from Sentence(). The comparison of two strings is tested by itself, without
 * the bench.
 */
#include "support/communication/BoardBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

using WordInputTest = BoardBench;

TEST(StringCompareTest, CountsEqualPositionsFromTheStart) {
    // The result is a percentage of the longer length: "dom" and "domy" share 3 of 4 positions,
    // 75. Nothing is shifted to fit, so "om" against "dom" gives 0, and two empty strings count as
    // equal.
    const QList<std::tuple<QString, QString, float>> cases{
        {"dom", "domy", 75}, {"domy", "dach", 25}, {"kot", "kto", 33.33F},
        {"", "", 100},       {"", "dom", 0},       {"om", "dom", 0},
    };
    for (const auto& [a, b, similarity] : cases) {
        EXPECT_NEAR(StringCompare(a, b), similarity, 0.01) << a.toStdString() << " " << b.toStdString();
    }
}

TEST_F(WordInputTest, APhraseBecomesItsBestSymbolsByNameSynonymOrForm) {
    AddOwnSymbol("woda");
    // For "sokol" this name matches 5 of 6 positions, about 83, while "sok" matches 3 of 5, 60.
    const int better = AddOwnSymbol("sokole");
    UseTool("Przekształć tekst na piktogramy");
    Answer("ja Matka  chcesz wody xyzxyz sokol");

    QList<int> ids;
    for (const SentenceWord& word : Sentence().Content()) {
        ids.append(word.entry->GetPictogramID());
    }
    // "Matka" is found as a synonym, "chcesz" and "wody" as forms. The user's own "woda" does not
    // displace the built-in one, and "xyzxyz" is dropped without stopping the rest.
    EXPECT_THAT(ids, ElementsAre(sample::kMum, sample::kWant, sample::kWater, better));

    UseTool("Przekształć tekst na piktogramy");
    // Both words name symbols of the vocabulary, yet neither is matched here, just as "ja" was
    // passed over above.
    Answer("ja ty");
    EXPECT_TRUE(screen.Shows("Nie znaleziono pasujących symboli."));
}

TEST_F(WordInputTest, SearchOffersEachWordOnceAndComesBackToTheRoot) {
    Book().AddChild(0, Symbol(sample::kJuice), false);
    // The search starts inside a group, so that finding "ja" on the board afterwards proves the
    // return to the root.
    Tap({"czynności", "Szukaj"});
    EXPECT_THAT(Names(pickers.symbols.categories.first().myGroup),
                ElementsAre("chcieć", "ja", "jabłko", "nie", "pić", "sok", "tak", "ty", "woda"));

    pickers.symbols.callback(QList<int>{sample::kApple});
    EXPECT_EQ(Sentence().GetSentence(), " jabłko");
    EXPECT_THAT(Shown(), testing::Contains("ja"));
}

TEST_F(WordInputTest, ItsToolsAreOfferedOnlyWhileTheSentenceBarTakesWords) {
    Choose("voiceClick", "readAll");
    // The first use of the tool hides the bar, so the expected value starts at false.
    for (const bool offered : {false, true}) {
        UseTool("Pasek wyrażenia");
        EXPECT_EQ(screen.ControlNames().contains("Szukaj"), offered);
        EXPECT_EQ(screen.ControlNames().contains("Napisz"), offered);
        Tap({"Narzędzia"});
        EXPECT_EQ(screen.ControlNames().contains("Przekształć tekst na piktogramy"), offered);
        screen.Press(Qt::Key_Escape);
    }
}

TEST_F(WordInputTest, ATypedWordMayRepeat) {
    // This choice refuses a repeated symbol, but typed text is exempt.
    Choose("block_multiadding", "yes");
    for (int round = 0; round < 2; ++round) {
        Tap({"Napisz"});
        Answer("hej ho");
    }
    EXPECT_EQ(Sentence().GetSentence(), " hej ho hej ho");
}

}  // namespace
}  // namespace ovra::test

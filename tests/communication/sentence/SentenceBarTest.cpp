/*
 * Drives the sentence bar by taps, holds and drags and compares three results: the text held by
 * the sentence controller, the suggestions that follow its last word, and the utterances listed by
 * Spoken(). Tests that touch the bar call ShowBar() first, while the test of repeated words talks
 * to the controller directly. The sentence text puts a space before each word, so it starts with
 * one, and this tells a spoken sentence from a single spoken word.
 */
#include <QAccessible>

#include "communication/sentence/SentenceController.h"
#include "communication/sentence/SuggestionsController.h"
#include "communication/speech/SpeakerController.h"
#include "settings/language/Lang.h"
#include "support/communication/SentenceBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

class SentenceBarTest : public SentenceBench {
protected:
    // Waits for the control to appear. If it never does, the result is an empty rectangle and not
    // a null dereference.
    [[nodiscard]] QRectF Place(const QString& name) const {
        return screen.WaitFor(name) ? screen.Find(name)->Rectangle() : QRectF();
    }
    [[nodiscard]] QPointF Middle(const QString& name) const { return Place(name).center(); }
    [[nodiscard]] QStringList TextsForScreenReaders() const {
        QStringList texts;
        for (QQuickItem* item : VisibleItems(window.contentItem())) {
            // Items without an accessible interface give null and are skipped.
            const QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
            if (node && node->role() == QAccessible::StaticText) {
                texts.append(node->text(QAccessible::Name));
            }
        }
        return texts;
    }
    static QList<int> Suggested() { return SuggestionsController::Instance()->Content(); }
};

TEST_F(SentenceBarTest, TheSentenceIsShownAndReadInItsForms) {
    ShowBar();
    QList<Json> events;
    QObject::connect(&Sentence(), &SentenceController::sentenceRead, [&](const Json& words) { events.append(words); });
    // With an empty sentence the button speaks nothing, and the check of events below shows that
    // it reports no reading either.
    screen.Tap("Czytaj");
    EXPECT_THAT(Spoken(), IsEmpty());
    EXPECT_TRUE(screen.Shows("Wybierz symbole"));

    const ViewPtr book = Data::AddView("Dom", kDefaultViewCategory);
    const ReferencePtr want = book->AddReference(kWant, 0, false);
    Say({kI});
    Sentence().AddToBar(want);
    EXPECT_TRUE(screen.Shows(" ja chcę"));
    EXPECT_THAT(TextsForScreenReaders(), testing::Contains(" ja chcę"));
    EXPECT_FALSE(screen.Shows("Wybierz symbole"));

    screen.Tap("Czytaj");
    screen.Tap("chcieć");
    EXPECT_THAT(Spoken(), ElementsAre(" ja chcę", "chcieć"));
    // One event for the whole test: tapping a single word is no reading. It carries the basic
    // names, not the conjugated ones, and a word from a book is reported by its id in that book.
    EXPECT_THAT(events, ElementsAre(Json{{{"pID", kI}, {"name", "ja"}}, {{"pID", want->id}, {"name", "chcieć"}}}));

    // The words stay in the bar, and their text is formed again in the new language.
    Lang::SetLanguage("English");
    EXPECT_TRUE(screen.Shows(" I want"));
}

TEST_F(SentenceBarTest, WhileTheSentenceIsSaidItsButtonStopsItAndANewSentenceIsRead) {
    ShowBar();
    int reads = 0;
    QObject::connect(&Sentence(), &SentenceController::sentenceRead, [&] { ++reads; });
    Say({kI, kWant});
    screen.Tap("Czytaj");
    EXPECT_EQ(screen.Find("Czytaj"), nullptr);
    // The speech under way no longer matches the sentence, so the button offers reading again
    // instead of stopping.
    Say({kDrink});
    screen.Tap("Czytaj");
    EXPECT_TRUE(SpeakerController::IsReading(" ja chcę pić")) << "a word added while speaking makes a new sentence";
    EXPECT_EQ(reads, 2);
    screen.Tap("Zatrzymaj");
    EXPECT_FALSE(SpeakerController::IsReading());
    EXPECT_EQ(reads, 2) << "stopping is no reading";

    screen.Tap("Czytaj");
    // The full sentence is being said when its last word goes, so the next tap must read the
    // shorter one and not stop.
    Sentence().ClearLast();
    screen.Tap("Czytaj");
    EXPECT_TRUE(SpeakerController::IsReading(" ja chcę")) << "a word taken away makes a new sentence too";
    speech.Finish();
    EXPECT_NE(screen.Find("Czytaj"), nullptr);
    screen.Tap("Czytaj");
    screen.Tap("ja");
    EXPECT_NE(screen.Find("Czytaj"), nullptr) << "a word said alone is not the sentence";
    // " ja chcę pić" stands twice because it was stopped and read anew, " ja chcę" twice near the
    // end because it was read again after Finish().
    EXPECT_THAT(Spoken(), ElementsAre(" ja chcę", " ja chcę pić", " ja chcę pić", " ja chcę", " ja chcę", "ja"));
}

TEST_F(SentenceBarTest, OnlyTheSameElementIsRefusedTwiceInARow) {
    // Ids are given out per book, so the first element of each book gets the same one. The apple's
    // id in turn equals the symbol number of kThings. Comparing bare numbers would refuse words
    // that are different.
    const ReferencePtr juice = Data::AddView("Dom", kDefaultViewCategory)->AddReference(kJuice, 0, false);
    const ReferencePtr water = Data::AddView("Szkoła", kDefaultViewCategory)->AddReference(kWater, 0, false);
    const ReferencePtr apple = juice->GetMyDRT()->AddReference(kApple, 0, false);
    ASSERT_EQ(juice->id, water->id);
    ASSERT_EQ(apple->id, kThings);

    // The second juice is refused, while water passes in spite of its equal id.
    for (const ReferencePtr& element : {juice, juice, water, apple}) {
        Sentence().AddToBar(element);
    }
    // The first passes although the apple before it has the same number, the second is refused.
    Say({kThings, kThings});
    EXPECT_EQ(Sentence().GetSentence(), " sok woda jabłko rzeczy");
    // Only the word now last counts: with "rzeczy" gone, "jabłko" is last and "rzeczy" may be
    // added again.
    Sentence().ClearLast();
    Say({kThings});
    EXPECT_EQ(Sentence().GetSentence(), " sok woda jabłko rzeczy");

    Sentence().Clear();
    Type("ha");
    Type("ha");
    Choose("block_multiadding", "no");
    Say({kYes, kYes});
    // A hidden bar takes no words, so "nie" must be missing below.
    Sentence().SetVisible(false);
    Say({kNo});
    EXPECT_EQ(Sentence().GetSentence(), " ha ha tak tak");
}

TEST_F(SentenceBarTest, ATapDeletesOneWordAndAHoldAllOfThem) {
    ShowBar();
    Say({kYes, kI, kDrink});
    screen.Tap("Usuń słowo");
    EXPECT_EQ(Sentence().GetSentence(), " tak ja");
    // Suggestions follow the word that has become last, here "ja", and not the deleted one.
    EXPECT_THAT(Suggested(), ElementsAre(kWant));

    screen.Hold("Usuń słowo");
    EXPECT_TRUE(Sentence().IsEmpty());
    EXPECT_THAT(Suggested(), IsEmpty());
    // Deleting from an empty sentence has to pass quietly, and the bar must still take words
    // afterwards.
    screen.Tap("Usuń słowo");

    Say({kYes, kNo});
    screen.Tap("Wyczyść zdanie");
    EXPECT_TRUE(Sentence().IsEmpty());
}

TEST_F(SentenceBarTest, WordsAreDraggedToAnotherPlaceToTheEndAndIntoTheBin) {
    ShowBar();
    Say({kYes, kNo, kJuice, kWater});
    // The dragged word takes the place of the one it is dropped on. Going right, "tak" lands
    // behind "sok"; going left, "woda" lands before it.
    screen.Drag(Middle("tak"), Middle("sok"));
    EXPECT_EQ(Sentence().GetSentence(), " nie sok tak woda");
    screen.Drag(Middle("woda"), Middle("sok"));
    EXPECT_EQ(Sentence().GetSentence(), " nie woda sok tak");
    // A drop well below the bar hits neither a word nor the bin, so the order stays.
    screen.Drag(Middle("nie"), Middle("nie") + QPointF(0, 300));
    EXPECT_EQ(Sentence().GetSentence(), " nie woda sok tak");

    const QRectF last = Place("tak");
    // Just past the right edge of the last word means the end of the sentence.
    screen.Drag(Middle("nie"), {last.right() + 30, last.center().y()});
    EXPECT_EQ(Sentence().GetSentence(), " woda sok tak nie");
    // The bin removes the word that was dragged, whereas a tap on the same button removes the last
    // one.
    screen.Drag(Middle("sok"), Middle("Usuń słowo"));
    EXPECT_EQ(Sentence().GetSentence(), " woda tak nie");
    // The tiles must follow the new order as well as the text.
    EXPECT_LT(Middle("woda").x(), Middle("tak").x());
    EXPECT_LT(Middle("tak").x(), Middle("nie").x());
    EXPECT_THAT(Spoken(), IsEmpty()) << "a drag is no tap";
}

TEST_F(SentenceBarTest, ALongSentenceShowsItsNewestWordAndPagesBack) {
    ShowBar();
    Say({kI, kWant, kSmall, kApple, kYes, kNo, kYou, kDrink, kJuice, kMum, kShe, kWater});
    screen.Settle();
    EXPECT_THAT(screen.ControlNames(),
                testing::AllOf(testing::Contains("woda"), testing::Not(testing::Contains("ja"))));
    // A single page back is enough to reach the first of the twelve words.
    screen.Tap("Przewiń w lewo");
    EXPECT_THAT(screen.ControlNames(), testing::Contains("ja"));
}

TEST_F(SentenceBarTest, SuggestionsKeepTheirOrderAndLeadOnToTheNext) {
    ShowBar();
    // The numbers do not rank the suggestions: juice with 1 still comes before water with 9. The
    // id -999 has no symbol and is left out.
    Symbol(kWant).Suggestions[kJuice] = 1;
    Symbol(kWant).Suggestions[-999] = 5;
    Symbol(kWant).Suggestions[kWater] = 9;
    Say({kI});
    SuggestionsController::Instance()->Reload(Symbol(kI).Suggestions);

    screen.Tap("Podpowiedź: chcieć");
    EXPECT_THAT(Suggested(), ElementsAre(kJuice, kWater));
    // By default choosing a suggestion is silent. The choice made next has the added word spoken,
    // alone and in its basic form.
    EXPECT_THAT(Spoken(), IsEmpty());

    Choose("voiceClick", "readPutInSentence");
    screen.Tap("Podpowiedź: sok");
    EXPECT_EQ(Sentence().GetSentence(), " ja chcę sok");
    EXPECT_THAT(Spoken(), ElementsAre("sok"));
    EXPECT_THAT(Suggested(), IsEmpty());
    // Taking a suggestion must not raise its own count.
    EXPECT_EQ(Symbol(kWant).Suggestions.Value(kJuice), 1);

    Choose("show_hints", "no");
    // "chcę" is last again and has suggestions, so the empty list is due to the setting alone.
    Sentence().ClearLast();
    EXPECT_THAT(Suggested(), IsEmpty());
}

}  // namespace
}  // namespace ovra::test

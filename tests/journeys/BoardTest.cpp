/*
 * Plays through the communication board: building and speaking a sentence, making and editing a
 * book, gathering words from several sources, and opening the panels in a long language. Checks
 * look at three places, the screen, the board's own list of entries and the recorded speech,
 * because an entry can be in the list without being shown. Launching a second time within a test
 * stands for a restart, and what was saved must be there again.
 */
#include "communication/board/View_Main.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "data/Data.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class BoardJourney : public Journey {
protected:
    void OpenBoard() {
        LaunchAtHome();
        Tap("Książka komunikacyjna");
    }

    /// By their names as they are shown.
    void TapAll(const QStringList& names) {
        for (const QString& name : names) {
            Screen().Tap(name);
        }
    }

    void Answer(const QString& text) {
        Screen().Type(text);
        Tap("OK");
    }

    [[nodiscard]] static View_Main& Board() { return *View_Main::Instance(); }

    // Names from the board's list and not from the screen, so entries hidden from the user are
    // included.
    [[nodiscard]] static QStringList Shown() {
        QStringList names;
        for (const EntryPtr& entry : Board().Container().InitList()) {
            names.append(entry->GetName());
        }
        return names;
    }

    [[nodiscard]] bool Hears(const QString& sentence) {
        // Speech may come some frames after the tap, hence the wait. The emptiness check comes
        // first because last() needs an element. Spaces around the sentence don't count.
        return StepUntil([&] { return !speech->spoken.isEmpty() && speech->spoken.last().trimmed() == sentence; });
    }

    /// Lays the screen out in each size, so that a warning from any of the layouts fails the test.
    void Look(const QString& name) {
        // The largest size comes last, so the steps after a look go on at 1280x800.
        for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("board-%1-%2").arg(name).arg(size.width()));
        }
    }
};

TEST_F(BoardJourney, TapsBecomeASpokenSentenceInPolishAndInEnglish) {
    OpenBoard();
    Look("root");
    TapAll({"ja", "czynności", "chcieć"});
    EXPECT_TRUE(Screen().Shows("ja chcę"));
    Look("sentence");
    Tap("Czytaj");
    EXPECT_TRUE(Hears("ja chcę"));

    Lang::SetLanguage("English");
    OpenBoard();
    TapAll({"I", Data::GetPictogramName(26), "want"});
    Tap("Czytaj");
    EXPECT_TRUE(Hears("I want"));
}

TEST_F(BoardJourney, AFrenchSentenceElidesAndKeepsTheVerbsPreposition) {
    LaunchAtHome();
    Lang::SetLanguage("French");
    OpenBoard();
    // "je" before "avoir besoin de" becomes "j'ai besoin de", and "boire" follows unchanged.
    TapAll({"je", "actions", "avoir besoin de", "boire"});
    EXPECT_TRUE(Screen().Shows("j'ai besoin de boire"));
    Tap("Czytaj");
    EXPECT_TRUE(Hears("j'ai besoin de boire"));
}

TEST_F(BoardJourney, ACarerMakesABookAndItIsThereAfterARestart) {
    OpenBoard();
    TapAll({"Standard"});
    Look("books");
    EXPECT_THAT(Screen().ControlNames(), Not(Contains("Narzędzia")));
    TapAll({"Edytuj książki", "Widoki", "Dodaj"});
    Answer("Dom");
    TapAll({"Dom"});
    EXPECT_TRUE(Screen().Shows("Ta książka jest pusta."));

    TapAll({"Tryb edycji"});
    Look("empty");
    // The book starts as ja, ty, tak, nie. Putting nie before ja gives nie, ja, ty, tak; moving
    // tak into ja then leaves nie, ja, ty, with tak found behind ja. Last, ty gets a colour and is
    // taken off the board, though it stays in the book.
    TapAll({"Dodaj", "ja", "ty", "tak", "nie", "Gotowe"});
    TapAll({"Zaznacz: nie", "Wstaw przed", "ja"});
    TapAll({"Zaznacz: tak", "Przenieś", "ja", "Tutaj"});
    TapAll({"Zaznacz: ty", "Wygląd", "Kolor tła: Kolor 4", "Pokazuj na tablicy", "Zapisz"});
    Look("filled");

    OpenBoard();
    EXPECT_THAT(Shown(), ElementsAre("nie", "ja", "ty"));
    const auto hidden = std::dynamic_pointer_cast<PictogramReference>(Board().Container().InitList().last());
    // Colours are counted from 1 in the button's name and from 0 in the entry, so "Kolor 4" is
    // stored as 3.
    EXPECT_EQ(hidden->bgColor, 3);
    ASSERT_TRUE(Screen().WaitFor("ja"));
    EXPECT_THAT(Screen().ControlNames(), Not(Contains("ty")));
    TapAll({"ja"});
    EXPECT_THAT(Shown(), ElementsAre("tak"));
}

TEST_F(BoardJourney, WordsComeFromTheSearchFromTypedTextAndFromTheSideBook) {
    OpenBoard();
    TapAll({"Narzędzia", "Przekształć tekst na piktogramy"});
    Answer("mama lubi");
    TapAll({"Szukaj", "Szukaj"});
    Screen().Type("kot");
    TapAll({"kot", "Gotowe", "Napisz"});
    Answer("Filemon");
    // One sentence from three sources: "mama lubi" from converted text, "kot" from the search and
    // "Filemon" typed as it is.
    EXPECT_TRUE(Screen().Shows("mama lubi kot Filemon"));

    TapAll({"Narzędzia", "Książka boczna", "Widoki", "Standard"});
    Look("side");
    TapAll({"Narzędzia", "Zapisz obraz tablicy"});
    ASSERT_TRUE(Screen().WaitFor("Tak"));
    Look("picture");

    // The side book was left open, and it must be open again after the new launch.
    OpenBoard();
    EXPECT_TRUE(AdditionalContMW::Instance()->IsShown());
}

TEST_F(BoardJourney, ThePanelsOpenInALongLanguage) {
    LaunchAtHome();
    Lang::SetLanguage("Ukrainian");
    Data::AddView("Школа", kDefaultViewCategory);
    Tap("Książka komunikacyjna");
    Tap("Narzędzia");
    Look("menu");
    Tap("Symbole według kolorów");
    StepFrames(12);
    EXPECT_TRUE(Screen().Shows("Дієслова"));
    Look("strips");
    Tap("Tryb edycji");
    // Selects the first entry through the editor itself, so the step needs no translated button
    // name.
    Board().Editor()->Toggle(Board().Container().InitList().first()->GetID());
    StepFor(Seconds{5});
    Look("edit");
    Tap("Tryb edycji");
    Tap("Zamknij");
    Screen().Hold(Data::GetPictogramName(1071));
    Look("large");
}

}  // namespace
}  // namespace ovra::test

#include "communication/board/View_Main.h"
#include "data/Data.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::Not;

class BoardJourney : public Journey {
protected:
    void OpenBoard() {
        LaunchAtHome();
        Tap("Książka komunikacyjna");
    }

    /// Symbols are named in the vocabulary, not in the translation table.
    void TapSymbols(const QStringList& names) {
        for (const QString& name : names) {
            Screen().Tap(name);
        }
    }

    [[nodiscard]] bool Hears(const QString& sentence) {
        return StepUntil([&] { return !speech->spoken.isEmpty() && speech->spoken.last().trimmed() == sentence; });
    }

    void Look(const QString& name) {
        for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("board-%1-%2").arg(name).arg(size.width()));
        }
    }
};

TEST_F(BoardJourney, TapsBecomeASpokenSentenceInPolishAndInEnglish) {
    OpenBoard();
    Look("root");
    TapSymbols({"ja", "czynności", "chcieć"});
    EXPECT_TRUE(Screen().Shows("ja chcę"));
    Look("sentence");
    Tap("Czytaj");
    EXPECT_TRUE(Hears("ja chcę"));

    Lang::SetLanguage("English");
    OpenBoard();
    TapSymbols({"I", Data::GetPictogramName(26), "want"});
    Tap("Czytaj");
    EXPECT_TRUE(Hears("I want"));
}

TEST_F(BoardJourney, TheCarersToolsFitEveryWindowInALongLanguage) {
    LaunchAtHome();
    Lang::SetLanguage("Ukrainian");
    Data::AddView("Школа", kDefaultViewCategory);
    Tap("Książka komunikacyjna");
    Tap("Narzędzia");
    Look("menu");
    Tap("Symbole według kolorów");
    StepFrames(12);
    Look("strips");
    Tap("Tryb edycji");
    View_Main::Instance()->Editor()->Toggle(View_Main::Instance()->Container().InitList().first()->GetID());
    StepFor(Seconds{5});
    Look("edit");
    Tap("Tryb edycji");
    Tap("Zamknij");
    Screen().Hold(Data::GetPictogramName(1071));
    Look("large");
}

}  // namespace
}  // namespace ovra::test

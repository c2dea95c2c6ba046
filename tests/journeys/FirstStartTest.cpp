#include "communication/board/View_Main.h"
#include "data/Data.h"
#include "games/screen/View_Entertaiment.h"
#include "library/book/View_Book.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "support/journeys/Journey.h"
#include "ui/controls/SymbolImage.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

using FirstStartJourney = Journey;

TEST_F(FirstStartJourney, ANameBringsTheSymbolsAndIsNotAskedForAgain) {
    Launch();
    SignIn("Zośka");

    ASSERT_TRUE(WaitForHome());
    Screen().Screenshot("first-start-home");
    const int account = UserConfig::Instance()->USER_ID;
    const PictogramPtr me = Data::GetPictogram(1071);
    ASSERT_TRUE(me);
    EXPECT_FALSE(me->GetImage().isEmpty());

    Launch();
    ASSERT_TRUE(WaitForHome());
    EXPECT_THAT(Screen().Texts(), testing::Contains("Zośka"));
    EXPECT_EQ(UserConfig::Instance()->USER_ID, account);
}

/// Every picture of the symbols on show has arrived, and at least one symbol is on show.
bool SymbolsShown(ViewContainer& view) {
    const QList<GridElement*> cells = view.Container().Elements();
    return view.IsActive() &&
           std::ranges::any_of(cells, [](const GridElement* cell) { return cell->Symbol() != nullptr; }) &&
           std::ranges::all_of(view.Item()->findChildren<SymbolImage*>(),
                               [](const SymbolImage* picture) { return !picture->isVisible() || picture->IsReady(); });
}

TEST_F(FirstStartJourney, AModuleTappedAsSoonAsTheWindowShowsOpensWithWhatItShows) {
    struct Case {
        const char* tile;
        std::function<bool()> shown;
    };
    const QList<Case> cases = {
        {"Książka komunikacyjna", [] { return SymbolsShown(*View_Main::Instance()); }},
        {"Biblioteka symboli", [] { return SymbolsShown(*View_Book::Instance()); }},
        {"Gry",
         [this] {
             return View_Entertaiment::Instance()->IsActive() &&
                    Screen().Find(TextTranslationModule::GetWord("Trzy w rzędzie"));
         }},
    };
    LaunchAtHome();
    // A user who knows where the module is taps there as soon as the window shows, before the home menu is drawn.
    QMap<QString, QPointF> places;
    for (const Case& tap : cases) {
        const Selectable* tile = Screen().Find(TextTranslationModule::GetWord(tap.tile));
        ASSERT_TRUE(tile) << tap.tile;
        places[tap.tile] = tile->Rectangle().center();
    }
    for (const Case& tap : cases) {
        Launch();
        // Whether the data is still loading under the busy bar or the home menu is up already, the tap counts.
        ASSERT_TRUE(StepUntil([] { return LoadBar::IsActive() || View_Menu::Instance()->IsActive(); }));
        Screen().TapAt(places[tap.tile]);
        EXPECT_TRUE(StepUntil(tap.shown)) << tap.tile;
        EXPECT_THAT(Messages(InfoType::Error), testing::IsEmpty()) << tap.tile;
        EXPECT_THAT(Warnings(), testing::IsEmpty()) << tap.tile;
    }
}

TEST_F(FirstStartJourney, TheGuideIsFoundAndTheAppIsLeftFromTheHomeMenu) {
    LaunchAtHome();
    Tap("Więcej");
    Tap("Przewodnik");
    EXPECT_TRUE(Screen().Shows("Dotknij obrazka"));
    Screen().Press(Qt::Key_Escape);
    Tap("Wyjdź");
    const QSignalSpy finished(&*app, &Application::finished);
    Tap("Tak");
    EXPECT_TRUE(StepUntil([&] { return !finished.isEmpty(); }));
}

}  // namespace
}  // namespace ovra::test

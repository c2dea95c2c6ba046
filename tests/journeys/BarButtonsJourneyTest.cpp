/*
 * Checks two buttons of the navigation bar: one toggles full screen, the other plays a help clip
 * inside the app. One test goes by switch over the tables and the board, the other by touch over
 * the library and then four screens in a row. Full screen is judged both by the view's own flag
 * and by a text that has to vanish and come back.
 */
#include "communication/board/View_Main.h"
#include "communication/tables/View_Communicate.h"
#include "library/book/View_Book.h"
#include "personal/tutorials/Tutorial.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra::test {
namespace {

/// The navigation bar's full-screen and help buttons on the screens that offer them.
class BarButtonsJourney : public Journey {
protected:
    [[nodiscard]] static bool Current(const View* view) { return View_LeftMenu::Instance()->GetCurrentView() == view; }
    [[nodiscard]] static const TutorialPlayer& Player() { return Tutorial::Instance()->Player(); }
};

TEST_F(BarButtonsJourney, ASwitchTakesTheTablesFullScreenAndBackAndOpensTheHelpOfTheBoard) {
    LaunchAtHome();
    Choose("virtualMouse", "switchCtrl");
    SelectBySwitch(Screen(), "Tablice komunikacyjne");
    const View* tables = View_Communicate::Instance();
    ASSERT_TRUE(Screen().Shows("Standard"));

    SelectBySwitch(Screen(), "Pełny ekran");
    Screen().Screenshot("tables-full-screen");
    EXPECT_TRUE(tables->InFullscreenMode());
    EXPECT_TRUE(Screen().Shows("Włączono tryb pełnoekranowy"));
    // "Standard" goes while a symbol of the table stays, which tells full screen from a screen
    // that was closed or emptied.
    EXPECT_FALSE(Screen().Shows("Standard"));
    EXPECT_TRUE(Screen().Shows("Jestem głodny"));
    EXPECT_TRUE(Current(tables));

    // The same button leads back, so it has to stay within the switch's reach in full screen.
    SelectBySwitch(Screen(), "Pełny ekran");
    EXPECT_FALSE(tables->InFullscreenMode());
    EXPECT_TRUE(Screen().Shows("Wyłączono tryb pełnoekranowy"));
    EXPECT_TRUE(Screen().Shows("Standard"));

    SelectBySwitch(Screen(), "Menu główne");
    SelectBySwitch(Screen(), "Książka komunikacyjna");
    // The sentence bar, the board's top, has its own switch in the board's tools.
    EXPECT_EQ(Screen().Find("Pełny ekran"), nullptr);
    SelectBySwitch(Screen(), "Pomoc");
    Screen().Screenshot("board-help");
    EXPECT_TRUE(Player().IsActive());
    EXPECT_TRUE(Screen().Shows("Jak ułożyć zdanie"));
    // Help plays in the app's own player; no address was handed to the system.
    EXPECT_TRUE(system.openedAddresses.isEmpty());

    // Back closes the player alone: the board must still be the current view and active.
    Screen().Press(Qt::Key_Escape);
    EXPECT_FALSE(Player().IsActive());
    EXPECT_TRUE(Current(View_Main::Instance()));
    EXPECT_TRUE(View_Main::Instance()->IsActive());
}

TEST_F(BarButtonsJourney, ATapGivesTheLibraryTheWholeScreenAndEveryScreenWithHelpPlaysAClip) {
    LaunchAtHome();
    Tap("Biblioteka symboli");
    ASSERT_TRUE(Screen().Shows("Kategorie"));
    Tap("Pełny ekran");
    EXPECT_FALSE(Screen().Shows("Kategorie"));
    EXPECT_TRUE(View_Book::Instance()->InFullscreenMode());
    Tap("Pełny ekran");
    EXPECT_TRUE(Screen().Shows("Kategorie"));

    // Each screen's name in the menu, with the title of the clip that its help has to play.
    const std::pair<const char*, const char*> screens[] = {{"Książka komunikacyjna", "Jak ułożyć zdanie"},
                                                           {"Tablice komunikacyjne", "Tablice komunikacyjne"},
                                                           {"Biblioteka symboli", "Dodawanie własnego symbolu"},
                                                           {"Ustawienia", "Skanowanie przełącznikiem"}};
    for (const auto& [screen, clip] : screens) {
        SCOPED_TRACE(screen);
        // Every round starts by going home, since the one before it ends on a screen: the first
        // round leaves the library.
        Tap("Menu główne");
        Tap(screen);
        Tap("Pomoc");
        EXPECT_TRUE(Player().IsActive());
        EXPECT_EQ(Player().Title(), clip);
        Screen().Press(Qt::Key_Escape);
        EXPECT_FALSE(Player().IsActive());
    }
    EXPECT_TRUE(system.openedAddresses.isEmpty());
}

}  // namespace
}  // namespace ovra::test

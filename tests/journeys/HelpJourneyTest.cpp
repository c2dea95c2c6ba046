/*
 * Opens the tips by touch, by switch and by dwell, then checks their chapters, their pictures and
 * the ways out. What the popup shows is read from its properties, and a picture is waited for,
 * since it is drawn some time after its chapter is chosen. The tips lie over a screen that stays
 * as it was: the back key uncovers it, while the home button closes both.
 */
#include "communication/board/View_Main.h"
#include "personal/tutorials/Tutorial_PopUp.h"
#include "settings/TextTranslationModule.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/offscreen/RenderCanvas.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra::test {
namespace {

/// The tips of a screen, opened from the navigation bar.
class HelpJourney : public Journey {
protected:
    [[nodiscard]] static Tutorial_PopUp& Help() { return *Tutorial_PopUp::Instance(); }
    [[nodiscard]] static QString Shown() { return Help().property("stepTitle").toString(); }
    /// The picture of the chapter on show, once it has been drawn.
    [[nodiscard]] static QImage Picture() {
        // If no picture comes in time the result is a null image of size 0 x 0, so the checks on
        // it fail instead of reading an old picture.
        return StepUntil([] { return Help().property("hasPicture").toBool(); })
                   ? Help().property("picture").value<QImage>()
                   : QImage();
    }
    // The menu's current view alone isn't enough: the board must also be active, not just
    // remembered as the last one opened.
    [[nodiscard]] static bool OnTheBoard() {
        return View_LeftMenu::Instance()->GetCurrentView() == View_Main::Instance() &&
               View_Main::Instance()->IsActive();
    }
};

TEST_F(HelpJourney, ATapOpensTheTipsOfTheBoardWithPicturesOfItsPartsAndTheBackKeyOrHomeClosesThem) {
    LaunchAtHome();
    Tap("Książka komunikacyjna");
    Tap("Wskazówki");
    ASSERT_TRUE(Help().IsActive());
    EXPECT_EQ(Help().property("title").toString(), "Pomoc dla: <i>Książka komunikacyjna</i>");
    EXPECT_EQ(Shown(), "Zdanie");
    const QImage sentence = Picture();
    // So wide that the longest side a picture may have sets its size.
    EXPECT_EQ(sentence.width(), RenderTarget::kLongestSide);
    EXPECT_GT(sentence.width(), 3 * sentence.height());
    Screen().Screenshot("board-tips");

    Tap("Symbole");
    EXPECT_EQ(Shown(), "Symbole");
    const QImage grid = Picture();
    // The grid is less wide for its height than the sentence, so the normal height applies. Only a
    // picture that would become longer than kLongestSide at that height is limited by its width.
    EXPECT_EQ(grid.height(), Tutorial_PopUp::kRenderHeight);
    EXPECT_LT(grid.width(), sentence.width()) << "a picture of the symbols, not the sentence's again";
    Tap("- Strony");
    EXPECT_FALSE(Help().property("hasPicture").toBool());
    Tap("Przeczytaj na głos");
    // Speech starts some frames after the tap, and the start of the text is enough to tell which
    // chapter is read.
    EXPECT_TRUE(StepUntil([&] { return speech->last.text.startsWith("Gdy symboli jest więcej"); }));

    Screen().Press(Qt::Key_Escape);
    EXPECT_FALSE(Help().IsActive());
    EXPECT_TRUE(OnTheBoard());
    EXPECT_FALSE(Screen().Shows("Pomoc dla:"));

    Tap("Wskazówki");
    ASSERT_TRUE(Help().IsActive());
    Tap("Menu główne");
    EXPECT_FALSE(Help().IsActive());
    EXPECT_TRUE(Screen().Shows("Książka komunikacyjna"));
}

TEST_F(HelpJourney, ASwitchOpensTheTipsWalksTheirChaptersAndComesBackToTheBoardsButtons) {
    LaunchAtHome();
    Choose("virtualMouse", "switchCtrl");
    SelectBySwitch(Screen(), "Książka komunikacyjna");
    SelectBySwitch(Screen(), "Wskazówki");
    ASSERT_TRUE(Help().IsActive());

    // The row of a subordinate chapter carries a dash that its title doesn't have, so the name to
    // select differs from the one shown.
    SelectBySwitch(Screen(), "- Usuń słowo");
    EXPECT_EQ(Shown(), "Usuń słowo");
    EXPECT_FALSE(Picture().isNull()) << "a picture of the button";
    SelectBySwitch(Screen(), "Książki");
    EXPECT_EQ(Shown(), "Książki");
    SelectBySwitch(Screen(), "Zamknij");
    EXPECT_FALSE(Help().IsActive());

    // The scan is back on the board: its read button reads the sentence.
    SelectBySwitch(Screen(), "ja");
    SelectBySwitch(Screen(), "Czytaj");
    EXPECT_TRUE(StepUntil([&] { return speech->last.text.trimmed() == "ja"; }));
    EXPECT_TRUE(OnTheBoard());

    // The second way out: home is chosen with the tips still open, and they must close without a
    // step of their own.
    SelectBySwitch(Screen(), "Wskazówki");
    SelectBySwitch(Screen(), "Menu główne");
    EXPECT_FALSE(Help().IsActive());
}

TEST_F(HelpJourney, EveryScreenWithTipsHasTranslatedChaptersWhoseElementsAreFoundAndADwellOpensThem) {
    LaunchAtHome();
    // The list is kept by hand, so a screen that gains tips has to be added here to be checked.
    const char* screens[] = {
        "Książka komunikacyjna", "Tablice komunikacyjne", "Biblioteka symboli", "Paszport", "Zadania", "Ustawienia"};
    for (const char* screen : screens) {
        SCOPED_TRACE(screen);
        Tap(screen);
        Tap("Wskazówki");
        ASSERT_TRUE(Help().IsActive());
        // The rows belong to the screen under the open tips, so they are read before the tips
        // close.
        for (const TutorialStep& step : Help().Rows()) {
            SCOPED_TRACE(step.title.toStdString());
            EXPECT_TRUE(TextTranslationModule::HasWord(step.title));
            EXPECT_TRUE(TextTranslationModule::HasWord(step.text));
            // Works both ways: a step that names an element must have found it, and a step without
            // a name must point at nothing.
            EXPECT_EQ(step.toHighlight != nullptr, !step.highlightName.isEmpty()) << step.highlightName.toStdString();
        }
        // The next screen is tapped on the home menu, so each pass has to end there.
        Tap("Menu główne");
        EXPECT_FALSE(Help().IsActive());
    }
    // The home menu has none, so the bar offers none.
    EXPECT_EQ(Screen().Find("Wskazówki"), nullptr);

    // Chosen after the loop, so that the screens above are walked by touch and the dwell is tried
    // on one of them.
    Choose("virtualMouse", "pointerCtrl");
    Tap("Tablice komunikacyjne");
    SelectByDwell(Screen(), "Wskazówki");
    EXPECT_TRUE(Help().IsActive());
    SelectByDwell(Screen(), "Wyrażenia");
    EXPECT_EQ(Shown(), "Wyrażenia");
}

}  // namespace
}  // namespace ovra::test

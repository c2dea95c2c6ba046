#include "data/Data.h"
#include "settings/UserConfig.h"
#include "support/journeys/Journey.h"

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

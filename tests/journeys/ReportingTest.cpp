/*
 * Checks what the app reports: an error to the user in a dialog, and a finished startup or a read
 * sentence to the statistics. The statistics tests trigger one event and then look at the last
 * entry of the collected JSON, so earlier entries do not disturb them.
 */
#include "communication/sentence/SentenceController.h"
#include "data/Data.h"
#include "settings/TextTranslationModule.h"
#include "support/journeys/Journey.h"
#include "ui/shell/View_Login.h"
#include "web/ServerStatistics.h"

namespace ovra::test {
namespace {

using ReportingJourney = Journey;

TEST_F(ReportingJourney, AnErrorIsExplainedInTheUsersLanguageAndEndsTheApp) {
    Launch();
    TextTranslationModule::ChangeLanguage("German");
    // The spy listens before the error is raised, so its being empty while the dialog shows proves
    // that the app waits for the OK.
    const QSignalSpy finished(&*app, &Application::finished);

    Log::Exception("Something broke");
    log.Take(LogType::Exception);
    ASSERT_TRUE(StepUntil([&] { return Screen().Shows("Die App wird jetzt geschlossen."); }));
    Screen().Screenshot("error-dialog");
    EXPECT_TRUE(finished.isEmpty());

    Screen().Tap("OK");
    EXPECT_TRUE(StepUntil([&] { return !finished.isEmpty(); }));
}

TEST_F(ReportingJourney, AFinishedStartupIsCounted) {
    Launch();
    // The signal is emitted by hand, so the count is tested without going through the login
    // screen.
    emit View_Login::Instance()->started();
    const Json events = ServerStatistics::Instance()->GetJson();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["action"], "application_start");
}

TEST_F(ReportingJourney, ASentenceThatIsReadIsCounted) {
    LaunchAtHome();
    SentenceController::Instance()->AddToBar(Data::GetPictogram(1071));
    SentenceController::Instance()->Read();
    const Json events = ServerStatistics::Instance()->GetJson();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["action"], "read");
    EXPECT_THAT(events.back().dump(), testing::HasSubstr("1071"));
}

}  // namespace
}  // namespace ovra::test

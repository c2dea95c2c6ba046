/*
 * Takes the console through one session: a key chord opens it, typed commands set a password, and
 * the same chord then leads to a password prompt. The second half relies on the authorization and
 * password set in the first.
 */
#include "support/journeys/Journey.h"
#include "ui/console/ConsoleManager.h"

namespace ovra::test {
namespace {

using ConsoleJourney = Journey;

TEST_F(ConsoleJourney, StandsBehindTheLockKeepsThePasswordSecretAndAsksBeforeClearing) {
    const auto pressChord = [&] { Screen().Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); };
    const auto isOpen = [] { return ConsoleManager::Instance()->IsOpen(); };
    const auto enter = [&](const QString& line) {
        Screen().Type(line);
        Screen().Press(Qt::Key_Return);
    };

    LaunchAtHome();
    pressChord();
    enter("paths");
    EXPECT_TRUE(Screen().Shows(Profile::Paths().data));
    enter("set authorization yes");
    enter("set password sesame");
    EXPECT_FALSE(log.Contains(LogType::Info, "sesame"));
    Screen().Press(Qt::Key_Escape);
    EXPECT_FALSE(isOpen());

    pressChord();
    EXPECT_FALSE(isOpen());
    enter("sesame");
    ASSERT_TRUE(isOpen());

    const QString work = Profile::DataPath("work.txt");
    WriteFile(work, "months");
    enter("clearall");
    // Escape here turns down the question alone, so the console and the file both outlive it; the
    // command field is tapped again before the next try.
    Screen().Press(Qt::Key_Escape);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(QFile::exists(work));
    Tap("Polecenie");
    enter("clearall");
    Tap("Tak");
    EXPECT_FALSE(QFile::exists(work));
    EXPECT_FALSE(isOpen());
}

}  // namespace
}  // namespace ovra::test

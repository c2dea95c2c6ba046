/*
 * Runs the error reporter against a scripted service and follows a report to its possible ends:
 * delivered, kept in the Errors folder, or still on its way when the scene goes. A test logs an
 * error or lets the build of the scene throw, waits for the dialog or the request, and then
 * compares the posted form with the files on disk.
 */
#include "web/ErrorReporting.h"
#include "web/WebBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ErrorReportingTest : public WebBench {
protected:
    void Build(Scene& built) override {
        // The reporter joins the scene before anything that may throw, since it has to be there to
        // report a failed build.
        built.Add<ErrorReporting>(source);
        RunShielded([&] {
            if (failToBuild) {
                throw std::runtime_error("no scene");
            }
            WebBench::Build(built);
        });
    }

    void TearDown() override {
        log.Take(LogType::Error);
        log.Take(LogType::Exception);
        WebBench::TearDown();
    }

    bool AwaitDialog() {
        return StepUntil([&] { return !notices.dialogs.isEmpty(); });
    }

    QStringList Stored() const { return QDir(errors).entryList(QDir::Files); }

    bool failToBuild = false;
    QString errors = Profile::DataPath("Errors");
};

TEST_F(ErrorReportingTest, OnlyTheFirstErrorIsReportedAndItsDialogEndsTheApp) {
    server.otherwise = {"E-41"};
    Log::Warning("harmless");
    // One text covers both clean-ups of the condition: the line break is dropped and each
    // backslash becomes a slash, which gives "twolines in C:/data".
    Log::Error("two\r\nlines in C:\\data");
    Log::Exception("second");
    ASSERT_TRUE(AwaitDialog());

    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].target, "/api/get?method=AddErrorInfo");
    const Json report = Sent(0);
    std::vector<std::string> keys;
    for (const auto& member : report.items()) {
        keys.push_back(member.key());
    }
    // The order counts here and it is not alphabetical, so the members have to be written in the
    // order in which they were added.
    EXPECT_THAT(keys, ElementsAre("Application", "Date", "Type", "TimeSince", "Condition", "Stacktrace", "DeviceInfo"));
    EXPECT_EQ(report["Type"], "Error");
    EXPECT_EQ(report["Condition"], "twolines in C:/data");
    EXPECT_NE(report["Stacktrace"], "");
    EXPECT_THAT(report["DeviceInfo"].get<std::string>(), HasSubstr("RAM: 2048;  UserID: 7;  Version: "));

    EXPECT_EQ(notices.dialogs[0].message, "Aplikacja zostanie zamknięta.\n[kod błędu: E-41]");
    EXPECT_EQ(host.quits, 0);
    notices.dialogs[0].accept();
    EXPECT_EQ(host.quits, 1);
    // Destroying the scene first gives the reporter its last chance to leave a file behind; none
    // may remain after an answered report.
    scene.reset();
    EXPECT_TRUE(Stored().isEmpty());
}

TEST_F(ErrorReportingTest, StoredReportsArriveUnchangedAndAreKeptUntilThen) {
    Log::Exception(R"(no "name" here)");
    ASSERT_TRUE(AwaitDialog());
    EXPECT_EQ(notices.dialogs[0].message, "Aplikacja zostanie zamknięta.");
    ASSERT_EQ(Stored().size(), 1);
    EXPECT_THAT(Stored()[0].toStdString(), testing::MatchesRegex("Error_Log_[0-9-]{10}_[0-9-]{8}"));
    // Digits sort before letters, so by name this file follows the dated one, which fits the
    // fields expected below: 0 for the new report, 1 for this one.
    WriteFile(errors + "/Error_Log_older", R"({"Condition":"older"})");

    ErrorReporting::Instance()->CkeckLogsToSend();
    ASSERT_TRUE(StepUntil([&] { return log.Contains(LogType::Info, "RESP: "); }));
    EXPECT_EQ(Stored().size(), 2);

    server.otherwise = {"ok"};
    ErrorReporting::Instance()->CkeckLogsToSend();
    // Request 0 was the report itself and request 1 the resend that was not accepted, so the
    // accepted resend is request 2.
    EXPECT_EQ(Sent(2, 0)["Condition"], R"(no "name" here)");
    EXPECT_EQ(Sent(2, 1)["Condition"], "older");
    EXPECT_TRUE(StepUntil([&] { return Stored().isEmpty(); }));
}

TEST_F(ErrorReportingTest, ASceneThatCouldNotBeBuiltIsReported) {
    // Restart builds the scene again and Build reads the flag then, so it has to be set first.
    failToBuild = true;
    Restart();
    ASSERT_TRUE(AwaitDialog());
    EXPECT_THAT(ReadFile(errors + '/' + Stored().value(0)).toStdString(), HasSubstr(R"("Condition":"no scene")"));
}

TEST_F(ErrorReportingTest, AReportStillOnItsWayOutlivesTheApp) {
    server.otherwise = {.stall = true};
    Log::Error("stuck");
    EXPECT_EQ(Sent(0)["Condition"], "stuck");
    scene.reset();
    EXPECT_EQ(Stored().size(), 1);
}

}  // namespace
}  // namespace ovra::test

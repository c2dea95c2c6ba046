/*
 * Tests how usage events are queued, stored and sent in batches, and what feeds the queue. Ten
 * waiting events make a batch, which goes out some five seconds later; the reply decides whether
 * those events leave the queue, and the file is written in either case. The last tests cover a
 * trigger that times how long it was enabled, and the startup reports, which remember in the
 * preferences what has arrived.
 */
#include "web/ServerStatistics.h"
#include "web/StartupEvents.h"
#include "web/StatisticTrigger.h"
#include "web/WebBench.h"

namespace ovra::test {
namespace {

const ScriptedServer::Reply kAccepted{R"({"Code":100,"Message":""})"};

class StatisticsTest : public WebBench {
protected:
    void Build(Scene& built) override {
        WebBench::Build(built);
        built.Add<ServerStatistics>(source);
    }

    static void Add(int count, const Json& message = "") {
        for (int i = 0; i < count; ++i) {
            ServerStatistics::AddStatistic("read", message);
        }
    }

    static Json Queue() { return ServerStatistics::Instance()->GetJson(); }

    /// The file is written after each reply.
    bool AwaitStored(std::size_t count) {
        // A file that cannot be parsed, or holds another count, only means that the wait goes on
        // until StepUntil gives up.
        return StepUntil([&] {
            const auto stored = ParseJson(ReadFile(path));
            return stored && stored->size() == count;
        });
    }

    QString path = Profile::DataPath("statistics.cfg");
};

TEST_F(StatisticsTest, TheTenthEventSendsABatchAndOnlyWhatWasSentLeavesTheQueue) {
    server.otherwise = kAccepted;
    Add(9);
    // Longer than two sending delays of about five seconds, so nine events are held back by their
    // number and not by the time.
    StepFor(Seconds{11});
    EXPECT_TRUE(server.requests.isEmpty());

    Add(1, "tenth");
    // A single step sends the batch but leaves its reply unhandled, so the next event joins the
    // queue while the ten are on their way. It must be neither in the batch nor removed with it.
    loop.Step(Seconds{5.1});
    Add(1, "meanwhile");
    const Json batch = Sent(0);
    ASSERT_EQ(batch.size(), 10);
    EXPECT_EQ(server.requests[0].target, "/api/get?method=Statistics");
    EXPECT_THAT(
        batch[9].dump(),
        testing::MatchesRegex(R"(\{"user":7,"action":"read","message":"tenth","time":"[0-9-]{10} [0-9:]{8}"\})"));
    ASSERT_TRUE(AwaitStored(1));
    EXPECT_EQ(Queue()[0]["message"], "meanwhile");
}

TEST_F(StatisticsTest, ABatchThatDidNotArriveIsKeptThroughARestartAndSentAgain) {
    // The message is a structure with Polish letters, which has to come back from the file and
    // arrive as JSON, not as a quoted string.
    const Json detail = Json::array({{{"pID", 3}, {"name", "żółw"}}});
    std::size_t count = 0;
    for (const ScriptedServer::Reply& reply : {ScriptedServer::Reply{.status = 500}, {"<html>Sign in</html>"}}) {
        server.otherwise = reply;
        Add(10, detail);
        StepFor(Seconds{5.1});
        // The second failure adds to the first, so the file holds 10 events and then 20.
        ASSERT_TRUE(AwaitStored(count += 10));
    }

    server.otherwise = kAccepted;
    Restart();
    StepFor(Seconds{5.1});
    // Requests 0 and 1 failed before the restart; request 2 carries all 20 kept events at once.
    EXPECT_EQ(Sent(2).size(), 20);
    EXPECT_EQ(Sent(2)[0]["message"], detail);
    EXPECT_TRUE(AwaitStored(0));
}

TEST_F(StatisticsTest, AFullQueueDropsItsOldestTenthWithoutLosingUnsentEvents) {
    server.otherwise = kAccepted;
    ServerStatistics::Instance()->maximumAmount = 20;
    Add(20, "old");
    loop.Step(Seconds{5.1});
    Add(1, "new");
    // The queue is full at 20, so the new event pushes out a tenth, 2 old ones: 20 - 2 + 1 = 19.
    // All 20 were already sent, so the reply may remove only the 18 that are left; taking 20 from
    // the front would lose "new" as well.
    EXPECT_EQ(Queue().size(), 19);
    ASSERT_TRUE(AwaitStored(1));
    EXPECT_EQ(Queue()[0]["message"], "new");
}

TEST_F(StatisticsTest, BrokenStoredEventsAreSkippedAndDevelopmentModeOnlyWrites) {
    // Only the last of the three entries has all its fields, so one is loaded, and with the nine
    // added below the file holds ten.
    WriteFile(path, R"([3, {"action":"a"}, {"user":1,"action":"a","message":"m","time":"t"}])");
    Restart();
    // Set after the restart, which makes a new instance. Ten events would otherwise be enough for
    // a batch.
    ServerStatistics::Instance()->developmentMode = true;
    Add(9);
    StepFor(Seconds{5.1});
    EXPECT_TRUE(AwaitStored(10));
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(StatisticsTest, ATriggerReportsHowLongItWasEnabled) {
    StatisticTrigger trigger({.action = "board", .message = "main"});
    // Switching off what was never on reports nothing, which is why only two events are expected
    // in the end.
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    StepFor(Seconds{2});
    trigger.SetEnabled(false);

    const Json events = Queue();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]["action"], "board_enable");
    EXPECT_EQ(events[1]["action"], "board_disable");
    EXPECT_NEAR(QLocale().toDouble(events[1]["message"].get<QString>()), 2, 0.05);
}

TEST_F(StatisticsTest, TheStartupReportsEachListUntilItsCountHasArrived) {
    UserInventory inventory{.viewIDs = {"Standard"}, .tableNames = {"Dom", "Szkoła"}};
    ReportStartup(source, inventory);
    EXPECT_EQ(Queue()[0]["message"]["customPictograms"], 0);
    EXPECT_THAT(Queue()[0]["message"]["device"].get<std::string>(),
                testing::StartsWith("Model: M1;  Name: Ola;  Type: Handheld;  Identifier: abc;  Video memory: 256;  "
                                    "System: Linux;  Proccesor: ARM;  RAM: 2048;  Version: "));
    int failures = 0;
    // Take empties the log, so the warnings are summed over the steps until each of the three
    // lists has failed once. No count is stored then, and the next startup reports them again.
    ASSERT_TRUE(StepUntil([&] { return (failures += log.Take(LogType::Warning).size()) == 3; }));
    EXPECT_FALSE(Preferences::HasKey("books"));

    server.otherwise = kAccepted;
    ReportStartup(source, inventory);
    ASSERT_TRUE(StepUntil([] {
        return Preferences::HasKey("customList") && Preferences::HasKey("books") && Preferences::HasKey("tables");
    }));

    server.requests.clear();
    // Only the views have changed, from 1 to 2, so just that list is sent again, and its count is
    // kept under "books".
    inventory.viewIDs.append("second");
    ReportStartup(source, inventory);
    EXPECT_EQ(Sent(0)[0]["message"], Json::array({"Standard", "second"}));
    ASSERT_TRUE(StepUntil([] { return Preferences::GetInt("books") == 2; }));
    EXPECT_EQ(server.requests.size(), 1);
}

}  // namespace
}  // namespace ovra::test

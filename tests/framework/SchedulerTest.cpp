/*
 * Covers what runs frame by frame: scheduled actions, polling, the start of components, background
 * jobs and deferred saves. Tests queue work, step the bench's loop by frames or by time, and count
 * the calls. Restart shows what is lost, as schedules are, and what is written first, as saves
 * are.
 */
#include <QSemaphore>

#include "support/framework/FrameworkBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

using SchedulerTest = FrameworkBench;

TEST_F(SchedulerTest, RunsAnActionInTheFrameThatWasAskedFor) {
    for (const int frames : {-1, 0, 1, 3}) {
        const quint64 start = loop.FrameCount();
        QList<int> ranAfter;
        CommonManager::Schedule(
            &owner, [&] { ranAfter.append(static_cast<int>(loop.FrameCount() - start)); }, Frames{frames});
        StepFrames(5);
        // A negative delay counts as none and runs in the same frame. One entry after five frames
        // shows that the action does not repeat.
        EXPECT_THAT(ranAfter, ElementsAre(std::max(frames, 0)));
    }
}

TEST_F(SchedulerTest, PollsFromInsideTheCallUntilTheAnswerIsFalse) {
    int calls = 0;
    CommonManager::ScheduleWhile(
        &owner, [&] { return ++calls < 4; }, "poll");
    EXPECT_EQ(calls, 1);

    StepFrames(10);

    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(CommonManager::RemoveSchedules("poll"));
}

TEST_F(SchedulerTest, ACollectionOrARestartStopsWhatIsPending) {
    int runs = 0;
    const auto count = [&] { ++runs; };
    CommonManager::Schedule(&owner, count, Frames{1}, "group");
    CommonManager::Schedule(&owner, count, Seconds{1}, "group");
    CommonManager::Schedule(&owner, count, Seconds{5});
    // This frame runs the first action. RemoveSchedules then stops the one due after a second and
    // Restart the one due after five, so runs stays 1.
    StepFrames();

    // An empty name matches nothing, not even the schedule that was given no name.
    EXPECT_FALSE(CommonManager::RemoveSchedules(""));
    EXPECT_TRUE(CommonManager::RemoveSchedules("group"));
    StepFor(Seconds{2});
    Restart();
    StepFor(Seconds{5});

    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, CountKeysFollowTheHighestNumber) {
    // The answer is one above the highest number, with gaps left open: 0 and 3 give 4. Negative
    // numbers and other text do not count.
    EXPECT_EQ(CommonManager::GetCountKey({"item0", "item3", "itemX", "other7"}, "item"), "item4");
    EXPECT_EQ(CommonManager::GetCountKey({"item-5", "it"}, "item"), "item0");
    EXPECT_EQ(CommonManager::GetCountKey({"item 2"}, "item"), "item3");
}

TEST_F(SchedulerTest, EveryComponentStartsBeforeAnyStartsLate) {
    struct Script : SefuBehaviour {
        Script(QStringList& seen, QString name) : seen(seen), name(std::move(name)) {}
        void OnAppStart() override { seen.append(name); }
        void OnLateAppStart() override { seen.append("late " + name); }
        QStringList& seen;
        QString name;
    };
    QStringList seen;
    scene->Add<Script>(seen, "a");
    scene->Add<Script>(seen, "b");

    scene->Start();
    StepFrames();

    EXPECT_THAT(seen, ElementsAre("a", "b", "late a", "late b"));
}

TEST_F(SchedulerTest, AJobReportsProgressAndThenItsResultOnTheFrameThread) {
    QSemaphore gate;
    int updates = 0;
    int result = 0;
    const auto job = [&] {
        gate.acquire();
        return 42;
    };
    Async::OperationToDo(
        &owner, job, [&](int value) { result = value; }, [&] { ++updates; });
    StepFrames(2);
    // Two frames bring three updates, all before the result, because the job still waits at the
    // gate.
    EXPECT_EQ(updates, 3);

    gate.release();
    EXPECT_TRUE(StepUntil([&] { return result == 42; }));
}

TEST_F(SchedulerTest, AJobThatThrowsIsLoggedAndAnswersNone) {
    bool answered = false;
    const auto job = []() -> std::optional<int> { throw std::runtime_error("broken job"); };
    // The failed job has no value, so the callback gets an empty optional instead of staying
    // silent.
    Async::OperationToDo(&owner, job, [&](std::optional<int> value) { answered = !value; });

    EXPECT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_THAT(log.Take(LogType::Exception), ElementsAre("broken job"));
}

TEST_F(SchedulerTest, SavesAreCoalescedWrittenBeforeARestartAndCanBeDropped) {
    int writes = 0;
    DeferredSave save([&] { ++writes; });

    save.Request();
    save.Request();
    EXPECT_EQ(writes, 0);
    StepFrames(2);
    EXPECT_EQ(writes, 1);

    save.MarkChanged();
    Restart();
    EXPECT_EQ(writes, 2);

    save.Request();
    // Dropping cancels the pending write and also keeps the later MarkChanged from being written
    // at the restart, so writes stays 2.
    PendingSaves::Instance()->DropAll();
    StepFrames();
    save.MarkChanged();
    Restart();
    EXPECT_EQ(writes, 2);
}

}  // namespace
}  // namespace ovra::test

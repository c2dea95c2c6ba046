/*
 * Steps a frame loop by hand, and once lets it run inside a Qt event loop, to check in what order
 * and after how long its callbacks run. Most callbacks append a word to one shared list, so the
 * order of the words is the order of execution.
 */
#include <QEventLoop>

#include <gmock/gmock.h>

#include "platform/FrameLoop.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class FrameLoopTest : public testing::Test {
protected:
    FrameLoop::Action Note(const QString& name) {
        return [this, name] { seen.append(name); };
    }

    LogWatcher log;
    FrameLoop loop;
    QObject owner;
    QStringList seen;
};

TEST_F(FrameLoopTest, RunsUpdatesThenRoutinesThenTheEndOfTheFrame) {
    loop.After(&owner, Seconds{0}, Note("routine"));
    loop.EachFrame(&owner, [&] {
        seen.append("update");
        loop.AtEndOfFrame(&owner, Note("end"));
        loop.After(&owner, Seconds{0}, Note("next frame"));
        return false;
    });

    loop.Step();

    EXPECT_THAT(seen, ElementsAre("update", "routine", "end"));
}

TEST_F(FrameLoopTest, TheTimeScaleSlowsScaledWaitsOnly) {
    loop.SetTimeScale(0.5);
    loop.After(&owner, Seconds{1}, Note("scaled"));
    loop.After(&owner, Seconds{1}, Note("real"), Clock::Real);

    // At half scale a wait of one second takes twice the steps: the real one is over by step 30,
    // the scaled one between 31 and 60.
    StepFrames(30);
    EXPECT_THAT(seen, ElementsAre("real"));
    StepFrames(30);
    EXPECT_THAT(seen, ElementsAre("real", "scaled"));
}

TEST_F(FrameLoopTest, AThrowingStepOrADeadOwnerEndsThatEntryOnly) {
    auto doomed = std::make_unique<QObject>();
    loop.EachFrame(&owner, [&]() -> bool {
        doomed.reset();
        throw std::runtime_error("broken step");
    });
    // Updates run before routines, so this owner is already destroyed when the wait falls due.
    loop.After(doomed.get(), Seconds{0}, Note("orphan"));
    loop.After(&owner, Seconds{0}, Note("survivor"));

    StepFrames(2);

    EXPECT_THAT(seen, ElementsAre("survivor"));
    EXPECT_THAT(log.Take(LogType::Exception), ElementsAre("broken step"));
    EXPECT_TRUE(loop.IsAsleep());
}

TEST_F(FrameLoopTest, SleepsThroughAWaitOnceStarted) {
    QEventLoop events;
    loop.Start();
    loop.After(&owner, Seconds{0.3}, [&] { events.quit(); });

    events.exec();

    EXPECT_GE(loop.Now().count(), 0.299);
    // A loop that ticked through the wait would count far more frames.
    EXPECT_LE(loop.FrameCount(), 2U);
}

}  // namespace
}  // namespace ovra::test

#include "bench/Bench.h"
#include "bench/OnTheBoard.h"
#include "settings/Settings.h"
#include "web/messages/MessangerService.h"

namespace ovra::bench {
namespace {

constexpr Seconds kCalm{5};
/// Three of the message poller's intervals, so that it asks the service several times within it.
constexpr Seconds kIdle = 3 * MessangerService::kAskInterval;

/// The processor time that the app uses on the board while nobody touches it, with the message poller asking the app's
/// own service as it does from the end of the start on.
Report IdleOnBoard(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome() || !OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    constexpr int kTouch = 0;
    if (Settings::GetVariantsObjCurrentID("virtualMouse") != kTouch) {
        throw std::runtime_error("The access method is not touch");
    }
    const MessangerService& poller = *MessangerService::Instance();
    if (!poller.IsEnabled()) {
        throw std::runtime_error("The message poller does not run");
    }
    Calm(kCalm);
    const int asked = poller.Asked();
    const Seconds used = ProcessorTime();
    const qsizetype frames = app.Frames().Swaps().size();
    const quint64 loopFrames = FrameLoop::Instance()->FrameCount();
    Calm(kIdle);
    return {{"percent", (ProcessorTime() - used) / kIdle * 100},
            {"frames_drawn", static_cast<double>(app.Frames().Swaps().size() - frames)},
            {"loop_frames", static_cast<double>(FrameLoop::Instance()->FrameCount() - loopFrames)},
            {"asked", static_cast<double>(poller.Asked() - asked)}};
}

const ProbeRegistration kIdleOnBoard("board-idle", IdleOnBoard);

const FigureRegistration kFigure(7, [](Driver& driver) -> QList<Row> {
    const Report idle = driver.Run("board-idle", {driver.ExistingProfile()});
    return {Row{.figure = "Processor time when idle on the board, touch access, the message poller running",
                .value = idle.value("percent"),
                .unit = "% of a core",
                .limit = 1,
                .goal = "under 1 % of a core",
                .note = QString("the app's process over %1 s on the board of an existing profile, after %2 s of calm, "
                                "the message poller asking the app's own service every %3 s as it does once the "
                                "start has reached the home menu; meanwhile it asked %4 times, %5 frames were drawn "
                                "and the frame loop ran %6 frames")
                            .arg(kIdle.count())
                            .arg(kCalm.count())
                            .arg(MessangerService::kAskInterval.count())
                            .arg(idle.value("asked"))
                            .arg(idle.value("frames_drawn"))
                            .arg(idle.value("loop_frames"))}};
});

}  // namespace
}  // namespace ovra::bench

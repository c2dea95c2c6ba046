/*
 * On each frame takes the latest gaze sample, moves the marker to a smoothed point and, unless
 * useFilter is set, counts dwell time on the control under the unsmoothed point. Frames without a
 * newer sample leave the dwell time as it is.
 */
#include "access/pointer/Sefu_GazePlotter.h"

#include "platform/Log.h"

namespace ovra {
namespace {

constexpr double kFilterSmoothingFactor = 0.15;

}  // namespace

Sefu_GazePlotter::Sefu_GazePlotter(GazeSource& source) : source_(source), target_(Stage::Instance()->Root()) {
    FrameLoop::Instance()->EachFrame(this, [this] {
        Step();
        return true;
    });
}

void Sefu_GazePlotter::Step() {
    const auto sample = source_.Latest();
    if (!sample || (lastGazePoint_ && sample->timestamp <= lastGazePoint_->timestamp)) {
        return;
    }
    const auto previous = std::exchange(lastGazePoint_, sample);
    const QPointF point = Stage::Instance()->Window().mapFromGlobal(sample->screen);
    Log::Info(useFilter ? "filter" : "cloud");
    marker_.MoveTo(Smoothify(point));
    if (!useFilter) {
        position_ = point;
        Selecting(target_.Raycast(point), previous && previous->screen == sample->screen);
    }
}

QPointF Sefu_GazePlotter::Smoothify(QPointF point) {
    // The new point weighs 0.85 and the old result 0.15: from 100 with a gaze at 200 the marker
    // goes to 185. The first sample stands for itself.
    historicPoint_ = point * (1 - kFilterSmoothingFactor) + historicPoint_.value_or(point) * kFilterSmoothingFactor;
    return *historicPoint_;
}

void Sefu_GazePlotter::Selecting(Selectable* control, bool standsStill) {
    // Sleep begins when the control changes under an unmoved gaze, and lasts until the gaze moves.
    // Meanwhile lastControl_ keeps the old control, and the dwell time stays at zero.
    sleeping_ = standsStill && (sleeping_ || control != lastControl_);
    if (sleeping_ || !control || control != lastControl_) {
        lastControl_ = sleeping_ ? lastControl_.data() : control;
        SetDwell({});
        return;
    }
    SetDwell(selectTimer_ + FrameLoop::Instance()->DeltaTime());
    if (selectTimer_ > kSelectTime) {
        selectTimer_ = {};
        target_.PointerClick();
    }
}

void Sefu_GazePlotter::SetDwell(Seconds time) {
    selectTimer_ = time;
    marker_.SelectAmount(std::min(time / kSelectTime, 1.0));
}

}  // namespace ovra

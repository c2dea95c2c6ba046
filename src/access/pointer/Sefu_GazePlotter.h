#pragma once

#include "access/pointer/Marker.h"
#include "access/pointer/PointerTarget.h"
#include "platform/InputDevices.h"

namespace ovra {

/// The eye-gaze pointer: it marks where the user looks and clicks what is looked at for long enough, again and again
/// for as long as the look stays. It exists while it is the access method.
class Sefu_GazePlotter : public QObject {
public:
    static constexpr Seconds kSelectTime{3};

    explicit Sefu_GazePlotter(GazeSource& source);

    /// Only the marker follows the gaze, and nothing is clicked.
    bool useFilter = false;

    [[nodiscard]] QPointF Position() const { return position_; }
    [[nodiscard]] bool IsTargetClickable() const { return target_.IsClickable(); }

private:
    void Step();
    [[nodiscard]] QPointF Smoothify(QPointF point);
    void Selecting(Selectable* control, bool standsStill);
    void SetDwell(Seconds time);

    GazeSource& source_;
    PointerTarget target_;
    Marker marker_;
    QPointF position_;
    std::optional<GazePoint> lastGazePoint_;
    std::optional<QPointF> historicPoint_;
    QPointer<Selectable> lastControl_;
    Seconds selectTimer_{};
    /// The screen changed under a gaze that stands still, as when the tracker has lost the eyes.
    bool sleeping_ = false;
};

}  // namespace ovra

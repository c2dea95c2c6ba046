#pragma once

#include <optional>

#include <QPointF>

#include "platform/FrameLoop.h"

class QQuickItem;
class QQuickWindow;

namespace ovra {

/// Keeps the second tap of a quick double tap off the panel that the first one opened. People with a tremor often
/// tap twice, and the second tap would otherwise choose whatever the new panel shows in that place. Only fingers and
/// the mouse come through here: a switch, the dwell and the eyes keep their own timing.
class TapGuard {
public:
    /// How soon after a panel opened a tap may be the second of a double tap.
    static constexpr Seconds kWindow{0.3};
    /// How soon after a tap a panel has to open to count as opened by it: in the tap's own frame or the next.
    static constexpr Seconds kOpening{FrameLoop::kFrameTime * 1.5};
    /// How near, in the window, it has to land to where the first one did.
    static constexpr qreal kReach = 24;

    /// A tap at `at` went through at `time`.
    void Tapped(QPointF at, Seconds time);
    /// Whether a tap at `at` and `time`, on a panel shown at `shownAt`, is the echo of the tap that opened it.
    [[nodiscard]] bool IsEcho(QPointF at, Seconds time, Seconds shownAt) const;

    /// The frame loop's real time; none before there is a loop.
    [[nodiscard]] static Seconds Now();
    /// The one of the window that `item` is on; none when it is on no window.
    [[nodiscard]] static TapGuard* Of(const QQuickItem& item);
    /// Whether a tap at `at` on `item` is to be let through, and if so records it.
    [[nodiscard]] static bool Admit(const QQuickItem& item, QPointF at);

private:
    struct Tap {
        QPointF at;
        Seconds time;
    };
    std::optional<Tap> last_;
};

}  // namespace ovra

/*
 * Remembers, for each window, the last tap let through, and refuses one that follows closely on a
 * panel which that tap opened. `Admit` ties it together: it finds the window's guard and the
 * nearest enclosing `Surface`, then asks `IsEcho`.
 */
#include "ui/controls/TapGuard.h"

#include <QQuickWindow>

#include "ui/controls/Surface.h"

namespace ovra {
namespace {

const QString kName = QStringLiteral("ovraTapGuard");

/// Lives as long as its window, and so does what it remembers.
class WindowTaps : public QObject {
public:
    explicit WindowTaps(QObject* window) : QObject(window) { setObjectName(kName); }
    TapGuard guard;
};

const Surface* SurfaceOf(const QQuickItem& item) {
    for (const QQuickItem* up = &item; up; up = up->parentItem()) {
        if (const auto* surface = qobject_cast<const Surface*>(up)) {
            return surface;
        }
    }
    return nullptr;
}

}  // namespace

void TapGuard::Tapped(QPointF at, Seconds time) {
    last_ = Tap{at, time};
}

bool TapGuard::IsEcho(QPointF at, Seconds time, Seconds shownAt) const {
    // With a tap and an opening both at 10.0 s, a second tap at 10.2 may be an echo, while one at
    // 10.4 goes through.
    if (!last_ || shownAt < last_->time || shownAt - last_->time > kOpening || time - shownAt >= kWindow) {
        return false;
    }
    const QPointF apart = at - last_->at;
    return QPointF::dotProduct(apart, apart) <= kReach * kReach;
}

Seconds TapGuard::Now() {
    const FrameLoop* loop = FrameLoop::Instance();
    return loop ? loop->Now(Clock::Real) : Seconds{};
}

TapGuard* TapGuard::Of(const QQuickItem& item) {
    QQuickWindow* window = item.window();
    if (!window) {
        return nullptr;
    }
    // The cast rests on the name alone, so no other direct child of the window may bear it.
    auto* taps = static_cast<WindowTaps*>(window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    return &(taps ? taps : new WindowTaps(window))->guard;
}

bool TapGuard::Admit(const QQuickItem& item, QPointF at) {
    TapGuard* guard = Of(item);
    if (!guard) {
        return true;
    }
    const Seconds now = Now();
    if (const Surface* surface = SurfaceOf(item); surface && guard->IsEcho(at, now, surface->ShownAt())) {
        // A refused tap is not recorded, so a third is still measured against the one that opened
        // the panel.
        return false;
    }
    guard->Tapped(at, now);
    return true;
}

}  // namespace ovra

/*
 * Scrolls a list for as long as the pointer keeps being reported at a window edge. OnBound notes
 * each report, picks the best of the registered scrolls and starts Step on every frame, which
 * fills the indicator during the dwell time and then moves the list. Step uses up the report, so
 * without a new one before the next frame the dwell stops. A change of edge also starts it afresh.
 */
#include "ui/grid/GCScrollHelper.h"

#include "ui/controls/AccessState.h"
#include "ui/controls/ControlTree.h"

namespace ovra {
namespace {

QPointF CentreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

bool LiesOnTopmostSurface(const QQuickItem& item) {
    const Surface* topmost = TopmostSurface(Stage::Instance()->Root());
    return !topmost || topmost->isAncestorOf(&item);
}

void ScrollBy(QQuickItem& view, bool horizontal, double distance) {
    const auto read = [&](const char* name) { return view.property(name).toDouble(); };
    const char* position = horizontal ? "contentX" : "contentY";
    const double start = read(horizontal ? "originX" : "originY");
    const double hidden = horizontal ? read("contentWidth") - view.width() : read("contentHeight") - view.height();
    // Content 1000 high in a view of 400 with origin 0 can move from 0 to 600. For shorter content
    // the maximum with 0 keeps the upper limit from falling below the lower one.
    view.setProperty(position, std::clamp(read(position) + distance, start, start + std::max(0.0, hidden)));
}

}  // namespace

DwellScroll::DwellScroll(QObject* parent) : QObject(parent) {
    if (GCScrollHelper* helper = GCScrollHelper::Instance()) {
        helper->Register(*this);
    }
}

GCScrollHelper::GCScrollHelper() {
    connect(AccessState::Instance(), &AccessState::pointerAtEdge, this, &GCScrollHelper::OnBound);
}

void GCScrollHelper::Register(DwellScroll& scroll) {
    // Scrolls that were destroyed have become null and are dropped here.
    scrolls_.removeAll(nullptr);
    scrolls_.append(&scroll);
}

void GCScrollHelper::OnBound(Qt::Edge edge) {
    if (std::exchange(edge_, edge) != edge) {
        Stop();
    }
    reported_ = true;
    // A dwell under way keeps the list it chose, even if another is nearer by now.
    if (indicator_) {
        return;
    }
    bestScroll_ = GetNearestScroll();
    if (bestScroll_) {
        indicator_ = Stage::Show(Layer::Notice, "Ovra/Ui/grid/DwellScrollIndicator.qml",
                                 {{"centre", CentreOf(*bestScroll_)}, {"edge", static_cast<int>(edge)}});
        stepping_ = FrameLoop::Instance()->EachFrame(
            this, [this] { return Step(); }, FrameLoop::Phase::Routine);
    }
}

bool GCScrollHelper::Step() {
    if (!std::exchange(reported_, false) || !bestScroll_ || !bestScroll_->isVisible()) {
        Stop();
        return false;
    }
    const Seconds elapsed = FrameLoop::Instance()->DeltaTime();
    const Seconds dwellTime = AccessState::Instance()->SelectTime();
    boundTimer_ += elapsed;
    // A dwell time of zero counts as reached at once, so the division below never meets it.
    const bool scrolling = boundTimer_ >= dwellTime;
    indicator_->setProperty("progress", scrolling ? 1.0 : boundTimer_ / dwellTime);
    if (scrolling) {
        const bool towardsEnd = edge_ == Qt::BottomEdge || edge_ == Qt::RightEdge;
        // The speed is per second, so a frame of 0.02 seconds moves the list by 2 pixels.
        ScrollBy(*bestScroll_, IsHorizontal(), (towardsEnd ? kSpeed : -kSpeed) * elapsed.count());
    }
    return true;
}

void GCScrollHelper::Stop() {
    FrameLoop::Instance()->Stop(stepping_);
    indicator_.Reset();
    bestScroll_.clear();
    boundTimer_ = {};
}

QQuickItem* GCScrollHelper::GetNearestScroll() const {
    const auto rank = [](const DwellScroll& scroll) {
        const double distance = QLineF(AccessState::Instance()->PointerPosition(), CentreOf(*scroll.view)).length();
        // Pairs compare the level first, and the negated distance lets the nearer one win: level 1
        // at 500 beats level 0 at 10.
        return std::pair(scroll.level, -distance);
    };
    const DwellScroll* best = nullptr;
    for (const DwellScroll* scroll : scrolls_) {
        const bool offered = scroll && scroll->active && scroll->horizontal == IsHorizontal() && scroll->view &&
                             scroll->view->isVisible() && LiesOnTopmostSurface(*scroll->view);
        if (offered && (!best || rank(*scroll) > rank(*best))) {
            best = scroll;
        }
    }
    return best ? best->view : nullptr;
}

}  // namespace ovra

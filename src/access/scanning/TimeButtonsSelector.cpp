/*
 * Steps a highlight through the controls of the topmost surface and lets switches act on it.
 * Normally time moves the highlight and a press clicks; with reversedSwitch a press moves it and
 * waiting clicks. Step runs on each frame and OnSwitch on input events, and both call Follow
 * first, so that they act on a highlight that still matches the screen. A control that holds for a
 * switch passes through hold_, which Release or KeepHolding resolves.
 */
#include "access/scanning/TimeButtonsSelector.h"

namespace ovra {
namespace {

/// A tap this close to the right edge is a press, for switches that work as a finger.
constexpr qreal kSwitchStrip = 10;
// Negative, so that these cannot collide with Qt key codes, which share the same int.
constexpr int kRightButton = -1;
constexpr int kFinger = -2;

bool IsSwitchKey(int key, bool letterKeys) {
    return key == Qt::Key_Enter || (letterKeys && QList<int>{Qt::Key_W, Qt::Key_S, Qt::Key_A, Qt::Key_D}.contains(key));
}

bool IsSwitchButton(const QPointerEvent& press) {
    const Qt::MouseButton button =
        press.isSinglePointEvent() ? static_cast<const QSinglePointEvent&>(press).button() : Qt::LeftButton;
    // In a window 1000 wide, x must be above 990. Touches have no button and count as the left
    // one.
    const bool atEdge = press.points().constFirst().position().x() > Stage::Instance()->Root()->width() - kSwitchStrip;
    return button == Qt::RightButton || (button == Qt::LeftButton && atEdge);
}

const QKeyEvent* AsKey(const QInputEvent& event) {
    const bool isKey = event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
    return isKey ? static_cast<const QKeyEvent*>(&event) : nullptr;
}

bool IsRelease(QEvent::Type type) {
    return type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd ||
           type == QEvent::TouchCancel;
}

/// Which switch went down or came up; none for a key, a button or a tap that is no switch. A finger that came down in
/// the strip may come up anywhere.
std::optional<int> SwitchOf(const QInputEvent& event, bool letterKeys) {
    if (const QKeyEvent* key = AsKey(event)) {
        return IsSwitchKey(key->key(), letterKeys) ? std::optional(key->key()) : std::nullopt;
    }
    const auto& pointer = static_cast<const QPointerEvent&>(event);
    // A release is let through wherever it happens; OnSwitch then compares it with down_ to see
    // whether its press was a switch.
    if (!IsRelease(event.type()) && !IsSwitchButton(pointer)) {
        return std::nullopt;
    }
    const bool right =
        pointer.isSinglePointEvent() && static_cast<const QSinglePointEvent&>(pointer).button() == Qt::RightButton;
    return right ? kRightButton : kFinger;
}

}  // namespace

TimeButtonsSelector::TimeButtonsSelector(RawInput& input, const ScanTuning& tuning)
    : input_(input), outline_(Stage::Show(Layer::Pointer, "Ovra/Access/scanning/OutlineObject.qml")) {
    Tune(tuning);
    input_.SetPressFilter([this](const QInputEvent& event) { return OnSwitch(event); }, [this] { LetGo(); });
    FrameLoop::Instance()->EachFrame(this, [this] {
        Step(FrameLoop::Instance()->DeltaTime());
        return true;
    });
}

TimeButtonsSelector::~TimeButtonsSelector() {
    // The held look is taken off the control while hold_ still knows it, and the filter is cleared
    // because its callbacks capture this object.
    CancelHold();
    input_.SetPressFilter({});
}

void TimeButtonsSelector::Tune(const ScanTuning& tuning) {
    tuning_ = tuning;
    outline_->setProperty("ink", tuning.color);
    outline_->setProperty("weight", tuning.width);
}

void TimeButtonsSelector::ClickSelected() {
    if (currentButton_) {
        currentButton_->Activate();
    }
}

void TimeButtonsSelector::Step(Seconds dt) {
    const bool following = Follow();
    if (hold_) {
        if (!following) {
            // Follow has already highlighted something else, so the held control must not act. The
            // hold stays as over until the switch comes up.
            CancelHold();
        }
        KeepHolding(dt);
    } else if (following && (timer_ -= dt) <= Seconds{}) {
        // Clicking does not restart the timer, so without this line reversed mode would click
        // again on the next frame.
        timer_ = tuning_.timeBetween;
        tuning_.reversedSwitch ? ClickSelected() : MoveOn();
    }
    PlaceOutline();
}

// Reads the controls afresh and returns true only if the surface, the highlighted control and its
// name are unchanged. Otherwise it restarts the highlight and returns false, and callers must not
// act on the old choice. The name counts because one button can change its meaning in place.
bool TimeButtonsSelector::Follow() {
    const ScanList now = ScanList::Of(Stage::Instance()->Root());
    list_ = now.controls;
    hidden_ = now.hidden;
    const bool sameSurface = std::exchange(surface_, now.surface) == now.surface;
    if (sameSurface && currentButton_ && list_.contains(currentButton_) && currentButton_->Name() == currentName_) {
        return true;
    }
    // Where waiting clicks, starting on "home" would throw a slow user out of every screen.
    const auto first = std::ranges::find_if(
        list_, [this](const Selectable* control) { return !tuning_.reversedSwitch || !control->IsGlobal(); });
    // With nothing but global controls in reversed mode, the first of them is taken after all; an
    // empty list gives null.
    Highlight(first != list_.end() ? *first : list_.value(0));
    return false;
}

void TimeButtonsSelector::MoveOn() {
    // Needs a Follow that returned true just before, since an empty list would mean a division by
    // zero. After the last of five controls, (4 + 1) % 5 leads back to the first.
    Highlight(list_[(list_.indexOf(currentButton_) + 1) % list_.size()]);
}

void TimeButtonsSelector::Highlight(Selectable* control) {
    currentButton_ = control;
    // Each newly highlighted control gets the full interval, whether time or a press led to it.
    timer_ = tuning_.timeBetween;
    if (control) {
        currentName_ = control->Name();
        BringIntoView(control);
    }
}

void TimeButtonsSelector::PlaceOutline() const {
    outline_->setVisible(!currentButton_.isNull());
    if (currentButton_) {
        outline_->setPosition(currentButton_->Rectangle().topLeft());
        outline_->setSize(currentButton_->Rectangle().size());
    }
    // Or the user would see a frame around whatever covers it, and a press would do what they never saw.
    const bool standIn = hidden_.contains(currentButton_);
    outline_->setProperty("standIn", standIn);
    outline_->setProperty("icon", standIn ? currentButton_->property("icon").toString() : QString());
    outline_->setProperty("name", standIn ? currentButton_->Name() : QString());
}

bool TimeButtonsSelector::OnSwitch(const QInputEvent& event) {
    const std::optional<Switch> which = SwitchOf(event, tuning_.letterKeys);
    if (!which) {
        return false;
    }
    const QKeyEvent* key = AsKey(event);
    const bool repeated = key && key->isAutoRepeat();
    if (IsRelease(event.type())) {
        // Its press was none of ours, as a tap beside the strip is not.
        if (down_ != which) {
            return false;
        }
        if (!repeated) {
            // Auto-repeat releases are claimed but leave down_ set, because the key is still
            // physically down.
            down_.reset();
            event.type() == QEvent::TouchCancel ? LetGo() : Release();
        }
        return true;
    }
    // Key repeats and a second switch during a hold are claimed without effect.
    if (repeated || hold_) {
        return true;
    }
    // Set even if the press then does not count, so that its release is recognised and claimed
    // too.
    down_ = which;
    // A press counts for the control that the user saw highlighted, or not at all.
    if (Follow()) {
        Press();
    }
    return true;
}

void TimeButtonsSelector::Press() {
    // Such a control waits for the release, which tells a short press from a long one; others act
    // at once. currentButton_ is not null here, as Follow has just returned true.
    if (currentButton_->HoldsForSwitch()) {
        hold_ = Hold{.control = currentButton_};
        currentButton_->ShowHeld(true);
    } else {
        tuning_.reversedSwitch ? MoveOn() : ClickSelected();
    }
}

void TimeButtonsSelector::Release() {
    // The hold is cleared before anything else, so no early return leaves it behind. One that is
    // over was cancelled or has had its long press, and does nothing more.
    const std::optional<Hold> hold = std::exchange(hold_, std::nullopt);
    if (!hold || hold->over || !hold->control) {
        return;
    }
    hold->control->ShowHeld(false);
    // The screen may have changed during the hold, so the short press counts only if the same
    // control is still highlighted.
    if (Follow() && currentButton_ == hold->control) {
        tuning_.reversedSwitch ? MoveOn() : ClickSelected();
    }
}

void TimeButtonsSelector::KeepHolding(Seconds dt) {
    if (!hold_ || hold_->over || !hold_->control) {
        return;
    }
    if ((hold_->held += dt) > hold_->control->HoldTime()) {
        // Marked first, so that LongPress comes once per hold and the later release does not click
        // as well.
        hold_->over = true;
        hold_->control->LongPress();
    }
}

void TimeButtonsSelector::CancelHold() {
    if (hold_ && !hold_->over && hold_->control) {
        hold_->control->ShowHeld(false);
    }
    if (hold_) {
        // Kept rather than reset: while the switch is down, hold_ still stops the scan and blocks
        // other presses.
        hold_->over = true;
    }
}

void TimeButtonsSelector::LetGo() {
    // Must come before the reset, which forgets the control whose held look has to end. Clearing
    // down_ means that a late release is no longer claimed.
    CancelHold();
    hold_.reset();
    down_.reset();
}

}  // namespace ovra

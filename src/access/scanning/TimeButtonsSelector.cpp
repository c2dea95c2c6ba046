#include "access/scanning/TimeButtonsSelector.h"

namespace ovra {
namespace {

/// A tap this close to the right edge is a press, for switches that work as a finger.
constexpr qreal kSwitchStrip = 10;

bool IsSwitchKey(int key, bool letterKeys) {
    return key == Qt::Key_Enter || (letterKeys && QList<int>{Qt::Key_W, Qt::Key_S, Qt::Key_A, Qt::Key_D}.contains(key));
}

bool IsSwitchButton(const QPointerEvent& press) {
    const Qt::MouseButton button =
        press.isSinglePointEvent() ? static_cast<const QSinglePointEvent&>(press).button() : Qt::LeftButton;
    const bool atEdge = press.points().constFirst().position().x() > Stage::Instance()->Root()->width() - kSwitchStrip;
    return button == Qt::RightButton || (button == Qt::LeftButton && atEdge);
}

}  // namespace

TimeButtonsSelector::TimeButtonsSelector(RawInput& input, const ScanTuning& tuning)
    : input_(input), outline_(Stage::Show(Layer::Pointer, "Ovra/Access/scanning/OutlineObject.qml")) {
    Tune(tuning);
    input_.SetPressFilter([this](const QInputEvent& press) { return OnPress(press); });
    FrameLoop::Instance()->EachFrame(this, [this] {
        Step(FrameLoop::Instance()->DeltaTime());
        return true;
    });
}

TimeButtonsSelector::~TimeButtonsSelector() {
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
    if (Follow() && (timer_ -= dt) <= Seconds{}) {
        timer_ = tuning_.timeBetween;
        tuning_.reversedSwitch ? ClickSelected() : MoveOn();
    }
    PlaceOutline();
}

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
    Highlight(first != list_.end() ? *first : list_.value(0));
    return false;
}

void TimeButtonsSelector::MoveOn() {
    Highlight(list_[(list_.indexOf(currentButton_) + 1) % list_.size()]);
}

void TimeButtonsSelector::Highlight(Selectable* control) {
    currentButton_ = control;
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

bool TimeButtonsSelector::OnPress(const QInputEvent& press) {
    const auto* key = press.type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(&press) : nullptr;
    if (key ? !IsSwitchKey(key->key(), tuning_.letterKeys)
            : !IsSwitchButton(static_cast<const QPointerEvent&>(press))) {
        return false;
    }
    // A press counts for the control that the user saw highlighted, or not at all.
    if (!(key && key->isAutoRepeat()) && Follow()) {
        tuning_.reversedSwitch ? MoveOn() : ClickSelected();
    }
    return true;
}

}  // namespace ovra

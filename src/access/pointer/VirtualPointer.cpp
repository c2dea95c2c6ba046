#include "access/pointer/VirtualPointer.h"

#include <QLineF>

namespace ovra {
namespace {

constexpr Seconds kAutoCorrectTime{0.5};
/// Pixels a second, when it moves by itself.
constexpr double kDriftSpeed = 100;

QPointF Drift(QPointF from, QPointF to, Seconds dt) {
    const QLineF way(from, to);
    const double reach = kDriftSpeed * dt.count();
    return way.length() <= reach ? to : way.pointAt(reach / way.length());
}

}  // namespace

VirtualPointer::VirtualPointer(RawInput& input, JoystickButtons& joystick, const PointerTuning& tuning)
    : input_(input),
      joystick_(joystick),
      tuning_(tuning),
      target_(Stage::Instance()->Root()),
      position_(StartPosition()) {
    marker_.MoveTo(position_);
    FrameLoop::Instance()->EachFrame(this, [this] {
        Step(FrameLoop::Instance()->DeltaTime());
        return true;
    });
}

VirtualPointer::~VirtualPointer() {
    if (QQuickItem* held = Stage::Instance()->Window().mouseGrabberItem(); held && keyDown_) {
        held->ungrabMouse();
    }
}

void VirtualPointer::Step(Seconds dt) {
    if (input_.Buttons().testAnyFlags(Qt::LeftButton | Qt::RightButton)) {
        return;  // A finger or the mouse has the word.
    }
    const bool joyPressed = input_.IsHeld(Qt::Key_1) || joystick_.IsAnyHeld();
    const QPointF movement = Rotate(KeyDirection() + added_, tuning_.rotationID) * tuning_.speed * dt.count();
    const bool moving = !movement.isNull();

    const QPointF wanted = position_ + movement;
    position_ = ClosestPoint(Bounds(), wanted);
    for (const PointerEvent event : EdgeEvents(movement, wanted, Bounds()) + DirectionEvents(lastMovement_, movement)) {
        emit happened(event);
    }
    lastMovement_ = movement;

    if (moving || joyPressed) {
        stillFor_ = {};
        correctPosition_.reset();
        nothingToCorrect_ = returning_ = false;
    } else {
        stillFor_ += dt;
        Correct(dt);
        Return(dt);
    }

    marker_.MoveTo(position_);
    // The time spent on one control must not answer a dialog that comes up over it.
    if (Selectable* control = target_.Raycast(position_); std::exchange(lastControl_, control) != control) {
        selectTimer_ = {};
    }
    Dwell(dt, moving);
    UseButton(joyPressed, moving);
}

QPoint VirtualPointer::KeyDirection() const {
    // The wiring of the joysticks in use: S is left and A is down.
    static constexpr std::array<std::pair<Qt::Key, QPoint>, 4> kKeys{
        {{Qt::Key_W, {0, -1}}, {Qt::Key_S, {-1, 0}}, {Qt::Key_A, {0, 1}}, {Qt::Key_D, {1, 0}}}};
    const auto held = std::ranges::find_if(kKeys, [this](const auto& key) { return input_.IsHeld(key.first); });
    return tuning_.joyUsbCtrl && held != kKeys.end() ? held->second : QPoint();
}

QRectF VirtualPointer::Bounds() const {
    return Stage::Instance()->Root()->boundingRect().adjusted(0, 0, -1, -1);
}

QPointF VirtualPointer::StartPosition() const {
    const QSize screen = Stage::Instance()->Root()->size().toSize();
    if (tuning_.home == PointerTuning::Home::TopLeft) {
        return {};
    }
    const int y = tuning_.home == PointerTuning::Home::Center ? screen.height() / 2 : screen.height();
    return ClosestPoint(Bounds(), QPoint(screen.width() / 2, y));
}

void VirtualPointer::Correct(Seconds dt) {
    // Going home outranks it, or the two would pull against each other for ever.
    if (nothingToCorrect_ || returning_ || stillFor_ <= kAutoCorrectTime || selectTimer_ > Seconds{}) {
        return;
    }
    if (correctPosition_) {
        position_ = Drift(position_, *correctPosition_, dt);
    } else {
        correctPosition_ = target_.GetClosest(position_);
        nothingToCorrect_ = !correctPosition_;
    }
}

void VirtualPointer::Return(Seconds dt) {
    if (tuning_.home != PointerTuning::Home::TopLeft && stillFor_ > tuning_.autoReturnTime &&
        selectTimer_ == Seconds{}) {
        position_ = Drift(position_, StartPosition(), dt);
        returning_ = true;
    }
}

void VirtualPointer::Dwell(Seconds dt, bool moving) {
    timeSelected_ = timeSelected_ && !moving;
    const bool counting = tuning_.timeSelect && target_.IsClickable() && !moving && !timeSelected_ && !returning_;
    selectTimer_ = counting ? selectTimer_ + dt : Seconds{};
    const double progress = selectTimer_ / tuning_.selectTime;
    marker_.SelectAmount(std::min(progress, 1.0));
    if (progress > 1) {
        timeSelected_ = nothingToCorrect_ = true;
        stillFor_ = selectTimer_ = {};
        target_.PointerClick();
    }
}

void VirtualPointer::UseButton(bool pressed, bool moving) {
    // Real mouse events, so that a click, a long press and a drag are told apart as they are for a finger.
    if (std::exchange(keyDown_, pressed) != pressed) {
        // One stop gives one click, whichever way it is made.
        timeSelected_ = true;
        input_.SendMouse(pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, position_);
    } else if (pressed && moving) {
        input_.SendMouse(QEvent::MouseMove, position_);
    }
}

}  // namespace ovra

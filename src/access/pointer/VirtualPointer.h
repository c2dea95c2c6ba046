#pragma once

#include "access/RawInput.h"
#include "access/pointer/Direction.h"
#include "access/pointer/Marker.h"
#include "access/pointer/PointerTarget.h"
#include "platform/InputDevices.h"

namespace ovra {

/// How the user has set the virtual pointer up.
struct PointerTuning {
    enum class Home { TopLeft, Center, Bottom };

    /// Pixels a second.
    double speed = 150;
    /// Whether the keys W, S, A and D steer it.
    bool joyUsbCtrl = true;
    int rotationID = 0;
    bool timeSelect = true;
    Seconds selectTime{5};
    /// It returns by itself to any home but the top left corner.
    Home home = Home::TopLeft;
    Seconds autoReturnTime{5};
};

/// The cursor that keys and joysticks move. It clicks by dwelling or by a button, settles on the nearest control, and
/// goes home after a pause. It exists while it is the access method.
class VirtualPointer : public QObject {
    Q_OBJECT

public:
    VirtualPointer(RawInput& input, JoystickButtons& joystick, const PointerTuning& tuning);
    ~VirtualPointer() override;

    void Tune(const PointerTuning& tuning) { tuning_ = tuning; }
    /// The direction of the Bluetooth joystick, which holds until the next one.
    void PointerModificator(QPoint direction) { added_ = direction; }

    [[nodiscard]] QPointF Position() const { return position_; }
    [[nodiscard]] Seconds SelectTime() const { return tuning_.selectTime; }
    [[nodiscard]] bool IsTargetClickable() const { return target_.IsClickable(); }

signals:
    void happened(ovra::PointerEvent event);

private:
    void Step(Seconds dt);
    [[nodiscard]] QPoint KeyDirection() const;
    [[nodiscard]] QRectF Bounds() const;
    [[nodiscard]] QPointF StartPosition() const;
    void Correct(Seconds dt);
    void Return(Seconds dt);
    void Dwell(Seconds dt, bool moving);
    void UseButton(bool pressed, bool moving);

    RawInput& input_;
    JoystickButtons& joystick_;
    PointerTuning tuning_;
    PointerTarget target_;
    Marker marker_;
    QPointF position_;
    QPoint added_;
    QPointF lastMovement_;

    Seconds stillFor_{};
    std::optional<QPointF> correctPosition_;
    bool nothingToCorrect_ = false;
    bool returning_ = false;
    Seconds selectTimer_{};
    QPointer<Selectable> lastControl_;
    /// It has clicked and not moved since. A new pointer must move before it clicks, too.
    bool timeSelected_ = true;
    bool keyDown_ = false;
};

}  // namespace ovra

#pragma once

#include "access/pointer/Sefu_GazePlotter.h"
#include "access/pointer/VirtualPointer.h"
#include "access/scanning/TimeButtonsSelector.h"
#include "framework/scene/SefuBehaviour.h"

namespace ovra {

/// The access method in force: it owns the setting "virtualMouse" and those of the pointer, and runs the one pointer,
/// scanner or gaze marker that they ask for.
class VirtualMouse : public SefuBehaviour, public Published<VirtualMouse> {
    Q_OBJECT

public:
    enum class Method { Touch, Pointer, Switch, Eyes };

    VirtualMouse(JoystickButtons& joystick, GazeSource& gaze) : joystick_(joystick), gazeSource_(gaze) {}

    void OnAppStart() override;

    [[nodiscard]] static bool IfTouch() { return Is(Method::Touch); }
    [[nodiscard]] static bool IfPointer() { return Is(Method::Pointer); }
    [[nodiscard]] static bool IfSwitch() { return Is(Method::Switch); }
    [[nodiscard]] static bool IfEyes() { return Is(Method::Eyes); }
    [[nodiscard]] static bool IsPaginationOnly() { return IfSwitch() || IfEyes(); }

    /// Where the user points: the finger or mouse while it is down, and otherwise our own pointer when there is one.
    [[nodiscard]] static QPointF Position();
    [[nodiscard]] static bool IsTargetClickable();

    /// Null unless switch scanning is the access method.
    [[nodiscard]] const TimeButtonsSelector* Scanner() const { return scanner_.get(); }

signals:
    void pointerEvent(ovra::PointerEvent event);

private:
    [[nodiscard]] static bool Is(Method method);

    void SetChanges();
    /// Whether text fields open the app's keyboard.
    static void UseAppKeyboard();
    void Retune();
    void ChangeCtrl();
    void StartPointer();

    JoystickButtons& joystick_;
    GazeSource& gazeSource_;
    std::unique_ptr<VirtualPointer> pointer_;
    std::unique_ptr<TimeButtonsSelector> scanner_;
    std::unique_ptr<Sefu_GazePlotter> gaze_;
};

}  // namespace ovra

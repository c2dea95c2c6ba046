#include "access/AccessSettings.h"

#include "settings/Settings.h"

namespace ovra {
namespace {

const QString kCategory = "control";

int Index(const QString& name) {
    return Settings::GetVariantsObjCurrentID(name);
}

/// Taken over as it is: an index that the list does not name, such as gaze in a list that lacks it, is still what the
/// user relies on to reach the screen.
int StoredMethod() {
    const auto stored = Settings::Get<VariantsObj>("virtualMouse");
    // It was once a choice of yes and no to the pointer.
    return !stored ? 0 : stored->variants.size() == 2 ? (stored->current == 0 ? 1 : 0) : stored->current;
}

}  // namespace

void RegisterAccessSettings() {
    const QStringList yesNo{"yes", "no"};
    const SettingObj::Parents pointerOnly{{"virtualMouse", {"pointerCtrl"}}};

    VariantsObj method("virtualMouse", {"touch", "pointerCtrl", "switchCtrl", "eyesCtrl"});
    method.current = StoredMethod();
    Settings::Add(std::move(method), {kCategory, 0, true});
    Settings::Add(FloatObj("mouseSense", 1, 10, 5, "0.00", pointerOnly), {kCategory, 1});
    Settings::Add(VariantsObj("mouseSTenabled", yesNo, 0, pointerOnly), {kCategory, 2});
    Settings::Add(UnitObj("mouseSelectTime", 1, 6, 5, "0.00", "s", {{"mouseSTenabled", {"yes"}}}), {kCategory, 3});
    Settings::Add(VariantsObj("mouseAutoReturn", {"none", "center", "down"}, 0, pointerOnly), {kCategory, 4});
    Settings::Add(UnitObj("mouseAutoReturnTime", 0, 10, 5, "0.00", "s", {{"mouseAutoReturn", {"center", "down"}}}),
                  {kCategory, 5});
    Settings::Add(VariantsObj("mouseRotation", {"0°", "90°", "180°", "270°"}, 0, pointerOnly), {kCategory, 6});
    Settings::Add(VariantsObj("ctrlWith", {"joystick", "ble"}, 0, pointerOnly), {kCategory, 2});
    for (const char* obsolete :
         {"markerVertSense", "flipCameraHorizontal", "flipCameraVertical", "markerAcMoEdHor", "markerAcMoEdVer"}) {
        Settings::RemoveObj(obsolete);
    }
    Settings::Add(VariantsObj("ovraKeyboard", yesNo, 1), {kCategory, 22});
}

void RegisterSwitchSettings() {
    const QStringList noYes{"no", "yes"};
    const SettingObj::Parents scanning{{"virtualMouse", {"switchCtrl"}}};
    Settings::Add(FloatObj("switch_speed", 0.5, 5, 1, "0.0s", scanning), {kCategory, 10});
    Settings::Add(VariantsObj("reversed_switch", noYes, 0, scanning), {kCategory, 15});
    Settings::Add(VariantsObj("switch_type", {"button", "joystick"}, 0, scanning), {kCategory, 2});
    Settings::Add(VariantsObj("switch_color", {"red", "green", "white"}, 0, scanning), {kCategory, 11});
    // Kept like every other choice: a user who needs the broad frame to see it must not lose it at the next start.
    Settings::Add(VariantsObj("switch_width", {"narrow", "normal", "broad"}, 1, scanning), {kCategory, 12});
    Settings::RemoveObj("switch_head_direction");
}

PointerTuning ReadPointerTuning() {
    constexpr double kPixelsPerSense = 30;
    return {.speed = Settings::Check<FloatObj>("mouseSense").value() * kPixelsPerSense,
            .joyUsbCtrl = Index("ctrlWith") == 0,
            .rotationID = Index("mouseRotation"),
            .timeSelect = Index("mouseSTenabled") == 0,
            .selectTime = Seconds{Settings::Check<UnitObj>("mouseSelectTime").value()},
            .home = static_cast<PointerTuning::Home>(Index("mouseAutoReturn")),
            .autoReturnTime = Seconds{Settings::Check<UnitObj>("mouseAutoReturnTime").value()}};
}

ScanTuning ReadScanTuning() {
    // A joystick taken for a switch types W, S, A or D, whichever way it is pushed. Index 3, which only a stored file
    // can hold, asks for the same.
    constexpr int kJoystickType = 1;
    constexpr int kOldJoystickType = 3;
    const int type = Index("switch_type");
    const double speed = Settings::Check<FloatObj>("switch_speed").value_or(0);
    return {.timeBetween = Seconds{speed > 0 ? speed : 1},
            .reversedSwitch = Index("reversed_switch") > 0,
            .letterKeys = type == kJoystickType || type == kOldJoystickType,
            .color = QList<QColor>{Qt::red, Qt::green, Qt::white}.value(Index("switch_color"), Qt::red),
            .width = std::clamp(Index("switch_width") + 1, 1, 3)};
}

}  // namespace ovra

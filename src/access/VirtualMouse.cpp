#include "access/VirtualMouse.h"

#include "access/AccessSettings.h"
#include "access/joystick/BleManager.h"
#include "framework/scene/CommonManager.h"
#include "settings/Config_OVRA.h"
#include "settings/Settings.h"
#include "ui/controls/AccessState.h"

namespace ovra {

void VirtualMouse::OnAppStart() {
    RegisterAccessSettings();

    Settings::AddChangedEventListener(
        this, [] { UseAppKeyboard(); }, "ovraKeyboard");

    AccessState::Instance()->SetPointerSource(&VirtualMouse::Position);
    SetChanges();
    // Not at once: the pointer or scanner that made the change may be the one to go.
    Settings::AddChangedEventListener(
        this, [this] { CommonManager::Schedule(this, [this] { SetChanges(); }); }, "virtualMouse");
    for (const QString& name : kTuningSettings) {
        Settings::AddChangedEventListener(
            this, [this] { Retune(); }, name);
    }
    Settings::AddChangedEventListener(
        this, [this] { ChangeCtrl(); }, "ctrlWith");
    connect(Config_OVRA::Instance(), &Config_OVRA::OnReload, this, BleManager::Off);
}

QPointF VirtualMouse::Position() {
    const VirtualMouse& self = *Instance();
    const RawInput& raw = *RawInput::Instance();
    if (raw.Buttons().testFlag(Qt::LeftButton)) {
        return raw.Position();
    }
    return self.pointer_ ? self.pointer_->Position() : self.gaze_ ? self.gaze_->Position() : raw.Position();
}

bool VirtualMouse::IsTargetClickable() {
    const VirtualMouse& self = *Instance();
    return self.pointer_ ? self.pointer_->IsTargetClickable() : self.gaze_ && self.gaze_->IsTargetClickable();
}

bool VirtualMouse::Is(Method method) {
    return Settings::GetVariantsObjCurrentID("virtualMouse") == static_cast<int>(method);
}

void VirtualMouse::SetChanges() {
    if (!IfPointer()) {
        pointer_.reset();
    } else if (!pointer_) {
        StartPointer();
    }
    if (IfSwitch() != (scanner_ != nullptr)) {
        scanner_ =
            IfSwitch() ? std::make_unique<TimeButtonsSelector>(*RawInput::Instance(), ReadScanTuning()) : nullptr;
    }
    if (IfEyes() != (gaze_ != nullptr)) {
        gaze_ = IfEyes() ? std::make_unique<Sefu_GazePlotter>(gazeSource_) : nullptr;
    }
    UseAppKeyboard();
    AccessState::Instance()->SetPaginationOnly(IsPaginationOnly());
    AccessState::Instance()->SetOwnPointer(pointer_ != nullptr || gaze_ != nullptr);
}

void VirtualMouse::UseAppKeyboard() {
    // A switch, the pointer or the eyes reach no other keyboard, whatever the setting says.
    AccessState::Instance()->SetAppKeyboard(Settings::CheckVariantYesNo("ovraKeyboard") || !IfTouch());
}

void VirtualMouse::Retune() {
    if (pointer_) {
        pointer_->Tune(ReadPointerTuning());
    }
    if (scanner_) {
        scanner_->Tune(ReadScanTuning());
    }
}

void VirtualMouse::ChangeCtrl() {
    BleManager::Off();
    if (IfPointer() && Settings::CheckVariant("ctrlWith") == "ble") {
        BleManager::On();
    }
}

void VirtualMouse::StartPointer() {
    pointer_ = std::make_unique<VirtualPointer>(*RawInput::Instance(), joystick_, ReadPointerTuning());
    VirtualPointer* pointer = pointer_.get();

    connect(pointer, &VirtualPointer::happened, this, &VirtualMouse::pointerEvent);
    connect(pointer, &VirtualPointer::happened, this, [pointer](PointerEvent event) {
        static const QMap<PointerEvent, Qt::Edge> edges{{PointerEvent::BoundUp, Qt::TopEdge},
                                                        {PointerEvent::BoundDown, Qt::BottomEdge},
                                                        {PointerEvent::BoundLeft, Qt::LeftEdge},
                                                        {PointerEvent::BoundRight, Qt::RightEdge}};
        if (edges.contains(event)) {
            AccessState::Instance()->SetPointerPosition(pointer->Position());
            AccessState::Instance()->SetSelectTime(pointer->SelectTime());
            emit AccessState::Instance()->pointerAtEdge(edges[event]);
        }
    });
    connect(BleManager::Instance(), &BleManager::dataReceived, pointer, [pointer](const QByteArray& packet) {
        if (const auto direction = ReadPacket(packet)) {
            pointer->PointerModificator(*direction);
        }
    });
    connect(BleManager::Instance(), &BleManager::disconnected, pointer, [pointer] { pointer->PointerModificator({}); });
    ChangeCtrl();
}

}  // namespace ovra

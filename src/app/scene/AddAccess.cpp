/*
 * Adds the components for input and access methods, which borrow the window and the devices by
 * reference, so both must outlive the scene.
 */
#include "access/VirtualMouse.h"
#include "access/joystick/BleManager.h"
#include "access/keyboard/MyKeyboard.h"
#include "app/scene/SceneBuilders.h"

namespace ovra {

void AddAccess(const SceneContext& context) {
    Scene& scene = context.scene;
    scene.Add<RawInput>(context.window);
    scene.Add<BleManager>(*context.devices.bluetooth);
    scene.Add<VirtualMouse>(*context.devices.joystick, *context.devices.gaze);
    scene.Add<MyKeyboard>();
}

}  // namespace ovra

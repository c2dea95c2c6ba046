/*
 * Builds the small scene that comes before the main one: once the fonts are read, it adds the
 * stage, the native services and the permission gate, whose opening calls goToMain.
 */
#include "app/scene/SceneBuilders.h"
#include "framework/system/Native.h"
#include "platform/Fonts.h"
#include "ui/system/PermissionsAN.h"

namespace ovra {

void BuildPreloadScene(const SceneContext& context, VoidMethod goToMain) {
    fonts::WaitUntilRead();
    context.scene.Add<Stage>(context.window);
    context.scene.Add<Native>(context.devices.system);
    auto& gate = context.scene.Add<PermissionsAN>();
    QObject::connect(&gate, &PermissionsAN::opened, &gate, std::move(goToMain));
}

}  // namespace ovra

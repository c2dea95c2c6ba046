/*
 * Adds the access state, the stage on the context's window, its curtain and the dialogs, before
 * AddSettings connects to the stage.
 */
#include "app/scene/SceneBuilders.h"
#include "ui/controls/AccessState.h"
#include "ui/controls/StageCurtain.h"
#include "ui/dialogs/Dialogs.h"

namespace ovra {

void AddStage(const SceneContext& context) {
    context.scene.Add<AccessState>();
    context.scene.Add<Stage>(context.window);
    context.scene.Add<StageCurtain>();
    context.scene.Add<Dialogs>();
}

}  // namespace ovra

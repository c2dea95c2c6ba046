/*
 * Adds the tasks screen with the frame loop it works from, and registers it in the main menu.
 */
#include "app/scene/SceneBuilders.h"
#include "personal/tasks/View_TaskManager.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void AddTasks(const SceneContext& context) {
    auto& tasks = context.scene.Add<View_TaskManager>(*FrameLoop::Instance());
    View_Menu::Instance()->Register(tasks, {.order = 4, .visibilitySetting = "displayTasksInMenu"});
}

}  // namespace ovra

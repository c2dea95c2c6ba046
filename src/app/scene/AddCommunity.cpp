/*
 * Adds the community screen and registers it with the menu, so View_Menu must be there first.
 */
#include "app/scene/SceneBuilders.h"
#include "ui/shell/View_Menu.h"
#include "web/community/View_Resources.h"

namespace ovra {

void AddCommunity(const SceneContext& context) {
    auto& community = context.scene.Add<View_Resources>();
    View_Menu::Instance()->Register(community, {.order = 5, .visibilitySetting = "displayResourcesInMenu"});
}

}  // namespace ovra

#include "app/scene/SceneBuilders.h"
#include "games/screen/View_Entertaiment.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void AddGames(const SceneContext& context) {
    auto& games = context.scene.Add<View_Entertaiment>();
    View_Menu::Instance()->Register(games, {.order = 5, .visibilitySetting = "displayGamesInMenu"});
}

}  // namespace ovra

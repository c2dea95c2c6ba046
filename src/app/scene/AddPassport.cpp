#include "app/scene/SceneBuilders.h"
#include "personal/passport/View_Passport.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void AddPassport(const SceneContext& context) {
    auto& passport = context.scene.Add<View_Passport>();
    View_Menu::Instance()->Register(passport, {.order = 3, .visibilitySetting = "displayPassportInMenu"});
}

}  // namespace ovra

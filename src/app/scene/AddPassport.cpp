#include "app/scene/SceneBuilders.h"
#include "personal/passport/View_Passport.h"
#include "personal/tutorials/Tutorial.h"
#include "personal/tutorials/Tutorial_PopUp.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void AddPassport(const SceneContext& context) {
    auto& passport = context.scene.Add<View_Passport>();
    View_Menu::Instance()->Register(passport, {.order = 3, .visibilitySetting = "displayPassportInMenu"});

    auto& tutorials = context.scene.Add<Tutorial>(Tutorial::ShippedFolder());
    View_Menu::Instance()->RegisterHelp(WhileAlive(&tutorials, [&tutorials] { tutorials.Enable(); }));
    context.scene.Add<Tutorial_PopUp>();
}

}  // namespace ovra

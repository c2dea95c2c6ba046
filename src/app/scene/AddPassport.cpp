#include "app/scene/SceneBuilders.h"
#include "communication/board/View_Main.h"
#include "communication/tables/View_Communicate.h"
#include "library/book/View_Book.h"
#include "personal/passport/View_Passport.h"
#include "personal/tutorials/Tutorial.h"
#include "personal/tutorials/Tutorial_PopUp.h"
#include "ui/settings/View_Settings.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void AddPassport(const SceneContext& context) {
    auto& passport = context.scene.Add<View_Passport>();
    View_Menu::Instance()->Register(passport, {.order = 3, .visibilitySetting = "displayPassportInMenu"});

    auto& tutorials = context.scene.Add<Tutorial>(Tutorial::ShippedFolder(), *context.devices.video);
    View_Menu::Instance()->RegisterHelp(WhileAlive(&tutorials, [&tutorials] { tutorials.Enable(); }));
    context.scene.Add<Tutorial_PopUp>();

    // The info button of a screen plays the clip that shows that screen at work, in the user's language when it was
    // filmed in it.
    const std::pair<View*, const char*> help[] = {
        {View_Main::Instance(), "sentence.en.webm"},
        {View_Communicate::Instance(), "tables.en.webm"},
        {View_Book::Instance(), "own-symbol.en.webm"},
        {View_Settings::Instance(), "scanning.en.webm"},
    };
    for (const auto& [screen, clip] : help) {
        if (screen) {
            screen->SetTutorialLink(tutorials.ClipAddress(clip));
        }
    }
}

}  // namespace ovra

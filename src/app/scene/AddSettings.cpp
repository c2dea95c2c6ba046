#include "access/AccessSettings.h"
#include "app/scene/SceneBuilders.h"
#include "communication/board/BoardSettings.h"
#include "framework/scene/StartStep.h"
#include "settings/Config_OVRA.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "ui/controls/Stage.h"

namespace ovra {

void AddSettings(const SceneContext& context) {
    Scene& scene = context.scene;
    scene.Add<Settings>();
    scene.Add<TextTranslationModule>();
    QObject::connect(&scene.Add<Lang>(), &Lang::languageChanged, Stage::Instance(), &Stage::Retranslate);
    scene.Add<UserConfig>();
    // Settings take their places in the file and on the panel in the order of registration. The switch's and the
    // board's come at this step of the start, ahead of the other settings of their layers.
    scene.Add<StartStep>([] {
        RegisterSwitchSettings();
        RegisterBoardSettings();
    });
    scene.Add<Config_OVRA>();
}

}  // namespace ovra

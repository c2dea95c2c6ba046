#include "app/scene/SceneBuilders.h"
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
    scene.Add<Config_OVRA>();
}

}  // namespace ovra

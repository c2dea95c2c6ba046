/*
 * Fills a scene with the settings components and lets a test pick a setting's variant by name.
 */
#include "support/settings/SettingsBench.h"

#include "settings/Config_OVRA.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"

namespace ovra::test {

void SettingsBench::Build(Scene& built) {
    built.Add<Settings>(settingsVersion);
    built.Add<TextTranslationModule>();
    built.Add<Lang>();
    built.Add<UserConfig>();
    built.Add<Config_OVRA>();
}

void Choose(const QString& setting, const QString& variant) {
    const auto choice = Settings::Get<VariantsObj>(setting);
    // Checked first because `indexOf` gives -1 for an unknown name. In a list of "quiet" and
    // "medium", "medium" is stored as 1.
    ASSERT_TRUE(choice && choice->variants.contains(variant)) << setting.toStdString();
    choice->Set(static_cast<int>(choice->variants.indexOf(variant)));
    Settings::Instance()->ValueChanged(setting);
}

}  // namespace ovra::test

#pragma once

#include "settings/Settings.h"
#include "support/framework/FrameworkBench.h"

namespace ovra::test {

/// Adds the settings, the languages and the configuration. The interface is Polish until a test changes that.
class SettingsBench : public FrameworkBench {
protected:
    SettingsBench() { Preferences::SetString("Lang", "Polish"); }

    void Build(Scene& built) override;

    int settingsVersion = Settings::kVersion;
};

/// Changes a choice as the settings panel does.
void Choose(const QString& setting, const QString& variant);

}  // namespace ovra::test

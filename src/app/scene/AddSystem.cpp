/*
 * Sets up the console with its typed commands and, in a second function, the battery display and
 * the camera dialog. The two are separate because BuildMainScene calls AddConsole early and
 * AddSystem only after the shell. Commands that need the stage or the notices look them up when
 * they run, so they can be registered before those are used.
 */
#include "app/scene/SceneBuilders.h"
#include "framework/scene/Notices.h"
#include "framework/system/Native.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "settings/Config_OVRA.h"
#include "settings/SettingsCommand.h"
#include "ui/console/ConsoleManager.h"
#include "ui/console/TextFinder.h"
#include "ui/controls/Stage.h"
#include "ui/system/BatteryManager.h"
#include "ui/system/CameraDialog.h"

namespace ovra {
namespace {

// Wraps an action that takes no argument as a command and ignores what is typed after the key. The
// console must have been added, as its instance is the listener's owner.
void AddCommand(const QString& key, VoidMethod action) {
    ConsoleManager::AddCommandListener(ConsoleManager::Instance(), key,
                                       [action = std::move(action)](const QString& /*parameter*/) { action(); });
}

// The command itself only asks; the action is handed to the question and not run directly.
void AddClearingCommand(const QString& key, const QString& question, const VoidMethod& action) {
    AddCommand(key, [question, action] { Notices::Instance()->AskYesNo(question, {}, action); });
}

}  // namespace

void AddConsole(const SceneContext& context) {
    auto& console = context.scene.Add<ConsoleManager>();
    ConsoleManager::AddCommandListener(&console, "set", SetSettingFromCommand);
    AddCommand("reload", Config_OVRA::ReloadScene);
    AddCommand("paths", [] { Log::Info(Profile::Paths().data); });
    // The identifier is copied into the command, which outlives this call.
    AddCommand("deviceid", [identifier = context.devices.info.identifier] { Log::Info(identifier); });
    AddCommand("texts", [] { FindTexts(*Stage::Instance()->Root()); });

    const QString clearAll =
        "Usunąć wszystkie książki, tablice, własne piktogramy i ustawienia? Nie można tego cofnąć."_pl;
    AddClearingCommand("clearall", clearAll, Config_OVRA::ClearAllData);
    AddClearingCommand("cleardata", clearAll, Config_OVRA::ClearAllWithoutImages);
    AddClearingCommand("clearprefs", "Usunąć zapamiętane preferencje i dane logowania?"_pl, Preferences::DeleteAll);
}

void AddSystem(const SceneContext& context) {
    const SystemDevices& system = context.devices.system;
    context.scene.Add<BatteryManager>(*system.battery);
    // The handler refers to the camera device itself, and the connection ends with the stage, its
    // receiver.
    QObject::connect(
        Native::Instance(), &Native::photoRequested, Stage::Instance(),
        [&camera = *system.camera](const Texture2DMethod& answer) { CameraDialog::Create(camera, answer); });
}

}  // namespace ovra

/*
 * Connects the app to its reporting, usage statistics and backups. Signals from the login, the
 * sentence, the symbol screens and the menu are turned into statistics, while backups and symbol
 * usage become tools in the carer's settings. AddErrorReporting is separate because it runs first,
 * when hardly anything else exists; AddWeb relies on the screens and controllers that earlier
 * builders added, and reads most of their instances unchecked.
 */
#include "app/scene/SceneBuilders.h"
#include "communication/sentence/SentenceController.h"
#include "data/Data.h"
#include "data/sync/DataSync.h"
#include "library/book/View_NewPictogramType.h"
#include "library/pickers/View_PickElements.h"
#include "settings/UserConfig.h"
#include "ui/settings/View_Settings.h"
#include "ui/shell/InfoViews.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Login.h"
#include "ui/shell/View_Menu.h"
#include "web/ErrorReporting.h"
#include "web/ServerStatistics.h"
#include "web/StartupEvents.h"
#include "web/StatisticTrigger.h"
#include "web/backups/Backups.h"
#include "web/backups/View_Backups.h"
#include "web/sponsor/Founder.h"
#include "web/usage/View_Statistics.h"

namespace ovra {
namespace {

// The user's number is given as a function, so it is read afresh for each use: 0 while there is no
// UserConfig, and the real USER_ID afterwards.
ReportSource SourceOf(const SceneContext& context) {
    // An error may come before there is a user.
    return {.device = context.devices.info,
            .userID = [] { return UserConfig::Instance() ? UserConfig::Instance()->USER_ID : 0; }};
}

// Gathers the IDs of the views and the names of the user's own symbols and tables, as they are at
// the moment of the call.
UserInventory TakeInventory() {
    UserInventory inventory{.viewIDs = Data::GetViewsIDs()};
    for (const auto& [id, symbol] : Data::GetCustomData().customPictograms) {
        inventory.ownSymbolNames.append(symbol->GetName());
    }
    for (const CommandView& table : UserConfig::GetCommunicationTables()) {
        inventory.tableNames.append(table.name);
    }
    return inventory;
}

// Adds a trigger that is switched on and off with the screen. It follows changes only and does not
// read the state at once, so call this before the screen is first shown.
void ReportTimeOn(Scene& scene, const View& screen, const QString& action) {
    auto& trigger = scene.Add<StatisticTrigger>(StatisticTrigger::Options{.action = action});
    QObject::connect(&screen, &View::activeChanged, &trigger, [&] { trigger.SetEnabled(screen.IsActive()); });
}

}  // namespace

void AddErrorReporting(const SceneContext& context) {
    context.scene.Add<ErrorReporting>(SourceOf(context));
}

void AddWeb(const SceneContext& context) {
    DataSync::AddSynchAction(ErrorReporting::Instance(), [] { ErrorReporting::Instance()->CkeckLogsToSend(); });

    const ReportSource source = SourceOf(context);
    auto& statistics = context.scene.Add<ServerStatistics>(source);
    // The inventory is taken when the login reports the start, not while the scene is being built.
    QObject::connect(View_Login::Instance(), &View_Login::started, &statistics,
                     [source] { ReportStartup(source, TakeInventory()); });
    QObject::connect(SentenceController::Instance(), &SentenceController::sentenceRead, &statistics,
                     [](const Json& words) { ServerStatistics::AddStatistic("read", words); });
    // This and the next connection record the same action, so new symbols count alike whichever
    // screen they came from.
    QObject::connect(View_NewPictogramType::Instance(), &View_NewPictogramType::pictogramAdded, &statistics,
                     [](const QString& name) { ServerStatistics::AddStatistic("pictogram_add", name.toStdString()); });
    // The signal belongs to the concrete screen and not to the SymbolPicker interface, hence the
    // cast. With another kind of picker it gives null, and Qt then makes no connection.
    QObject::connect(dynamic_cast<View_PickElements*>(SymbolPicker::Instance()), &View_PickElements::pictogramAdded,
                     &statistics,
                     [](const QString& name) { ServerStatistics::AddStatistic("pictogram_add", name.toStdString()); });
    ReportTimeOn(context.scene, *View_Menu::Instance(), "menu");
    // The inner Add runs first, so the backups exist before the screen that shows them.
    auto& backups = context.scene.Add<View_Backups>(context.scene.Add<Backups>());
    SettingsPanel& settings = *View_Settings::Instance()->Panel();
    settings.AddCarerTool("backup", "Kopie zapasowe"_pl, [&backups] { backups.Open(); });

    UserConfig& user = *UserConfig::Instance();
    // The screen works on the user's own statistics and saves them through the function passed
    // with them.
    auto& usage = context.scene.Add<View_Statistics>(user.statistics, [&user] { user.SaveStatistics(); });
    // Going home first leaves the current screen before the usage screen opens.
    QObject::connect(&user, &UserConfig::statisticsRequested, &usage, [&usage] {
        View_LeftMenu::Instance()->GoHome();
        usage.Enable();
    });
    // The button turns to the user configuration; the usage screen is opened by the connection
    // above.
    settings.AddCarerTool("statistics", "Statystyki użycia symboli"_pl,
                          [&user] { user.ShowStatisticsForPictograms(); });

    // The location module stays out: nothing reads the position, and it would ask for it at every start.
    View_ZORLIK::Instance()->AddSection("qrc:/Ovra/Web/sponsor/SponsorCard.qml", &context.scene.Add<Founder>());
}

}  // namespace ovra

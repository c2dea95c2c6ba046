#include "settings/UserConfig.h"

#include <QDir>

#include "framework/net/ServerManager.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "settings/records/TaskLists.h"

namespace ovra {
namespace {

void PrepareDataFolder() {
    using namespace UserFiles;
    for (const QString& folder :
         QStringList{kAvatars, "Messanger/Chats/Groups", "Messanger/Chats/Contacts", "Versions"}) {
        QDir().mkpath(Profile::DataPath(folder));
    }
    for (const QString& file :
         QStringList{kSuggestions, "Statistics/statistics.cfg", kVisibles, "receivedMessages.cfg", kTaskTemplates,
                     kCommandsViews, "Messanger/Contacts.ovra", "Messanger/Groups.ovra", "Passport/passport.ovra"}) {
        UserConfig::CheckFile(Profile::DataPath(file));
    }
}

}  // namespace

void UserConfig::OnAppStart() {
    statistics.Clear();
    PrepareDataFolder();
}

void UserConfig::ShowStatisticsForPictograms() {
    Log::Info("aac_stats!!");
    emit statisticsRequested();
}

QString UserConfig::ServerURL() {
    return ServerManager::ServiceUrl() + "/ruvo/";
}

QList<CommandView> UserConfig::GetCommunicationTables() {
    return LoadTables(Profile::DataPath(UserFiles::kCommandsViews));
}

bool UserConfig::SaveCommunicationTables(const QList<CommandView>& tables) {
    return SaveTables(Profile::DataPath(UserFiles::kCommandsViews), tables);
}

QList<Task> UserConfig::GetTaskTemplates() {
    return LoadTasks(Profile::DataPath(UserFiles::kTaskTemplates));
}

void UserConfig::CheckFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile(path).open(QIODevice::NewOnly);
}

}  // namespace ovra

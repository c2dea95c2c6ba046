#include "settings/UserConfig.h"

#include <QDir>
#include <QFileInfo>

#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "settings/records/TaskLists.h"

namespace ovra {
namespace {

// An earlier version wrote every tap into the usage file, with its time: a year of what the user said. Nothing is
// recorded any longer, and what was is deleted at the first start after. The file is then left empty, as this version
// creates it, so that this happens once.
void ForgetRecordedUses() {
    const QString path = Profile::DataPath(UserFiles::kStatistics);
    if (QFileInfo(path).size() > 0) {
        Log::Info("The recorded symbol uses are deleted");
        IO::Remove({path});
    }
}

void PrepareDataFolder() {
    using namespace UserFiles;
    ForgetRecordedUses();
    for (const QString& folder :
         QStringList{kAvatars, "Messanger/Chats/Groups", "Messanger/Chats/Contacts", "Versions"}) {
        QDir().mkpath(Profile::DataPath(folder));
    }
    for (const QString& file :
         QStringList{kSuggestions, kStatistics, kVisibles, "receivedMessages.cfg", kTaskTemplates, kCommandsViews,
                     "Messanger/Contacts.ovra", "Messanger/Groups.ovra", "Passport/passport.ovra"}) {
        UserConfig::CheckFile(Profile::DataPath(file));
    }
}

}  // namespace

void UserConfig::OnAppStart() {
    PrepareDataFolder();
}

void UserConfig::AddStatistic(int /*pictogramID*/, int /*source*/) {}

void UserConfig::LoadStatistics() {}

void UserConfig::SaveStatistics() {}

int UserConfig::GetMostWantedPictogram() {
    return Instance() ? MostUsed(Instance()->statistics) : 0;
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

#include "settings/UserConfig.h"

#include <QDir>

#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/CommonManager.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "settings/records/TaskLists.h"

namespace ovra {
namespace {

// Taps come in runs: one write after the run, not one a tap.
constexpr Seconds kStatisticsSaveDelay{3};
// What a carer looks back on; older uses are dropped, so that the file does not grow for ever.
constexpr int kStatisticsKeptDays = 365;
// Each use is read at the start and written on the frame thread: 5,000 take some 4 ms to read and 7 ms to write.
constexpr qsizetype kStatisticsKeptUses = 5'000;

void PrepareDataFolder() {
    using namespace UserFiles;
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
    LoadStatistics();
}

void UserConfig::AddStatistic(int pictogramID, int source) {
    if (UserConfig* user = Instance()) {
        user->statistics[pictogramID].append({QDateTime::currentDateTime(), source});
        user->SaveStatistics();
    }
}

void UserConfig::LoadStatistics() {
    statistics.Clear();
    IO::LoadUserJson(Profile::DataPath(UserFiles::kStatistics), [this](const Json& content) {
        statistics = UsageFromJson(content);
        return true;
    });
}

void UserConfig::SaveStatistics() {
    statisticsSave_.MarkChanged();
    if (!std::exchange(statisticsSaveScheduled_, true)) {
        CommonManager::Schedule(
            this,
            [this] {
                statisticsSaveScheduled_ = false;
                statisticsSave_.Flush();
            },
            kStatisticsSaveDelay);
    }
}

void UserConfig::WriteStatistics() {
    ForgetUsesBefore(statistics, QDateTime::currentDateTime().addDays(-kStatisticsKeptDays));
    KeepNewestUses(statistics, kStatisticsKeptUses);
    IO::SaveJson(Profile::DataPath(UserFiles::kStatistics), UsageJson(statistics));
}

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

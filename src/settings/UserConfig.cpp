#include "settings/UserConfig.h"

#include <QDir>

#include "framework/IO.h"
#include "framework/JsonRecords.h"
#include "framework/net/ServerManager.h"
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
    for (const QString& file : QStringList{
             kSuggestions, "Statistics/statistics.cfg", kVisibles, kFavourites, "receivedMessages.cfg", kTaskTemplates,
             kCommandsViews, "Messanger/Contacts.ovra", "Messanger/Groups.ovra", "Passport/passport.ovra"}) {
        UserConfig::CheckFile(Profile::DataPath(file));
    }
}

}  // namespace

void UserConfig::OnAppStart() {
    PrepareDataFolder();
    LoadFavourites();
}

QString UserConfig::ServerURL() {
    return ServerManager::ServiceUrl() + "/ruvo/";
}

void UserConfig::LoadFavourites() {
    Instance()->favourites.clear();
    const QString path = Profile::DataPath(UserFiles::kFavourites);
    IO::LoadUserJson(path, [&path](const Json& json) {
        QList<Sentence> sentences;
        bool passedOver = false;
        for (const Json& words : Elements(json)) {
            Sentence& sentence = sentences.emplace_back();
            for (const Json& word : Elements(words)) {
                if (word.contains("ID")) {
                    sentence.append(RequireInt(word["ID"]));
                } else {
                    passedOver = true;
                }
            }
        }
        Instance()->favourites = sentences;
        if (passedOver) {
            IO::KeepBeforeWriting(path);
        }
        return true;
    });
}

bool UserConfig::SaveFavourites() {
    Json json;
    for (const Sentence& sentence : std::as_const(Instance()->favourites)) {
        Json words;
        for (const int id : sentence) {
            words.push_back(Json{{"ID", id}});
        }
        json.push_back(words);
    }
    return IO::SaveJson(Profile::DataPath(UserFiles::kFavourites), json);
}

void UserConfig::RemoveFromFavourites(const Sentence& sentence) {
    if (const qsizetype last = Instance()->favourites.lastIndexOf(sentence); last >= 0) {
        Instance()->favourites.removeAt(last);
    }
    SaveFavourites();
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

#include "settings/UserConfig.h"

#include <QDir>

#include "framework/IO.h"
#include "framework/JsonRecords.h"
#include "framework/net/ServerManager.h"
#include "platform/Profile.h"
#include "settings/Settings.h"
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

void RegisterSettings() {
    const QStringList noYes{"no", "yes"};
    const SettingObj::Parents scanning{{"virtualMouse", {"switchCtrl"}}};
    Settings::Add(FloatObj("switch_speed", 0.5, 5, 1, "0.0s", scanning), {"control", 10});
    Settings::Add(VariantsObj("reversed_switch", noYes, 0, scanning), {"control", 15});
    Settings::Add(VariantsObj("switch_type", {"button", "joystick"}, 0, scanning), {"control", 2});
    Settings::Add(VariantsObj("switch_color", {"red", "green", "white"}, 0, scanning), {"control", 11});
    Settings::Add(VariantsObj("switch_width", {"narrow", "normal", "broad"}, 1, scanning), {"control", 12});
    Settings::RemoveObj("switch_head_direction");

    Settings::Add(VariantsObj("show_hints", noYes, 1), {"viewSettings", 15});
    Settings::Add(VariantsObj("pictogram_display", {"text_bottom", "text_top", "no_text"}), {"viewSettings", 15});
    Settings::Add(VariantsObj("add_catalogs_to_sentence", noYes), {"viewSettings", 15});
    Settings::Add(VariantsObj("block_multiadding", noYes, 1), {"viewSettings", 15});
    Settings::RemoveObj("cClick");
    Settings::Add(VariantsObj("voiceClick", {"readNone", "readPutInSentence", "readAll"}), {"voiceSettings", 15});
}

}  // namespace

void UserConfig::OnAppStart() {
    PrepareDataFolder();
    LoadFavourites();
    RegisterSettings();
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

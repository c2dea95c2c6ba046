/*
 * Holds the favourite sentences as lists of symbol ids and mirrors them in a JSON file of the
 * profile, where each sentence is a list of objects with an "ID". The static methods work on the
 * one published instance, and a change to `favourites` reaches the file only through
 * `SaveFavourites`.
 */
#include "communication/sentence/Favourites.h"

#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"

namespace ovra {

Favourites::Favourites(CustomData& userLayer) : userLayer_(userLayer) {
    // The function reads the live list at each call and captures `this`, which is why the
    // destructor has to take it back.
    userLayer_.idsNamedElsewhere = [this] {
        QList<int> ids;
        for (const Sentence& sentence : std::as_const(favourites)) {
            ids.append(sentence);
        }
        return ids;
    };
}

Favourites::~Favourites() {
    userLayer_.idsNamedElsewhere = nullptr;
}

void Favourites::OnAppStart() {
    UserConfig::CheckFile(Profile::DataPath(kFile));
    LoadFavourites();
}

void Favourites::LoadFavourites() {
    // Cleared first, so that a file that can't be read leaves no favourites of an earlier load
    // behind.
    Instance()->favourites.clear();
    const QString path = Profile::DataPath(kFile);
    IO::LoadUserJson(path, [&path](const Json& json) {
        QList<Sentence> sentences;
        bool passedOver = false;
        for (const Json& words : Elements(json)) {
            Sentence& sentence = sentences.emplace_back();
            for (const Json& word : Elements(words)) {
                if (word.contains("ID")) {
                    sentence.append(RequireInt(word["ID"]));
                } else {
                    // The word is left out but its sentence stays. The next save would write the
                    // file without that word, hence `KeepBeforeWriting` below.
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

bool Favourites::SaveFavourites() {
    Json json;
    for (const Sentence& sentence : std::as_const(Instance()->favourites)) {
        Json words;
        for (const int id : sentence) {
            words.push_back(Json{{"ID", id}});
        }
        json.push_back(words);
    }
    return IO::SaveJson(Profile::DataPath(kFile), json);
}

void Favourites::RemoveFromFavourites(const Sentence& sentence) {
    if (const qsizetype last = Instance()->favourites.lastIndexOf(sentence); last >= 0) {
        Instance()->favourites.removeAt(last);
    }
    SaveFavourites();
}

}  // namespace ovra

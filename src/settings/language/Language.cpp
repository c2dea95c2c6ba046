/*
 * Wraps a JSON object whose values are all texts: FromFile checks this once, and the other methods
 * read and edit the object in memory until Save writes it out.
 */
#include "settings/language/Language.h"

#include "framework/files/IO.h"
#include "platform/Log.h"

namespace ovra {

std::optional<Language> Language::FromFile(const QString& path) {
    Language language;
    language.sentences_ = ParseJson(IO::BytesFromFile(path).value_or(QByteArray())).value_or(Json());
    const Json& texts = language.sentences_;
    // An empty object passes, but a single value that is no text rejects the whole file; GetAll
    // converts without checking and relies on this.
    const bool valid = texts.is_object() && std::all_of(texts.begin(), texts.end(), std::mem_fn(&Json::is_string));
    return valid ? std::optional(language) : std::nullopt;
}

void Language::Save(const QString& path) const {
    IO::SaveJson(path, sentences_);
}

QString Language::Get(const QString& key) const {
    return AsText(Member(sentences_, key.toStdString())).value_or(key);
}

Language::KeyChange Language::ChangeKey(const QString& oldKey, const QString& newKey) {
    if (!HasKey(oldKey)) {
        Log::Error(oldKey + " key no exist in dictionary!");
        return KeyChange::NoOldKey;
    }
    if (HasKey(newKey)) {
        Log::Error("Key " + newKey + " already exist in dictionary!");
        return KeyChange::NewKeyTaken;
    }
    // The text must be copied before the old key goes, since Get would otherwise return the key's
    // own name.
    Set(newKey, Get(oldKey));
    RemoveSentence(oldKey);
    return KeyChange::Done;
}

void Language::RemoveSentence(const QString& key) {
    if (sentences_.erase(key.toStdString()) == 0) {
        Log::Warning("No key " + key + " in this dictionary");
    }
}

// QMap sorts by key, so the file's order is not kept here.
QMap<QString, QString> Language::GetAll() const {
    QMap<QString, QString> all;
    for (const auto& [key, text] : sentences_.items()) {
        all.insert(QString::fromStdString(key), text.get<QString>());
    }
    return all;
}

}  // namespace ovra

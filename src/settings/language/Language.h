#pragma once

#include <QMap>
#include <QString>

#include "platform/Json.h"

namespace ovra {

/// One language file: texts by key, in the file's order.
class Language {
public:
    enum class KeyChange { Done, NoOldKey, NewKeyTaken };

    /// None unless the file holds a JSON object of texts.
    [[nodiscard]] static std::optional<Language> FromFile(const QString& path);
    void Save(const QString& path) const;

    /// The key itself when it is missing.
    [[nodiscard]] QString Get(const QString& key) const;
    void Set(const QString& key, const QString& text) { sentences_[key.toStdString()] = text; }
    KeyChange ChangeKey(const QString& oldKey, const QString& newKey);
    void RemoveSentence(const QString& key);

    [[nodiscard]] bool HasKey(const QString& key) const { return sentences_.contains(key.toStdString()); }
    [[nodiscard]] bool HasValue(const QString& text) const { return GetAll().values().contains(text); }
    [[nodiscard]] QMap<QString, QString> GetAll() const;

private:
    Json sentences_ = Json::object();
};

}  // namespace ovra

/*
 * Keeps settings in a map and mirrors them in a text file with one `key=value` line for each. The
 * constructor reads the file; after that, getters answer from memory, and setters hand an edited
 * copy of the map to `Change`, which writes the whole file. The static functions work on the
 * published object, so one must exist before they are called.
 */
#include "platform/Preferences.h"

#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace ovra {
namespace {

constexpr QByteArrayView kSection = "[General]";

// The type must match exactly. `QVariant` would convert the text "12" to a number, but here
// `GetInt` gives the fallback for it.
template <typename T>
T ValueOr(const QVariant& value, const T& fallback) {
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : fallback;
}

}  // namespace

Preferences::Preferences(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!file.exists()) {
        return;
    }
    bool whole = file.open(QIODevice::ReadOnly);
    while (file.isOpen() && !file.atEnd()) {
        // `ReadLine` stands first so that it runs even after a bad line; the other way round, the
        // first bad line would end the reading of values.
        whole = ReadLine(file.readLine().trimmed()) && whole;
    }
    if (!whole) {
        Log::Warning("The preferences are damaged: " + path_);
        SetAside(path_);
        // `Change` gets the very values it already holds and would return early if they counted as
        // saved.
        saved_ = false;
        Change(values_);
    }
}

bool Preferences::HasKey(const QString& key) {
    return Instance()->values_.contains(key);
}

int Preferences::GetInt(const QString& key, int fallback) {
    return ValueOr(Instance()->values_.value(key), fallback);
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return ValueOr(Instance()->values_.value(key), fallback);
}

void Preferences::SetInt(const QString& key, int value) {
    auto values = Instance()->values_;
    values.insert(key, value);
    Instance()->Change(values);
}

void Preferences::SetString(const QString& key, const QString& value) {
    auto values = Instance()->values_;
    values.insert(key, value);
    Instance()->Change(values);
}

void Preferences::DeleteKey(const QString& key) {
    auto values = Instance()->values_;
    // Removing a missing key leaves the map equal, so nothing is written.
    values.remove(key);
    Instance()->Change(values);
}

void Preferences::DeleteAll() {
    Instance()->Change({});
}

bool Preferences::ReadLine(const QByteArray& line) {
    if (line.isEmpty() || line == kSection) {
        return true;
    }
    // The first equals sign ends the key. One inside a key is written as `%3D`, and a value may
    // hold more of them.
    const qsizetype equals = line.indexOf('=');
    const auto value = equals > 0 ? ParseJson(line.sliced(equals + 1)) : std::nullopt;
    // Numbers that fit an int and texts are the types kept here. A flag, a null or a missing key
    // makes the line count as damaged.
    if (!value || !(value->is_string() || AsInt(*value))) {
        return false;
    }
    const QString key = QString::fromUtf8(QByteArray::fromPercentEncoding(line.first(equals)));
    // When a key appears twice, the later line wins.
    values_.insert(key, value->is_string() ? QVariant(*AsText(*value)) : QVariant(*AsInt(*value)));
    return true;
}

void Preferences::Change(const QMap<QString, QVariant>& values) {
    // After a failed save, setting the same value again tries the write once more.
    if (saved_ && values == values_) {
        return;
    }
    values_ = values;

    QByteArray text = kSection.toByteArray() + '\n';
    for (const auto& [key, value] : std::as_const(values_).asKeyValueRange()) {
        const Json json = value.typeId() == QMetaType::Int ? Json(value.toInt()) : Json(value.toString());
        // The key `a b` with the value 3 becomes `a%20b=3`.
        text += key.toUtf8().toPercentEncoding() + '=' + WriteJson(json) + '\n';
    }
    const WriteResult result = WriteAtomically(path_, text);
    // The new values stay in memory even when the write fails.
    saved_ = static_cast<bool>(result);
    if (!saved_) {
        emit saveFailed(result);
    }
}

}  // namespace ovra

// The registry's file: loading it, merging new defaults into it, and setting a broken one aside.

#include <QDir>

#include "framework/files/IO.h"
#include "framework/scene/CommonManager.h"
#include "framework/scene/Notices.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "settings/Config_OVRA.h"
#include "settings/Settings.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

// The version of the last merge is kept in the preferences, not in the settings file.
const QString kVersionKey = "SettingsVersion";

QByteArray DefaultSettings() {
    return IO::GetImageFileBytes(":/content/settings/Settings.json");
}

std::optional<SettingsDocument> ReadDocument(const QByteArray& bytes, bool* passedOver = nullptr) {
    const auto json = ParseJson(bytes);
    try {
        // Nullopt stands for bytes that are no JSON, for JSON that is no object and for an element
        // that cannot be read. Passed-over parts still give a document.
        return json && json->is_object() ? std::optional(SettingsDocument::FromJson(*json, passedOver)) : std::nullopt;
    } catch (const Json::exception& error) {
        Log::Info(error.what());
        return std::nullopt;
    }
}

void MoveToDump() {
    // An earlier dump may hold the user's settings just as well, so it is kept too.
    if (QFileInfo::exists(Settings::SettingsPathDump())) {
        SetAside(Settings::SettingsPathDump());
    }
    // Renaming does not replace an existing file, so the dump's path has to be free by now.
    QDir().rename(Settings::SettingsPath(), Settings::SettingsPathDump());
}

}  // namespace

QString Settings::SettingsPath() {
    return Profile::DataPath("Config/settings");
}

void Settings::SaveSelf() {
    Write(WriteJson(GetJson()));
}

bool Settings::Write(const QByteArray& bytes) {
    // A file that something else removed or changed meanwhile is written again.
    if (bytes == onDisk_ && QFileInfo(SettingsPath()).size() == onDisk_.size()) {
        return true;
    }
    if (!IO::SaveToFile(SettingsPath(), bytes)) {
        return false;
    }
    // Set only after a successful write, so that a failed one is tried again with the same bytes.
    onDisk_ = bytes;
    return true;
}

void Settings::LoadFromLocal() {
    const auto text = IO::ReadFromFile(SettingsPath());
    bool passedOver = false;
    const QByteArray bytes = text.value_or(QString()).toUtf8();
    if (auto stored = ReadDocument(bytes, &passedOver)) {
        document_ = *std::move(stored);
        if (passedOver) {
            // `onDisk_` stays empty here, so the next `Write` cannot take the file for up to date
            // and replaces it.
            IO::KeepBeforeWriting(SettingsPath());
        } else {
            onDisk_ = bytes;
        }
        return;
    }
    // Without a text, an existing file could not be read and counts as damaged. An empty file
    // holds nothing to keep, so the defaults replace it without a notice.
    if (text ? !text->isEmpty() : QFile::exists(SettingsPath())) {
        MoveToDump();
        Notices::Instance()->ReportDamagedFile(SettingsPathDump());
    }
    TakeFromResources();
}

void Settings::TakeFromResources() {
    Preferences::SetInt(kVersionKey, version_);
    Write(DefaultSettings());
    // The default settings must be readable: `value()` throws otherwise.
    document_ = ReadDocument(DefaultSettings()).value();
}

void Settings::ActualizeFromResources() {
    const SettingsDocument defaults = ReadDocument(DefaultSettings()).value();
    const bool complete = std::ranges::all_of(defaults.settings, [this](const auto& setting) {
        return document_.Find(setting->Type(), setting->name) != nullptr;
    });
    // A default that is missing from the document forces a merge even when the version is current.
    // A version never stored reads as -1 and forces one too.
    if (complete && Preferences::GetInt(kVersionKey, -1) >= version_) {
        return;
    }
    // The user's rows are replaced as a whole. Settings outside the defaults keep their objects,
    // and `Add` lists them again when they are registered.
    document_.categories = defaults.categories;
    for (const auto& setting : defaults.settings) {
        if (const auto stored = document_.Find(setting->Type(), setting->name)) {
            // The default object takes the user's value and then replaces the stored object, so
            // new limits and variants apply: a stored 90 becomes 50 under a new maximum of 50.
            setting->TakeValue(*stored);
        }
        document_.Put(setting);
    }
    // In this order, so that a merge that was not written is made again.
    if (Write(WriteJson(GetJson()))) {
        Preferences::SetInt(kVersionKey, version_);
    }
}

void Settings::RemoveConfigFile() {
    if (!QFile::exists(SettingsPath())) {
        return;
    }
    const auto repair = [this] {
        // A save still pending would write the broken document back to the path that is being
        // cleared.
        save_.Cancel();
        MoveToDump();
        Config_OVRA::ReloadScene();
    };
    Notices::Instance()->Inform(
        Lang::Get("warning"),
        Lang::Get("Wykryto błąd w pliku ustawień."_pl) + u' ' + Lang::Get("Plik zostanie odtworzony."_pl),
        WhileAlive(this, [this, repair] { CommonManager::Schedule(this, repair, Seconds{1}); }));
}

}  // namespace ovra

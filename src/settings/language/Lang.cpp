/*
 * Keeps a dictionary for each interface language and the current choice, which the static methods
 * reach through Instance(). The constructor loads the copies in the data folder, renews them from
 * the resources when they are outdated or incomplete, and picks a language. Get turns a key into
 * its Polish text and passes that through TextTranslationModule, which SetLanguage keeps on the
 * same language. That table must therefore exist before a Lang is built.
 */
#include "settings/language/Lang.h"

#include <QLocale>

#include "framework/files/IO.h"
#include "framework/text/TextFormat.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"

namespace ovra {
namespace {

const QString kResources = ":/content/languages";
const QString kKeyLanguage = "Polish";
const QString kFallbackLanguage = "English";
/// Up to this version the languages had other names, so a stored choice means nothing.
constexpr int kLastVersionWithOldNames = 83;

QString Folder() {
    return Profile::DataPath("Languages");
}

// A text of fewer than two characters is left alone: "a" asked for in UPPERCASE stays "a".
QString WithCase(const QString& text, Lang::CaseType caseType) {
    if (text.size() < 2 || caseType == Lang::CaseType::original) {
        return text;
    }
    if (caseType == Lang::CaseType::Firstletter) {
        return FirstUpper(text);
    }
    return caseType == Lang::CaseType::UPPERCASE ? text.toUpper() : text.toLower();
}

}  // namespace

Lang::Lang(int version, bool multilanguage) : version_(version), multilanguage_(multilanguage) {
    // Without a stored version this is -1, which counts as outdated, and loading the old copies is
    // skipped. The count has to be compared after LoadLanguages, which fills names_.
    const int stored = Preferences::GetInt("LangVersion", -1);
    // The files are only copies, so one that is damaged or gone is simply copied again.
    if (stored < version_ || !LoadLanguages(Folder()) || names_.size() < IO::CountFiles(kResources)) {
        // A stored 83 drops the choice; a stored 85 renews the files for version 86 but keeps it.
        if (stored >= 0 && stored <= kLastVersionWithOldNames) {
            Preferences::DeleteKey("Lang");
        }
        TakeFromResources();
    }
    ChooseLanguage();
}

void Lang::OnAppStart() {
    if (multilanguage_) {
        Settings::Add(VariantsObj("language", names_, static_cast<int>(names_.indexOf(currentLang_))),
                      {.category = "general", .overrideIfExist = true});
        Settings::AddChangedEventListener(
            this, [] { SetLanguage(Settings::CheckVariant("language").value()); }, "language");
    } else {
        Settings::RemoveObj("language");
    }
    // The constructor chose the language before these listeners could connect, so they are told
    // here.
    emit languageChanged();
}

QString Lang::Get(const QString& key, CaseType caseType, const QString& language) {
    const Lang* self = Instance();
    if (key.isEmpty() || !self || !self->IsLoaded(language)) {
        return key;
    }
    // When the Polish file lacks the key, the key itself is looked up in the table. A text found
    // there gets a capital first letter even with CaseType::original.
    const QString polish = self->languages_.value(kKeyLanguage).Get(key);
    return WithCase(language.isEmpty() ? TextTranslationModule::GetWord(polish)
                                       : TextTranslationModule::GetWordInLanguage(polish, language),
                    caseType);
}

QString Lang::GetFromOldDictionary(const QString& key, CaseType caseType, const QString& language) {
    const Lang& self = *Instance();
    if (key.isEmpty() || !self.IsLoaded(language)) {
        return key;
    }
    return WithCase(self.languages_.value(language.isEmpty() ? self.currentLang_ : language).Get(key), caseType);
}

void Lang::SetLanguage(const QString& language) {
    Lang& self = *Instance();
    Log::Info("Set language: " + language);
    if (!self.languages_.contains(language)) {
        Log::Error("There is no language named " + language + "!");
        return;
    }
    // The current language and the table both change before the signal, so a listener that calls
    // Get already receives the new language.
    self.currentLang_ = language;
    Preferences::SetString("Lang", language);
    TextTranslationModule::ChangeLanguage(language);
    emit self.languageChanged();
}

void Lang::AddListener(const QObject* owner, VoidMethod action) {
    connect(Instance(), &Lang::languageChanged, owner, std::move(action));
}

void Lang::ForceReloadLanguages() {
    Instance()->LoadLanguages(Folder());
}

bool Lang::HasKey(const QString& key) {
    const QStringList lacking = Lacking([&](const Language& language) { return language.HasKey(key); });
    for (const QString& name : lacking) {
        Log::Warning("Language " + name + " has not key named " + key);
    }
    return lacking.isEmpty();
}

bool Lang::HasValue(const QString& text) {
    const QStringList lacking = Lacking([&](const Language& language) { return language.HasValue(text); });
    for (const QString& name : lacking) {
        Log::Warning("Language " + name + " has not value " + text);
    }
    return lacking.isEmpty();
}

bool Lang::Check(const QStringList& keys) {
    bool anyMissing = false;
    for (const QString& key : keys) {
        if (const QStringList lacking = Lacking([&](const Language& language) { return language.HasKey(key); });
            !lacking.isEmpty()) {
            Log::Error("There is no " + key + " in dictionaries: " + lacking.join(u' '));
            anyMissing = true;
        }
    }
    return anyMissing;
}

bool Lang::LoadLanguages(const QString& folder) {
    languages_.clear();
    bool allRead = true;
    for (const QFileInfo& file : IO::GetAllFiles(folder)) {
        if (const auto language = Language::FromFile(file.filePath())) {
            languages_.insert(file.completeBaseName(), *language);
        } else {
            allRead = false;
        }
    }
    names_ = languages_.keys();
    // A file without "_DataLangID" gets that key back as its text, which toInt() turns into 0, so
    // it precedes those with positive numbers. Equal numbers are ordered by name.
    std::ranges::sort(names_, {}, [this](const QString& name) {
        return std::pair(languages_[name].Get("_DataLangID").toInt(), name);
    });
    return allRead;
}

void Lang::TakeFromResources() {
    IO::Remove({Folder()});
    LoadLanguages(kResources);
    for (const QString& name : std::as_const(names_)) {
        languages_[name].Save(Folder() + u'/' + name);
    }
    // Stored after the copying: if an upgrade is cut short before this, the old number remains and
    // the next start copies again.
    Preferences::SetInt("LangVersion", version_);
}

// The first candidate that is loaded wins. SetLanguage also stores it, so at the next start it is
// tried ahead of the system's language.
void Lang::ChooseLanguage() {
    for (const QString& candidate :
         {Preferences::GetString("Lang"), QLocale::languageToString(QLocale::system().language()), kFallbackLanguage,
          names_.value(0)}) {
        if (languages_.contains(candidate)) {
            SetLanguage(candidate);
            return;
        }
    }
    Log::Error("No languages detected!");
}

bool Lang::IsLoaded(const QString& language) const {
    if (!language.isEmpty() && !languages_.contains(language)) {
        Log::Error("No " + language + " language in languages dictionary!");
        return false;
    }
    return true;
}

// Filters a copy of names_, whose entries must all be in languages_, as operator[] would insert an
// empty dictionary for any other. Without languages the result is empty, so HasKey answers true.
QStringList Lang::Lacking(const std::function<bool(const Language&)>& has) {
    QStringList lacking = Instance()->names_;
    lacking.removeIf([&](const QString& name) { return has(Instance()->languages_[name]); });
    return lacking;
}

}  // namespace ovra

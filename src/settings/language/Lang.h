#pragma once

#include "framework/scene/Callbacks.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"
#include "settings/language/Language.h"

namespace ovra {

/// The interface languages, which of them is current, and the texts that are named by a key. The Polish file holds
/// every key; its texts go through the translation table.
class Lang : public SefuBehaviour, public Published<Lang> {
    Q_OBJECT

public:
    enum class CaseType { original, UPPERCASE, Firstletter, lowercase };

    /// Raise it when a language file changes; the files are then copied anew.
    static constexpr int kVersion = 86;

    /// Chooses the language at once, so that whatever wakes later can speak it.
    explicit Lang(int version = kVersion, bool multilanguage = true);

    void OnAppStart() override;

    /// A key that is unknown is its own text. Without a language, in the current one.
    [[nodiscard]] static QString Get(const QString& key, CaseType caseType = CaseType::original,
                                     const QString& language = {});
    /// From that language's own file, without the translation table.
    [[nodiscard]] static QString GetFromOldDictionary(const QString& key, CaseType caseType = CaseType::original,
                                                      const QString& language = {});

    /// Such as "Polish".
    [[nodiscard]] static QString GetCurrentLanguage() { return Instance()->currentLang_; }
    [[nodiscard]] static QStringList GetAvailableLanguages() { return Instance()->names_; }
    static void SetLanguage(const QString& language);
    static void AddListener(const QObject* owner, VoidMethod action);
    static void ForceReloadLanguages();

    /// Whether every language has it; those that do not are logged.
    [[nodiscard]] static bool HasKey(const QString& key);
    [[nodiscard]] static bool HasValue(const QString& text);
    /// True when some key is missing from some language.
    static bool Check(const QStringList& keys);

signals:
    void languageChanged();

private:
    /// False when a file cannot be read.
    bool LoadLanguages(const QString& folder);
    void TakeFromResources();
    void ChooseLanguage();
    [[nodiscard]] bool IsLoaded(const QString& language) const;
    [[nodiscard]] static QStringList Lacking(const std::function<bool(const Language&)>& has);

    int version_;
    bool multilanguage_;
    QStringList names_;
    QHash<QString, Language> languages_;
    QString currentLang_;
};

}  // namespace ovra

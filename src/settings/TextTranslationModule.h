#pragma once

#include <QHash>
#include <QStringList>

#include "platform/Published.h"
#include "platform/SourceText.h"

namespace ovra {

/// The translation table: turns a Polish interface text into the current language.
class TextTranslationModule : public Published<TextTranslationModule> {
public:
    /// The columns of a row.
    static inline const QStringList kLanguages{"Polish",     "English", "German",     "French",
                                               "Macedonian", "Czech",   "Portuguese", "Ukrainian"};

    explicit TextTranslationModule(const QList<QStringList>& rows = ShippedRows());

    /// With its first letter in upper case. A text that the table lacks comes back unchanged.
    [[nodiscard]] static QString GetWord(const QString& text);
    [[nodiscard]] static QString GetWordInLanguage(const QString& text, const QString& language);
    /// Whether the current dictionary has it, as a Polish text or as a translation.
    [[nodiscard]] static bool HasWord(const QString& text);
    /// An unknown language is served in English.
    static void ChangeLanguage(const QString& language);

    /// The rows of content/translations.
    [[nodiscard]] static QList<QStringList> ShippedRows();

private:
    [[nodiscard]] QString Translate(const QString& text, qsizetype column) const;

    /// By the Polish text in lower case.
    QHash<QString, QStringList> rows_;
    std::optional<qsizetype> currentColumn_;
};

/// Replaces codes such as "u0105" by the Polish letters that they stand for.
[[nodiscard]] QString ConvertToUTF8(QString text);

}  // namespace ovra

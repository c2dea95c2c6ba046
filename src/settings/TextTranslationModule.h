#pragma once

#include <array>
#include <future>

#include <QByteArray>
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

    /// The shipped rows, read straight from content/translations, once a process.
    TextTranslationModule();
    explicit TextTranslationModule(const QList<QStringList>& rows);

    /// With its first letter in upper case. A text that the table lacks comes back unchanged.
    [[nodiscard]] static QString GetWord(const QString& text);
    [[nodiscard]] static QString GetWordInLanguage(const QString& text, const QString& language);
    /// The translated pattern filled with the values, its counted nouns agreeing with their numbers.
    [[nodiscard]] static QString GetCounted(const QString& text, const QStringList& values);
    /// Whether the current dictionary has it, as a Polish text or as a translation.
    [[nodiscard]] static bool HasWord(const QString& text);
    /// An unknown language is served in English.
    static void ChangeLanguage(const QString& language);

    /// The rows of content/translations.
    [[nodiscard]] static QList<QStringList> ShippedRows();
    /// Starts reading the shipped rows on a thread of their own, if that has not begun, for the first table to take.
    static void ReadShippedInBackground();

private:
    /// A row's texts in all languages, in UTF-8 one after the other: the table stays on the board for as long as the
    /// app runs, and one block a row keeps it at half the size of a list of strings.
    struct Row {
        QByteArray texts;
        /// Where the text of each of `kLanguages` ends in `texts`.
        std::array<quint32, 8> ends{};

        [[nodiscard]] QByteArrayView Column(qsizetype column) const;
    };

    /// One row's columns in UTF-8, Polish first.
    /// By the Polish text in lower case.
    using Rows = QHash<QString, Row>;

    static void Add(Rows& rows, const QList<QByteArrayView>& columns);
    [[nodiscard]] static Rows ReadShipped();
    [[nodiscard]] static std::shared_future<Rows>& Shipped();
    [[nodiscard]] QString Translate(const QString& text, qsizetype column) const;

    Rows rows_;
    std::optional<qsizetype> currentColumn_;
};

/// Replaces codes such as "u0105" by the Polish letters that they stand for.
[[nodiscard]] QString ConvertToUTF8(QString text);

}  // namespace ovra

#pragma once

#include <optional>
#include <stdexcept>

#include <QList>
#include <QStringList>

// The tables of content/vocabulary, read and checked. Its README describes them.
namespace ovra::vocabulary {

/// Says what is wrong and where.
struct SourceError : std::runtime_error {
    SourceError(const QString& place, const QString& problem)
        : std::runtime_error((place + ": " + problem).toStdString()) {}
};

/// In the order of their database ids, from 1.
inline const QStringList kLanguages{"pl", "en", "de", "fr", "mk", "cs", "pt", "uk"};

/// A word in one language.
struct Wording {
    QString name;
    QStringList synonyms;
    std::optional<int> nounClass;
    /// One for each noun class.
    QStringList verbForms;
    QStringList adjectiveForms;
};

struct Word {
    /// File and line.
    QString place;
    int id = 0;
    int type = 0;
    QString picture;
    QList<Wording> wordings;
    QList<int> parents;
    QList<int> children;
    QList<int> suggestions;
};

/// Throws a `SourceError`.
[[nodiscard]] QList<Word> ReadVocabulary(const QString& folder);

}  // namespace ovra::vocabulary

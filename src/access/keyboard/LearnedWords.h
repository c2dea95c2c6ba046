#pragma once

#include <QStringList>

#include "framework/files/DeferredSave.h"

namespace ovra {

/// The words that the user has finished on the app keyboard, oldest first, in all languages together.
class LearnedWords {
public:
    /// Reads the file.
    LearnedWords();

    /// A word that is known already becomes the newest. One character is not a word.
    void TryAddToList(const QString& word);
    /// Every word of a text.
    void TryAddToListAll(const QString& text);
    /// The newest words that begin with `start` and go on.
    [[nodiscard]] QStringList Matches(const QString& start, int most) const;

    void Save();

private:
    QStringList list_;
    DeferredSave save_;
};

}  // namespace ovra

#pragma once

#include <optional>

#include <QString>

namespace ovra {

/// A text being typed, with its caret and its selection.
class TypedText {
public:
    struct Word {
        qsizetype start;
        QString text;
    };

    /// The characters that end a word.
    static inline const QString kSeparators = ".,!? ";

    explicit TypedText(QString text) : text_(std::move(text)), caret_(text_.size()), anchor_(caret_) {}

    [[nodiscard]] const QString& Text() const { return text_; }
    [[nodiscard]] qsizetype Caret() const { return caret_; }

    /// The selection lies between the two; there is none when they are equal.
    void Select(qsizetype anchor, qsizetype caret);
    void InsertString(const QString& value);
    /// The selection, or else the character before the caret.
    void RemoveString();

    /// The word around the character `offset` places from the caret; none on a separator.
    [[nodiscard]] std::optional<Word> CurrentWord(qsizetype offset = 0) const;
    void ReplaceWord(const Word& word, const QString& replacement);

private:
    QString text_;
    qsizetype caret_;
    qsizetype anchor_;
};

}  // namespace ovra

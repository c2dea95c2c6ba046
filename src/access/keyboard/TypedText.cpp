/*
 * Edits a text through an anchor and a caret, which Select clamps to the text. Removal and word
 * replacement first set a selection and then call InsertString, which replaces the selected span
 * and leaves both positions behind the new text.
 */
#include "access/keyboard/TypedText.h"

namespace ovra {

void TypedText::Select(qsizetype anchor, qsizetype caret) {
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    caret_ = std::clamp<qsizetype>(caret, 0, text_.size());
}

void TypedText::InsertString(const QString& value) {
    const qsizetype start = std::min(anchor_, caret_);
    text_.replace(start, std::abs(anchor_ - caret_), value);
    anchor_ = caret_ = start + value.size();
}

void TypedText::RemoveString() {
    if (anchor_ == caret_ && caret_ > 0) {
        // A character outside the basic plane, such as an emoji, takes two UTF-16 units; removing
        // one would leave a broken half.
        const bool isPair = caret_ > 1 && text_[caret_ - 1].isLowSurrogate() && text_[caret_ - 2].isHighSurrogate();
        anchor_ -= isPair ? 2 : 1;
    }
    InsertString({});
}

std::optional<TypedText::Word> TypedText::CurrentWord(qsizetype offset) const {
    const auto inWord = [this](qsizetype at) {
        return at >= 0 && at < text_.size() && !kSeparators.contains(text_[at]);
    };
    // The clamp lets a caret at the end find the word just typed: in "hello" with the caret at 5,
    // index 4 is probed. An empty text gives 0, which inWord rejects.
    qsizetype start = std::max<qsizetype>(0, std::min(caret_ + offset, text_.size() - 1));
    if (!inWord(start)) {
        return std::nullopt;
    }
    qsizetype end = start;
    while (inWord(start - 1)) {
        --start;
    }
    while (inWord(end)) {
        ++end;
    }
    return Word{start, text_.sliced(start, end - start)};
}

void TypedText::ReplaceWord(const Word& word, const QString& replacement) {
    Select(word.start, word.start + word.text.size());
    InsertString(replacement);
}

}  // namespace ovra

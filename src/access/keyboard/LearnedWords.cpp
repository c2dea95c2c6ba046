/*
 * Keeps the learned words in a list whose order is the order of last use. Loading happens in the
 * constructor, and additions mark the list as changed so that save_ can write it later. Adding
 * puts a word at the end and Matches walks back from there, so recent words come first.
 */
#include "access/keyboard/LearnedWords.h"

#include <QRegularExpression>

#include "access/keyboard/TypedText.h"
#include "framework/files/IO.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

constexpr qsizetype kMostWords = 100'000;
constexpr qsizetype kForgottenAtOnce = 1'000;

QString FilePath() {
    return Profile::DataPath("Config/keyboard_ditionary");
}

}  // namespace

LearnedWords::LearnedWords() : save_([this] { IO::SaveObject(FilePath(), list_); }) {
    IO::LoadUserFile(FilePath(), [this](const QByteArray& bytes) {
        const auto words = nrbf::Decode<QStringList>(bytes);
        list_ = words.value_or(QStringList());
        return words.has_value();
    });
}

void LearnedWords::TryAddToList(const QString& word) {
    if (word.size() < 2) {
        return;
    }
    list_.removeOne(word);
    list_.append(word);
    // Trimming takes a block from the old end: 100,001 words shrink to 99,001, so the next trim is
    // 1,000 new words away.
    if (list_.size() > kMostWords) {
        list_.remove(0, kForgottenAtOnce);
    }
    save_.MarkChanged();
}

void LearnedWords::TryAddToListAll(const QString& text) {
    // Neighbouring separators yield empty pieces, as "Hi, you" gives "Hi", "" and "you"; the
    // length check in TryAddToList drops them.
    for (const QString& word : text.split(QRegularExpression(u'[' + TypedText::kSeparators + u']'))) {
        TryAddToList(word);
    }
}

QStringList LearnedWords::Matches(const QString& start, int most) const {
    QStringList matches;
    for (auto word = list_.crbegin(); word != list_.crend() && matches.size() < most; ++word) {
        if (word->size() > start.size() && word->startsWith(start)) {
            matches.append(*word);
        }
    }
    return matches;
}

void LearnedWords::Save() {
    save_.MarkChanged();
    save_.Flush();
}

}  // namespace ovra

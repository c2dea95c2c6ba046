#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include <QList>
#include <QString>

namespace ovra {

/// How long the text of a value is as `WriteJson` writes it, counted in UTF-16 units without writing it, so that a
/// large record can tell its size cheaply. An object's length comes from its members' (`{"key":value,...}`), an
/// array's from its elements'.
[[nodiscard]] qsizetype WrittenLength(const QString& text);
[[nodiscard]] qsizetype WrittenLength(int number);
[[nodiscard]] qsizetype WrittenLength(bool flag);
[[nodiscard]] qsizetype WrittenLength(const QList<int>& numbers);
/// `key` is plain ASCII that needs no escape, as every key of our records.
[[nodiscard]] qsizetype WrittenObjectLength(std::initializer_list<std::pair<std::string_view, qsizetype>> members);
[[nodiscard]] qsizetype WrittenArrayLength(qsizetype elements, qsizetype lengthOfAll);

}  // namespace ovra

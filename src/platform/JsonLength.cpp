/*
 * Adds up how long written JSON would be. Callers work from the inside out: the lengths of the
 * values go into the object or array function, which adds brackets, commas and keys.
 */
#include "platform/JsonLength.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Json.h"

namespace ovra {

qsizetype WrittenLength(const QString& text) {
    // Most texts need no escape and are written as they are between their quotes; the rest are written to be counted.
    const bool plain = std::ranges::all_of(
        text, [](QChar c) { return c.unicode() >= u' ' && c != u'"' && c != u'\\' && !c.isSurrogate(); });
    // `ab` gives 4. A text with escapes is decoded again after writing, because the count is in
    // UTF-16 units and not in bytes.
    return plain ? text.size() + 2 : QString::fromUtf8(WriteJson(Json(text))).size();
}

qsizetype WrittenLength(int number) {
    qsizetype length = number < 0 ? 2 : 1;
    // Widened first, as the absolute value of the smallest int does not fit an int. For -120 the
    // length starts at 2 and grows twice, to 4.
    for (qint64 rest = std::abs(static_cast<qint64>(number)); rest >= 10; rest /= 10) {
        ++length;
    }
    return length;
}

qsizetype WrittenLength(bool flag) {
    return flag ? 4 : 5;
}

qsizetype WrittenLength(const QList<int>& numbers) {
    qsizetype all = 0;
    for (const int number : numbers) {
        all += WrittenLength(number);
    }
    return WrittenArrayLength(numbers.size(), all);
}

qsizetype WrittenObjectLength(std::initializer_list<std::pair<std::string_view, qsizetype>> members) {
    qsizetype length = 2 + std::max<qsizetype>(0, std::ssize(members) - 1);
    for (const auto& [key, value] : members) {
        // Two quotes and a colon make the 3. A key `id` with a value of length 4 adds 9, and the
        // braces make 11.
        length += std::ssize(key) + 3 + value;
    }
    return length;
}

qsizetype WrittenArrayLength(qsizetype elements, qsizetype lengthOfAll) {
    return 2 + std::max<qsizetype>(0, elements - 1) + lengthOfAll;
}

}  // namespace ovra

/*
 * Turns bytes into a JSON tree and back, and reads single values out of it, giving none where the
 * type or the range does not fit. Bytes pass a depth scan before the parser sees them. Reading a
 * value goes through one `As...` function; a whole number goes on to a text or a number half,
 * which can also be called alone.
 */
#include "platform/Json.h"

#include <limits>

namespace ovra {
namespace {

// Counts open brackets in one pass without building a tree. With a limit of 128, the 129th open
// bracket is refused.
bool IsNestedTooDeep(QByteArrayView bytes) {
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '"') {
            inText = !inText;
        } else if (inText) {
            // A backslash hides the byte after it, so the quote in `\"` does not end the text.
            // Brackets inside a text do not count.
            i += byte == '\\' ? 1 : 0;
        } else if (byte == ']' || byte == '}') {
            --depth;
        } else if ((byte == '[' || byte == '{') && ++depth > kDeepestJsonNesting) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(QByteArrayView bytes) {
    if (bytes.isEmpty() || IsNestedTooDeep(bytes)) {
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed input gives a discarded value, tested
    // next.
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(json));
}

QByteArray WriteJson(const Json& json) {
    // Invalid UTF-8 in a text becomes a replacement character; the library's default would throw.
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& Member(const Json& json, std::string_view key) {
    // A reference is returned, so the null must outlive the call. A found member lives only as
    // long as `json`.
    static const Json null;
    const auto found = json.find(key);
    return found == json.end() ? null : *found;
}

std::optional<int> AsInt(const Json& json) {
    if (json.is_string()) {
        return IntFromText(json.get_ref<const std::string&>());
    }
    const auto number = AsNumber(json);
    return number ? IntFromNumber(*number) : std::nullopt;
}

std::optional<int> IntFromText(std::string_view text) {
    // The database writes its ids as short runs of digits, tens of thousands of them, which need no general parser.
    constexpr std::size_t kSafeDigits = std::numeric_limits<int>::digits10;
    // With a 32-bit int this is 9 digits, at most 999999999, so the sum below cannot overflow. A
    // longer or signed text goes to `toInt`, which reports overflow.
    if (!text.empty() && text.size() <= kSafeDigits &&
        std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        int value = 0;
        for (const char digit : text) {
            value = value * 10 + (digit - '0');
        }
        return value;
    }
    bool parsed = false;
    const int value = QByteArrayView(text).toInt(&parsed);
    return parsed ? std::optional(value) : std::nullopt;
}

std::optional<int> IntFromNumber(double number) {
    using Limits = std::numeric_limits<int>;
    // Checked before the cast, as casting a double that is out of range is undefined. NaN fails
    // both comparisons and gives none; -2.7 passes and becomes -2.
    const bool fits = number >= Limits::min() && number <= Limits::max();
    return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

std::optional<double> AsNumber(const Json& json) {
    return json.is_number() ? std::optional(json.get<double>()) : std::nullopt;
}

std::optional<bool> AsBool(const Json& json) {
    return json.is_boolean() ? std::optional(json.get<bool>()) : std::nullopt;
}

std::optional<QString> AsText(const Json& json) {
    return json.is_string() ? std::optional(json.get<QString>()) : std::nullopt;
}

}  // namespace ovra

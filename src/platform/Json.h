#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<QString> {
    template <typename Node>
    static void to_json(Node& json, const QString& text) {
        json = text.toStdString();
    }

    template <typename Node>
    static void from_json(const Node& json, QString& text) {
        text = QString::fromStdString(json.template get_ref<const std::string&>());
    }
};

// JSON whose keys keep their order. `QString` and `QList` convert to and from it directly.
namespace ovra {

using Json = nlohmann::ordered_json;

/// No document of ours nests deeper; a deeper one is refused, as copying and writing a tree recurse.
inline constexpr int kDeepestJsonNesting = 128;

/// None when the bytes are not JSON, or are nested deeper than any document of ours.
[[nodiscard]] std::optional<Json> ParseJson(QByteArrayView bytes);
/// Compact UTF-8.
[[nodiscard]] QByteArray WriteJson(const Json& json);

/// The member `key`; null when it is missing or `json` is no object.
[[nodiscard]] const Json& Member(const Json& json, std::string_view key);

/// The whole part of a number, or the value of a text that holds a decimal integer; none when it does not fit.
[[nodiscard]] std::optional<int> AsInt(const Json& json);
/// The two halves of `AsInt`, for readers that do not hold a `Json`.
[[nodiscard]] std::optional<int> IntFromText(std::string_view text);
[[nodiscard]] std::optional<int> IntFromNumber(double number);
[[nodiscard]] std::optional<double> AsNumber(const Json& json);
[[nodiscard]] std::optional<bool> AsBool(const Json& json);
[[nodiscard]] std::optional<QString> AsText(const Json& json);

}  // namespace ovra

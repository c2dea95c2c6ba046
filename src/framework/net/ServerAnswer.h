#pragma once

#include "platform/Json.h"

namespace ovra {

/// The envelope of every answer of the web service.
struct ServerAnswer {
    static constexpr int kDone = 100;
    static constexpr int kFound = 200;

    int code = 0;
    QString message;
    /// Null when there is none.
    Json data;

    [[nodiscard]] bool IsCode100() const { return code == kDone; }

    /// None unless it is an object with "Code" and "Message".
    [[nodiscard]] static std::optional<ServerAnswer> FromJson(const Json& json) {
        const auto code = AsInt(Member(json, "Code"));
        if (!code || !json.contains("Message")) {
            return std::nullopt;
        }
        return ServerAnswer{*code, AsText(Member(json, "Message")).value_or(QString()), Member(json, "Data")};
    }

    [[nodiscard]] static std::optional<ServerAnswer> Parse(const QString& text) {
        return FromJson(ParseJson(text.toUtf8()).value_or(Json()));
    }
};

}  // namespace ovra

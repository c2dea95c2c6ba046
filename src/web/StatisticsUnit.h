#pragma once

#include <optional>

#include "platform/Json.h"

namespace ovra {

/// One usage event.
struct StatisticsUnit {
    /// None when the record lacks a part of an event.
    [[nodiscard]] static std::optional<StatisticsUnit> FromJson(const Json& record);
    [[nodiscard]] Json GetJson() const;

    int user = 0;
    QString action;
    /// A text, or a structured detail.
    Json message;
    QString time;
};

}  // namespace ovra

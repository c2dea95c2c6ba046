#pragma once

#include <optional>

#include "platform/Json.h"

namespace ovra {

/// Who is signed in, as the web service tells it and as it is kept between runs.
struct Identity {
    int id = 0;
    QString name;
    QString friendKey;
    QString login;

    /// None without a valid "id".
    [[nodiscard]] static std::optional<Identity> FromJson(const Json& account);
    /// None unless a valid id is stored.
    [[nodiscard]] static std::optional<Identity> Stored();
    /// The name is kept with the settings, so it can be lost apart from the id.
    [[nodiscard]] static bool HasStoredName();

    void Store() const;
    /// Makes it the identity that every request carries.
    void Use() const;
};

}  // namespace ovra

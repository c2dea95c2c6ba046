#pragma once

#include <ranges>

#include "platform/Json.h"

// Writing records to JSON and reading them back field by field.
namespace ovra {

template <typename T>
concept JSerializable = requires(const T& record) {
    { record.GetJson() } -> std::convertible_to<Json>;
};

/// The records as an array. No records give null, not an empty array.
template <std::ranges::range Records>
requires JSerializable<std::ranges::range_value_t<Records>>
[[nodiscard]] Json GetJSON(const Records& records) {
    Json array;
    for (const auto& record : records) {
        array.push_back(record.GetJson());
    }
    return array;
}

/// Replaces `field` when the record has the key. Throws a JSON error when the record is no object, or the value is of
/// another type.
template <typename T>
void ReadField(const Json& record, std::string_view key, T& field) {
    std::ignore = record.get_ref<const Json::object_t&>();
    if (const Json& value = Member(record, key); !value.is_null()) {
        field = value.get<T>();
    }
}

/// The value as `AsInt` reads it; throws a JSON error when it is no integer.
[[nodiscard]] inline int RequireInt(const Json& value) {
    if (const auto number = AsInt(value)) {
        return *number;
    }
    throw Json::type_error::create(302, "an integer is required", &value);
}

/// The elements of an array, of which null has none; throws a JSON error for any other value.
[[nodiscard]] inline const Json::array_t& Elements(const Json& value) {
    static const Json::array_t none;
    return value.is_null() ? none : value.get_ref<const Json::array_t&>();
}

template <>
inline void ReadField(const Json& record, std::string_view key, int& field) {
    std::ignore = record.get_ref<const Json::object_t&>();
    if (const Json& value = Member(record, key); !value.is_null()) {
        field = RequireInt(value);
    }
}

template <>
inline void ReadField(const Json& record, std::string_view key, QList<int>& field) {
    if (const Json& value = Member(record, key); !value.is_null()) {
        field.clear();
        std::ranges::transform(Elements(value), std::back_inserter(field), RequireInt);
    }
}

}  // namespace ovra

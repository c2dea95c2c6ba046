#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "games/IEntertiment.h"
#include "platform/Json.h"

namespace ovra::scores {

/// The best ten of one game's level, best first, as its file keeps them.
struct Entry {
    QString nickName;
    /// The score as text, as it is stored.
    QString points;
    QString unit;

    bool operator==(const Entry&) const = default;
};

using Table = QList<Entry>;

inline constexpr int kTableSize = 10;

/// Written the same way in every language; the scores are whole numbers.
[[nodiscard]] QString PointsText(double score);
/// A text that is no number reads as none.
[[nodiscard]] std::optional<double> ParsePoints(const QString& text);

/// Whether the result earns a place: above 0, and better than the tenth of a full table (a tie does not enter).
[[nodiscard]] bool Qualifies(const Table& table, const GameResult& result);
/// Puts the entry before the first one that is worse, so that equal scores keep the older first, and keeps ten.
[[nodiscard]] Table Insert(Table table, const Entry& entry, bool asc);

/// None when the file holds no array, which is then set aside. Members that are not texts are left out of their row.
[[nodiscard]] std::optional<Table> FromJson(const Json& json);
[[nodiscard]] Json ToJson(const Table& table);

}  // namespace ovra::scores

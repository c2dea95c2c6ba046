/*
 * Ranks scores for a best-ten table: turns them to text and back, decides whether a result enters,
 * puts it in its place and converts the table to and from JSON. No state is held and no file is
 * touched here. Points stay text inside the table and are parsed again at each comparison;
 * `Qualifies` and `Insert` both compare through `IsWorse`, so they agree on what a tie is.
 */
#include "games/screen/ScoreTable.h"

#include <cmath>

namespace ovra::scores {
namespace {

/// Whether `points` is a worse score than `score`. A row whose points are no number is worse than any score.
bool IsWorse(const QString& points, double score, bool asc) {
    const auto stored = ParsePoints(points);
    if (!stored) {
        return true;
    }
    // With `asc` set, higher is better: a stored 40 is worse than 50. Equal scores are worse in
    // neither direction.
    return asc ? *stored < score : *stored > score;
}

QString Member(const Json& row, const char* key) {
    const Json& value = ovra::Member(row, key);
    return value.is_string() ? *AsText(value) : QString();
}

}  // namespace

QString PointsText(double score) {
    // The bound keeps the cast within qint64: 1200.0 becomes "1200", while 2.5 takes the general
    // form below.
    if (std::isfinite(score) && std::trunc(score) == score && std::abs(score) < 1e15) {
        return QString::number(static_cast<qint64>(score));
    }
    return QString::number(score, 'g', 15);
}

std::optional<double> ParsePoints(const QString& text) {
    bool ok = false;
    double value = text.trimmed().toDouble(&ok);
    if (!ok) {
        // Files of older versions wrote the score in the device's culture, which may use a decimal comma.
        QString dotted = text.trimmed();
        dotted.replace(',', '.');
        value = dotted.toDouble(&ok);
    }
    // "inf" and "nan" parse as doubles too, but could not be ranked, so they count as no number.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool Qualifies(const Table& table, const GameResult& result) {
    // Written as a negation so that NaN is refused as well.
    if (!(result.score > 0)) {
        return false;
    }
    if (table.size() < kTableSize) {
        return true;
    }
    return IsWorse(table.at(kTableSize - 1).points, result.score, result.asc);
}

Table Insert(Table table, const Entry& entry, bool asc) {
    const auto score = ParsePoints(entry.points).value_or(0);
    // Without a worse row the entry goes last. With asc, 20 put into 30, 20, 10 gets index 2,
    // behind the older 20; in a full table with no worse row the place is 10, and nothing is
    // inserted.
    qsizetype place = table.size();
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (IsWorse(table.at(i).points, score, asc)) {
            place = i;
            break;
        }
    }
    if (place < kTableSize) {
        table.insert(place, entry);
    }
    while (table.size() > kTableSize) {
        table.removeLast();
    }
    return table;
}

std::optional<Table> FromJson(const Json& json) {
    if (!json.is_array()) {
        return std::nullopt;
    }
    Table table;
    for (const Json& row : json) {
        // Rows that are no objects are skipped, and the rest of the table is kept.
        if (row.is_object()) {
            table.append({Member(row, "nickName"), Member(row, "points"), Member(row, "unit")});
        }
    }
    return table;
}

Json ToJson(const Table& table) {
    Json rows = Json::array();
    for (const Entry& entry : table) {
        rows.push_back({{"nickName", entry.nickName.toStdString()},
                        {"points", entry.points.toStdString()},
                        {"unit", entry.unit.toStdString()}});
    }
    return rows;
}

}  // namespace ovra::scores

/*
 * Keeps one grid's settings as a JSON object in memory, backed by a file named after the grid.
 * Load replaces the object, the getters check a value each time it is read, and the setters go
 * through Set, which asks for a deferred save when a value differs. That save writes the whole
 * object, which is how members unknown to this class survive a rewrite.
 */
#include "ui/grid/GridParameters.h"

#include "framework/files/IO.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "ui/grid/GridGeometry.h"

namespace ovra {
namespace {

constexpr auto kRowsKey = "rowsNumber";
constexpr auto kColsKey = "colsNumber";
constexpr auto kSpacingKey = "spacing";
constexpr auto kStyleKey = "style";
constexpr auto kSortingKey = "sorting";

/// Wider gaps would leave no room for the cells.
constexpr int kWidestSpacing = 45;

}  // namespace

void GridParameters::Load(const QString& gridName) {
    // The pending save writes whatever path_ and values_ hold when it runs, so it has to come
    // before both are replaced.
    Flush();
    path_ = JoinInside(Profile::DataPath("GridsConfig"), gridName).value_or(QString());
    values_ = Json::object();

    // What cannot be read is set aside before the grid writes its own values over it.
    IO::LoadUserJson(path_, [this](const Json& stored) {
        if (!stored.is_object()) {
            return false;
        }
        values_ = stored;
        // A member of the wrong kind does not reject the file: the object stays in use, and that
        // one member reads as absent.
        if (!HasItsKinds(values_)) {
            IO::KeepBeforeWriting(path_);
        }
        return true;
    });
}

// A null member passes. Text is not parsed here, so a text that is no number passes too.
bool GridParameters::HasItsKinds(const Json& values) {
    const auto isNumber = [&](const char* key) {
        const Json& value = Member(values, key);
        return value.is_null() || value.is_string() || value.is_number();
    };
    return isNumber(kRowsKey) && isNumber(kColsKey) && isNumber(kSpacingKey) && isNumber(kStyleKey) &&
           (Member(values, kSortingKey).is_null() || Member(values, kSortingKey).is_string());
}

std::optional<int> GridParameters::Rows() const {
    return Number(kRowsKey, 1, GridGeometry::kRows.highest);
}

std::optional<int> GridParameters::Cols() const {
    return Number(kColsKey, 1, GridGeometry::kCols.highest);
}

std::optional<int> GridParameters::Spacing() const {
    return Number(kSpacingKey, 0, kWidestSpacing);
}

std::optional<PaginationStyle> GridParameters::Style() const {
    // The range is checked before the cast, so the result is one of the enumerators, 0 to 5.
    const std::optional<int> number = Number(kStyleKey, 0, static_cast<int>(PaginationStyle::scrollWithBar));
    return number ? std::optional(static_cast<PaginationStyle>(*number)) : std::nullopt;
}

QString GridParameters::Sorting() const {
    return AsText(Member(values_, kSortingKey)).value_or(kNoSorting);
}

void GridParameters::SetRC(int rows, int cols) {
    Set(kRowsKey, QString::number(rows));
    Set(kColsKey, QString::number(cols));
}

void GridParameters::SetSpacing(int percent) {
    Set(kSpacingKey, QString::number(percent));
}

void GridParameters::SetStyle(PaginationStyle style) {
    Set(kStyleKey, QString::number(static_cast<int>(style)));
}

void GridParameters::SetSorting(const QString& key) {
    Set(kSortingKey, key);
}

std::optional<int> GridParameters::Number(const char* key, int lowest, int highest) const {
    // A number out of range is dropped and not clamped: a spacing of 46 counts as absent, not as
    // 45.
    const std::optional<int> number = AsInt(Member(values_, key));
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

void GridParameters::Set(const char* key, const QString& value) {
    // An absent member differs from any text, so a first value is stored and saved too.
    if (AsText(Member(values_, key)) != value) {
        values_[key] = value;
        save_.Request();
    }
}

void GridParameters::SaveNow() const {
    IO::SaveJson(path_, values_);
}

}  // namespace ovra

#pragma once

#include "framework/files/DeferredSave.h"
#include "platform/Json.h"
#include "ui/grid/GridPaging.h"

namespace ovra {

/// The settings file of one grid. A value that cannot be used counts as absent, and unknown members are kept.
class GridParameters {
public:
    static inline const QString kNoSorting = "none";

    /// Writes what is pending for the former name first. A grid without a name keeps its settings in memory.
    void Load(const QString& gridName);
    void Flush() { save_.Flush(); }

    [[nodiscard]] std::optional<int> Rows() const;
    [[nodiscard]] std::optional<int> Cols() const;
    /// In percent of a column's width.
    [[nodiscard]] std::optional<int> Spacing() const;
    [[nodiscard]] std::optional<PaginationStyle> Style() const;
    [[nodiscard]] QString Sorting() const;

    // The file is rewritten only when one of these changes a value.
    void SetRC(int rows, int cols);
    void SetSpacing(int percent);
    void SetStyle(PaginationStyle style);
    void SetSorting(const QString& key);

private:
    /// Whether each known member is of a kind that it can be read from: numbers as text or number, the sorting as text.
    [[nodiscard]] static bool HasItsKinds(const Json& values);
    [[nodiscard]] std::optional<int> Number(const char* key, int lowest, int highest) const;
    void Set(const char* key, const QString& value);
    void SaveNow() const;

    QString path_;
    Json values_ = Json::object();
    DeferredSave save_{[this] { SaveNow(); }};
};

}  // namespace ovra

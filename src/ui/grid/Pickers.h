#pragma once

#include <optional>

#include "ui/grid/GridElement.h"

// The pickers as their callers see them; the library layer implements both. A picker lies over the current screen and
// closes after its callback. Going home closes it without one.
namespace ovra {

/// One tab of the symbol picker.
struct PickerCategory {
    InitEntries myGroup;
    /// A Polish source.
    QString name;
    QColor activeColor;
};

struct PickRequest {
    static constexpr int kNoLimit = -1;

    /// At least one.
    QList<PickerCategory> categories;
    QList<int> alreadyChoosen;
    /// The ids in the order they were chosen; none when the user declined.
    std::function<void(const std::optional<QList<int>>& ids)> callback;
    bool multiselect = false;
    bool showMainCatalog = false;
    /// A Polish source.
    QString title;
    /// Fill the "{0}", "{1}"... of the translated title.
    QStringList titleValues;
    /// Walks a tree instead of showing a tab's list.
    bool catalogMode = false;
    /// The tree is that of the symbols, and not the current book.
    bool pictogramMode = true;
    /// A folder that is entered is chosen too.
    bool addCatalogs = true;
    int maxPictogramNumbers = kNoLimit;
};

class SymbolPicker : public Published<SymbolPicker> {
public:
    virtual ~SymbolPicker() = default;

    virtual void Pick(PickRequest request) = 0;
};

struct PlaceRequest {
    /// A Polish source.
    QString title;
    /// Gets none when the user declined.
    std::function<void(std::optional<int> id)> callback;
    /// The tree is that of the symbols, and not the current book.
    bool pictogramsType = false;
    int startID = 0;
    /// A tap answers at once. Otherwise it opens a folder, and the answer is the folder on show.
    bool elementChoice = false;
};

struct EntryRequest {
    /// A Polish source.
    QString title;
    InitEntries entries;
    CellTemplate cellTemplate;
    /// Gets null when the user declined.
    std::function<void(const EntryPtr& entry)> callback;
};

class PlacePicker : public Published<PlacePicker> {
public:
    virtual ~PlacePicker() = default;

    virtual void PickPlace(PlaceRequest request) = 0;
    virtual void PickEntry(EntryRequest request) = 0;
    /// Adds one button to the open picker. `icon` is a name in `Icons`, `caption` a Polish source.
    virtual void AdditionalButtonInitialize(const QString& icon, const QString& caption, VoidMethod method) = 0;
    /// Without calling back.
    virtual void Close() = 0;
};

}  // namespace ovra

#pragma once

#include "data/views/PictogramReference.h"
#include "ui/controls/Selectable.h"
#include "ui/grid/CellLook.h"

namespace ovra {

class GridElement;

/// What opens a symbol large. The board implements it.
class SymbolEnlarger : public Published<SymbolEnlarger> {
public:
    virtual ~SymbolEnlarger() = default;
    virtual void Enlarge(int symbolID) = 0;
};

/// A kind of cell.
struct CellTemplate {
    /// Its root is a `SymbolTile`. "Ovra/Ui/grid/DraggableTile.qml" is one that can be dragged.
    QString qml = "Ovra/Ui/grid/SymbolTile.qml";
    LookRules rules;
    /// Whether holding a cell gives the grid's `cellHeld`.
    bool holdable = false;
    /// Changes the standard look. It runs whenever a cell is filled, so `GridContainer::RefreshCells` shows a change.
    std::function<void(const GridElement& cell, CellLook& look)> adjust;
};

/// The tile of one entry; SymbolTile.qml draws it. A grid uses its cells again for other entries, so keep the entry or
/// its id, never the cell. Outside a grid, set `entry` or `symbolId` from QML.
class GridElement : public ovra::Selectable {
    Q_OBJECT
    QML_ELEMENT
    /// Holds an `EntryPtr`.
    Q_PROPERTY(QVariant entry READ EntryForQml WRITE SetEntryFromQml NOTIFY entryChanged)
    Q_PROPERTY(int symbolId READ SymbolID WRITE SetSymbolID NOTIFY entryChanged)
    Q_PROPERTY(bool respectHierarchy MEMBER respectHierarchy_ NOTIFY rulesChanged)
    Q_PROPERTY(bool referenceHierarchy MEMBER referenceHierarchy_ NOTIFY rulesChanged)
    Q_PROPERTY(bool textIsHidden MEMBER textIsHidden_ NOTIFY rulesChanged)
    /// The picture's level in pixels.
    Q_PROPERTY(int imageSize MEMBER imageSize_ NOTIFY imageSizeChanged)
    Q_PROPERTY(ovra::CellLook look READ Look NOTIFY lookChanged)

public:
    using Selectable::Selectable;

    void Init(EntryPtr entry, const CellTemplate& kind);
    /// Lets go of the entry and its picture.
    void Clear() { Show(nullptr); }
    void SetImageSize(int pixels);

    [[nodiscard]] const EntryPtr& Entry() const { return entry_; }
    /// Null for an entry of another kind.
    template <typename Kind>
    [[nodiscard]] std::shared_ptr<Kind> EntryAs() const {
        return std::dynamic_pointer_cast<Kind>(entry_);
    }
    /// -1 for an empty cell.
    [[nodiscard]] int GetID() const { return entry_ ? entry_->GetID() : -1; }
    /// Null when the entry shows none.
    [[nodiscard]] PictogramPtr Symbol() const;
    [[nodiscard]] const CellLook& Look() const { return look_; }

    /// Reads the entry again.
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void PulseAnimation() { emit pulsed(); }
    /// Opens the symbol large.
    Q_INVOKABLE void Enlarge() const;

signals:
    void checkmarkClicked();
    void pulsed();

    void entryChanged();
    void rulesChanged();
    void imageSizeChanged();
    void lookChanged();

protected:
    void componentComplete() override;

private:
    [[nodiscard]] QVariant EntryForQml() const { return QVariant::fromValue(entry_); }
    void SetEntryFromQml(const QVariant& entry) { Show(entry.value<EntryPtr>()); }
    [[nodiscard]] int SymbolID() const;
    void SetSymbolID(int id);
    void Show(EntryPtr entry);

    EntryPtr entry_;
    bool respectHierarchy_ = true;
    bool referenceHierarchy_ = false;
    bool textIsHidden_ = false;
    int imageSize_ = 150;
    decltype(CellTemplate::adjust) adjust_;
    CellLook look_;
};

}  // namespace ovra

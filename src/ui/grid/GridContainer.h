#pragma once

#include "framework/collections/OrderedMap.h"
#include "ui/grid/GridElement.h"
#include "ui/grid/GridLayout.h"
#include "ui/grid/GridParameters.h"

namespace ovra {

class GridSlot;

/// Pixels at a grid's first set-up, and percent of a column's width once they are read from its file.
enum class SpacingSize { none = 0, small = 5, big = 20 };

/// The entries of a folder, in the order they are shown.
using EntriesGenerator = std::function<InitEntries(int folderID)>;

/// How a grid is set up. What its settings file says wins over the columns, the spacing and the style.
struct GridSetup {
    /// Names the settings file, and is the language key of the settings panel's title.
    QString gridName;
    EntriesGenerator generator;
    int startID = 0;
    int rows = 4;
    int cols = 5;
    SpacingSize spacing = SpacingSize::small;
    /// A cell may show another entry as soon as the grid changes, so read it before calling the grid.
    std::function<void(GridElement& cell)> onClick;
    int rootID = 0;
    bool backEnabled = true;
    CellTemplate cellTemplate;
    PaginationStyle style = PaginationStyle::scrollWithBar;
    /// The stored style is not applied.
    bool forceStyle = false;
    /// The settings panel shows the style as fixed.
    bool paginStyleNoEditable = false;
    bool disableButtonsIfNotUsing = true;
    int showNumsAtOnce = 8;
    bool horizontal = false;
    /// Further orders that the user may choose, by their language keys.
    OrderedMap<QString, EntriesGenerator> sortingFunctions;
    /// A folder's title, for printing.
    std::function<QString(int folderID)> nameGetter;

    /// Fixes the style to plain pages while the access method cannot scroll.
    void FollowAccessMethod();
};

/// What prints a grid's entries. The imaging layer implements it.
class GridPrinter : public Published<GridPrinter> {
public:
    virtual ~GridPrinter() = default;
    virtual void Open(const InitEntries& entries, const QString& title) = 0;
};

/// The symbol grid: it shows one folder of entries at a time, and walks into folders and back. A screen keeps one as a
/// member and shows it with `SymbolGrid { container: ... }`.
class GridContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(ovra::GridLayout* layout READ Layout CONSTANT)
    Q_PROPERTY(bool rootIsEmpty READ IsRootEmpty NOTIFY containerChanged)

public:
    struct BackParams {
        int parentID = 0;
        int childID = 0;

        bool operator==(const BackParams&) const = default;
    };

    explicit GridContainer(QObject* parent = nullptr);
    ~GridContainer() override;

    /// Shows the first page of the start folder. Without `forceInit`, a grid that was set up only refreshes.
    void Init(GridSetup setup, bool forceInit = true);
    /// Lets go of the entries, their pictures and the way back.
    void Clear();
    /// Ends where `Init(Setup())` would, on the first page of the start folder with its entries asked for again, but
    /// without reading the settings file again, and it fills each cell once, straight with its new entry.
    void Restart();
    [[nodiscard]] bool IsActive() const { return active_; }

    void Change(int folderID, bool collectBackward = true, int page = 1);
    Q_INVOKABLE void ChangeBack();
    /// Asks for the folder's entries again and keeps the place.
    Q_INVOKABLE void Refresh();
    /// Only draws the cells again, for a change of selection or mode.
    void RefreshCells() { emit layout_.changed(); }
    void SetObjectsListGenerator(EntriesGenerator generator);

    Q_INVOKABLE void SetPage(int page);
    Q_INVOKABLE void Next();
    Q_INVOKABLE void Prev();
    /// Refreshes, and shows the end.
    void LastPage();
    void SetOnElement(int id);

    [[nodiscard]] const QList<BackParams>& Backwards() const { return backwards_; }
    /// Throws when there is no step.
    [[nodiscard]] BackParams GetLastBackward() const;
    void SetBackwards(QList<BackParams> steps);
    void ClearBackwards();
    [[nodiscard]] bool IsBackBtnActive() const { return setup_.backEnabled && !backwards_.isEmpty(); }
    [[nodiscard]] bool CheckRoot(int id) const { return id == setup_.rootID; }
    [[nodiscard]] int GetCurrentID() const { return currentID_; }

    [[nodiscard]] const InitEntries& InitList() const { return initList_; }
    /// The cells that exist now, in the order of their entries.
    [[nodiscard]] QList<GridElement*> Elements() const;
    [[nodiscard]] int CurrentPage() const { return layout_.Page(); }
    [[nodiscard]] int PagesQuantity() const { return layout_.Pages(); }
    [[nodiscard]] int Rows() const { return layout_.Rows(); }
    /// On show. The file keeps those of a landscape window.
    [[nodiscard]] int Cols() const { return layout_.Cols(); }
    [[nodiscard]] bool CheckIfScrollStyle() const { return layout_.Scrolls(); }
    [[nodiscard]] const GridSetup& Setup() const { return setup_; }
    [[nodiscard]] GridLayout* Layout() { return &layout_; }

    Q_INVOKABLE void SettingsOpen();
    [[nodiscard]] GridParameters& Parameters() { return parameters_; }
    /// Lays the grid out by its changed `Parameters`.
    void ReloadParameters();
    void ExportPDF() const;

    /// Keeps the entry's place empty, on whatever page, until the next refresh. A dragged cell does this by itself.
    void ProtectElement(EntryPtr entry);
    void ProtectClear() { ProtectElement(nullptr); }

signals:
    /// After every change of folder or page, and every refresh.
    void containerChanged();
    /// After a step back.
    void wentBack();
    void cleared();

    void cellHeld(ovra::GridElement* cell);
    void checkmarkClicked(ovra::GridElement* cell);
    void dragStarted(const ovra::EntryPtr& dragged);
    /// Onto another cell of this grid.
    void dropped(const ovra::EntryPtr& dragged, const ovra::EntryPtr& target);
    void dragEnded();

private:
    friend class GridSlot;

    [[nodiscard]] bool IsRootEmpty() const { return active_ && initList_.isEmpty() && CheckRoot(currentID_); }
    [[nodiscard]] int IndexOf(int id) const;
    void CompleteParameters();
    void ApplyParameters(bool spacingInPercent);
    void SaveRC();
    void RefreshObjectsList();
    void UpdateContent();

    GridSetup setup_;
    bool active_ = false;
    int currentID_ = 0;
    InitEntries initList_;
    QList<BackParams> backwards_;
    EntryPtr protected_;
    GridParameters parameters_;
    GridLayout layout_;
    QList<GridSlot*> slots_;
};

}  // namespace ovra

#pragma once

#include "imaging/export/ExportImages.h"
#include "library/book/LibraryLists.h"
#include "ui/controls/AccessState.h"
#include "ui/shell/ViewContainer.h"

namespace ovra {

/// The symbol library: every symbol, by its catalogs or in one list, with a search. In edit mode the carer selects
/// own symbols to move, delete, rename or edit, and adds new ones in the folder on show.
class View_Book : public ovra::ViewContainer, public Published<View_Book> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(bool catalogsMode READ CatalogsMode NOTIFY tabChanged)
    Q_PROPERTY(QString searchText READ SearchText WRITE Search NOTIFY searchTextChanged)
    /// While the search field is open. The bar's tools wait meanwhile, as the keyboard may lie over the screen.
    Q_PROPERTY(bool searching READ IsSearching WRITE SetSearching NOTIFY searchTextChanged)
    Q_PROPERTY(int selectedCount READ SelectedCount NOTIFY selectionChanged)
    /// The name of the folder on show when it has no members, or empty; shown as plain text.
    Q_PROPERTY(QString emptyFolder READ EmptyFolder NOTIFY folderChanged)
    /// Empty in the root.
    Q_PROPERTY(QString folderName READ FolderName NOTIFY folderChanged)
    /// While a standard symbol is dragged, which cannot be dropped anywhere.
    Q_PROPERTY(bool draggingBasic READ DraggingBasic NOTIFY dragChanged)
    Q_PROPERTY(int draggedId READ DraggedID NOTIFY dragChanged)

public:
    /// What opens the panel that adds own symbols: the folder that receives them, and what brings the library back.
    using AddSymbolsMethod = std::function<void(int folderID, VoidMethod back)>;

    View_Book();

    /// On the categories tab at the root, outside edit mode.
    void Enable() override;
    void EnableWithCategories();
    void Disable() override;
    void EditMode() override;

    Q_INVOKABLE void Back();
    Q_INVOKABLE void ShowCategories();
    Q_INVOKABLE void ShowAll();
    Q_INVOKABLE void SelectAll();
    Q_INVOKABLE void MoveSelected();
    Q_INVOKABLE void DeleteSelected();
    Q_INVOKABLE void EditSelected();
    Q_INVOKABLE void AdditionalFunctionsForSelected();
    Q_INVOKABLE void GoToNewPictogram();
    /// Asks, then deletes an own symbol for good. A standard symbol is refused.
    Q_INVOKABLE void DeleteTile(int symbolID);

    [[nodiscard]] bool CatalogsMode() const { return catalogsMode_; }
    [[nodiscard]] const QString& SearchText() const { return searchText_; }
    void Search(const QString& text);
    [[nodiscard]] bool IsSearching() const { return searching_; }
    /// Closing the search empties it.
    void SetSearching(bool searching);
    [[nodiscard]] const QList<int>& Selected() const { return selected_; }
    void SetAddSymbols(AddSymbolsMethod method) { addSymbols_ = std::move(method); }
    /// Offers the export of the built-in symbols in the screen's menu.
    void AddExport(ExportImages& exporter);

signals:
    void tabChanged();
    void searchTextChanged();
    void selectionChanged();
    void folderChanged();
    void dragChanged();

private:
    [[nodiscard]] GridSetup Setup();
    [[nodiscard]] InitEntries Listed(int folderID, int order) const;
    void OnElementClick(GridElement& cell);
    void OnCheckMarkClick(int symbolID);
    void OnHeld(int symbolID);
    void OnDrop(const EntryPtr& dragged, const EntryPtr& target);
    void ShowTab(bool categories);
    void Select(QList<int> symbolIDs);
    void ClearSelection() { Select({}); }
    /// Ends an action on the selection.
    void Finish();
    /// After a change of the symbols on show: their names are looked at anew.
    void Changed();
    void MoveTo(int targetID);
    void DeleteNow();
    void Rename(int symbolID);
    void ReturnFromAdding(int folderID, const QList<GridContainer::BackParams>& backwards, bool categories);
    void SetDragged(const EntryPtr& dragged);

    [[nodiscard]] int SelectedCount() const { return static_cast<int>(selected_.size()); }
    [[nodiscard]] QString EmptyFolder() const;
    [[nodiscard]] QString FolderName() const;
    [[nodiscard]] bool DraggingBasic() const { return dragged_ >= 0 && dragged_ != kNoSymbol; }
    [[nodiscard]] int DraggedID() const { return dragged_; }

    bool catalogsMode_ = true;
    QString searchText_;
    bool searching_ = false;
    /// While a search is open.
    mutable library::NameIndex names_;
    QList<int> selected_;
    int dragged_ = kNoSymbol;
    AddSymbolsMethod addSymbols_;
};

/// The library for its tiles, which a grid makes without telling them of their screen.
struct LibraryForQml {
    Q_GADGET
    QML_FOREIGN(ovra::View_Book)
    QML_NAMED_ELEMENT(Library)
    QML_SINGLETON

public:
    static View_Book* create(QQmlEngine* /*engine*/, QJSEngine* /*script*/) { return LendToQml<View_Book>(); }
};

}  // namespace ovra

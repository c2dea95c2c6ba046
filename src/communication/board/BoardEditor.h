#pragma once

#include "ui/grid/GridContainer.h"

namespace ovra {

/// Edit mode's selection within the folder on show, and the changes to the current book that are made with it.
class BoardEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the board")
    Q_PROPERTY(int selectedCount READ SelectedCount NOTIFY selectionChanged)

public:
    BoardEditor(GridContainer& grid, QObject* parent);

    /// Reference ids, in the order they were selected.
    [[nodiscard]] const QList<int>& SelectedReferences() const { return selected_; }
    void Toggle(int referenceID);
    void ClearSelection() { Select({}); }
    /// Or none, when all are selected.
    Q_INVOKABLE void SelectAllReferences();

    Q_INVOKABLE void AddNewReference();
    /// Into another folder.
    Q_INVOKABLE void ReferencesMove();
    /// Before another element of this folder.
    Q_INVOKABLE void ReferencesReplace();
    Q_INVOKABLE void ReferencesDelete();
    /// Opens the editor of the one selected element's label, colours and visibility.
    Q_INVOKABLE void RenameElements();

    /// Ends an operation: nothing is selected any more, and the grid shows the folder as it is now.
    void Finish();

signals:
    void selectionChanged();

private:
    [[nodiscard]] int SelectedCount() const { return static_cast<int>(selected_.size()); }
    /// Tells the user when there is none.
    [[nodiscard]] bool RequireSelection() const;
    void Select(QList<int> referenceIDs);

    void AddSymbols(const QList<int>& symbolIDs);
    void Add(const QList<int>& symbolIDs, bool withContent);
    void MoveTo(int targetID);
    void InsertBefore(int referenceID);
    void Delete();

    GridContainer& grid_;
    QList<int> selected_;
};

}  // namespace ovra

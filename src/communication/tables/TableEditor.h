#pragma once

#include <QQmlEngine>

#include "communication/tables/TableShelf.h"
#include "platform/AudioDevices.h"

namespace ovra {

/// Edit mode of the table on show: the selection, and the dialogs that lead to each change of its entries.
class TableEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the tables screen")
    Q_PROPERTY(int selectedCount READ SelectedCount NOTIFY selectionChanged)
    Q_PROPERTY(bool hasOtherTables READ HasOtherTables NOTIFY tablesChanged)

public:
    TableEditor(TableShelf& shelf, Microphone& microphone, QObject* parent);

    [[nodiscard]] bool IsSelected(int position) const { return selected_.contains(position); }
    [[nodiscard]] int SelectedCount() const { return static_cast<int>(selected_.size()); }
    void Select(const QList<int>& positions);
    void OnCheckmarkClick(int position);
    /// Or none, when all are selected.
    Q_INVOKABLE void SelectAll();

    Q_INVOKABLE void AddNew();
    Q_INVOKABLE void EditSelected();
    Q_INVOKABLE void DeleteSelected();
    /// Asks first.
    void Delete(const QList<int>& positions);
    /// Puts the selection before an entry that the user picks.
    Q_INVOKABLE void ReplaceSelected();
    /// Puts the selection at the end of a table that the user picks.
    Q_INVOKABLE void MoveSelectedToTable();
    /// The two exchange their places, and stay as selected as they were.
    void ReplaceElements(int first, int second);

signals:
    void selectionChanged();
    void tablesChanged();
    /// The symbol picker has answered, which ends edit mode.
    void symbolsPicked();

private:
    using EntryMethod = std::function<void(const CommandPictogram& entry)>;

    [[nodiscard]] bool HasOtherTables() const { return shelf_.Count() > 1; }
    [[nodiscard]] bool RequireSelectionToMove() const;
    [[nodiscard]] QList<int> TakeSelection();
    void NewElementcallback(const QList<int>& symbols);
    /// `done` gets the entry, with a new recording when one was made.
    void OfferRecording(const CommandPictogram& entry, const EntryMethod& done);

    TableShelf& shelf_;
    Microphone& microphone_;
    /// Positions, in the order they were selected.
    QList<int> selected_;
};

}  // namespace ovra

#pragma once

#include "communication/tables/TableEditor.h"
#include "communication/tables/TableReader.h"
#include "ui/shell/ViewContainer.h"

namespace ovra {

/// The screen of the communication tables: one table of ready phrases at a time, between its neighbours.
class View_Communicate : public ovra::ViewContainer, public Published<View_Communicate> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(ovra::TableEditor* editor READ Editor CONSTANT)
    Q_PROPERTY(ovra::TableReader* reader READ Reader CONSTANT)
    /// Each holds `name`, `symbolId` and `hasCover`.
    Q_PROPERTY(QVariantMap current READ Current NOTIFY titlesChanged)
    Q_PROPERTY(QVariantMap previous READ Previous NOTIFY titlesChanged)
    Q_PROPERTY(QVariantMap next READ Next NOTIFY titlesChanged)
    Q_PROPERTY(bool hasNeighbours READ HasNeighbours NOTIFY titlesChanged)
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY draggingChanged)

public:
    View_Communicate(AudioOutput& output, Microphone& microphone);

    void Enable() override;
    void EnableWithView(int view);
    void Disable() override;
    void EditMode() override;

    /// To the next or the previous table, which the screen will also open with.
    Q_INVOKABLE void SwitchView(bool right);
    Q_INVOKABLE void ShowAllTables();
    /// For the entry that is dropped on the bin.
    Q_INVOKABLE void DeleteDragged();

    /// Appends a table that came from elsewhere to the user's. False when it is lost: the open screen holds one that
    /// could not be saved, as it does any other change.
    bool AddView(const CommandView& table);
    /// Throws a JSON error when the record is no table.
    void AddNewViewAndSave(const Json& record) { AddView(CommandView(record)); }
    /// The tables as they are stored, also with the entries of symbols that are gone.
    [[nodiscard]] static QList<CommandView> GetAllTables();

    [[nodiscard]] TableShelf& Shelf() { return shelf_; }
    [[nodiscard]] TableEditor* Editor() { return &editor_; }
    [[nodiscard]] TableReader* Reader() { return &reader_; }

signals:
    void titlesChanged();
    void draggingChanged();
    /// 1 to the right, -1 to the left.
    void stepped(int direction);

private:
    [[nodiscard]] QVariantMap TitleAt(int step) const;
    [[nodiscard]] QVariantMap Current() const { return TitleAt(0); }
    [[nodiscard]] QVariantMap Previous() const { return TitleAt(-1); }
    [[nodiscard]] QVariantMap Next() const { return TitleAt(1); }
    [[nodiscard]] bool HasNeighbours() const { return shelf_.Count() > 1; }
    [[nodiscard]] bool IsDragging() const { return dragged_ != nullptr; }

    void AddMenu();
    void FollowGrid();
    void ShowTable();
    [[nodiscard]] CellTemplate EntryTile() const;
    void OnElementClick(GridElement& cell);
    void OnElementHeld(int position);
    void SetDragged(const EntryPtr& entry);
    void Pulse(int position) const;

    TableShelf shelf_;
    Shielded<TableEditor> editor_;
    Shielded<TableReader> reader_;
    EntryPtr dragged_;
};

}  // namespace ovra

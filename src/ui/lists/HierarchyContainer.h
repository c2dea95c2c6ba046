#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>

#include "ui/lists/TreeEntries.h"

namespace ovra {

/// A tree laid out as a list: opening an entry puts its children below it. `TreeList` shows it.
class HierarchyContainer : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

public:
    using OnClick = std::function<void(const std::shared_ptr<IInitData>& entry)>;
    /// Chooses among the children of an entry that the user opens.
    using Filter = std::function<InitEntries(const InitEntries& children)>;

    /// Does nothing until what is on show has been cleared.
    void Init(const InitEntries& initList, OnClick onClick = {}, Filter filter = {});
    void Clear();

    /// Opens a closed row and closes an open one. What was open inside it comes back open.
    Q_INVOKABLE void Action(int row);
    Q_INVOKABLE void Click(int row) const;

    [[nodiscard]] InitEntries CurrentInitList() const;
    /// -1 when it is not on the list.
    [[nodiscard]] int FindMyInitPos(int id) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        std::shared_ptr<IInitData> entry;
        int level = 0;
    };

    void Open(int row);
    void Close(int row);
    void Unfold(const InitEntries& entries, int level, QList<Row>& rows) const;

    QList<Row> rows_;
    QSet<int> opened_;
    OnClick onClick_;
    Filter filter_;
    bool initialized_ = false;
};

}  // namespace ovra

#pragma once

#include <QObject>

#include "framework/scene/Callbacks.h"
#include "settings/records/CommandView.h"

namespace ovra {

/// The user's tables while their screen is open, and which of them is on show. Every change is saved at once.
/// Entries are named by their position in the table on show.
class TableShelf : public QObject, public ShownTable {
    Q_OBJECT

public:
    /// Reads the file, and makes the standard table when there is none. Shows the remembered table.
    void Open();
    void Close();

    [[nodiscard]] const QList<CommandView>& Views() const { return views_; }
    [[nodiscard]] int Count() const { return static_cast<int>(views_.size()); }
    [[nodiscard]] int CurrentView() const { return currentView_; }
    /// Throws while the shelf is closed.
    [[nodiscard]] const CommandView& GetCurrentView() const;
    /// The table that many places away, going round at the ends.
    [[nodiscard]] int Neighbour(int step) const { return (currentView_ + step + Count()) % Count(); }

    /// The entries on show whose symbols exist, for a grid. They know their positions until the next change.
    [[nodiscard]] InitEntries Entries() const;
    [[nodiscard]] int PositionOf(const CommandPictogram& entry) const override;

    /// The first table for an index that names none.
    void Show(int id);
    /// Makes the table on show the one that the screen opens with.
    void Remember() const;
    /// For the answer to a dialog: it is dropped when another table is on show by then.
    template <typename Callback>
    [[nodiscard]] auto WhileShown(Callback callback) const {
        return WhileAlive(showing_.get(), std::move(callback));
    }

    void Append(const QList<CommandView>& tables);
    void Rename(int id, const QString& name);
    void SwapTables(int first, int second);
    /// With its recordings. The remembered table comes on show.
    void RemoveTable(int id);

    void AppendEntries(const QList<CommandPictogram>& entries);
    void SetEntry(int position, const CommandPictogram& entry);
    void SwapEntries(int first, int second);
    void MoveBefore(const QList<int>& positions, int target);
    void MoveToTable(const QList<int>& positions, int id);
    /// With their recordings.
    void RemoveEntries(const QList<int>& positions);

signals:
    /// Another table is on show, or none. It comes before `changed`.
    void switched();
    void changed();
    void tableRemoved();

private:
    [[nodiscard]] QList<CommandPictogram>& Commands() { return views_[currentView_].commands; }
    [[nodiscard]] QList<CommandPictogram> Take(const QList<int>& positions);
    void SwitchTo(int id);
    bool Save();
    void Announce();

    QList<CommandView> views_;
    int currentView_ = -1;
    /// Copies of the entries on show, since a grid shares what it shows.
    QList<std::shared_ptr<CommandPictogram>> shown_;
    /// Lives as long as one table stays on show.
    std::unique_ptr<QObject> showing_;
};

}  // namespace ovra

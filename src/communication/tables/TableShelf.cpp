/*
 * Holds the user's tables in memory and writes the whole list back after each change. A change
 * ends in Save, which calls Announce; that renumbers the tables, copies the entries on show anew
 * and emits `changed`. SwitchTo sets currentView_ and leaves shown_ empty, so an Announce has to
 * follow it. A failed save keeps the change in memory, and recordings are deleted only after a
 * save that succeeded.
 */
#include "communication/tables/TableShelf.h"

#include <QFile>

#include "communication/tables/StarterTables.h"
#include "data/Data.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

constexpr auto kRememberedTable = "CommunicatorView";

int RememberedAmong(int count) {
    const int id = Preferences::GetInt(kRememberedTable);
    // The stored index may not fit the list: 4 among three tables gives 0.
    return id >= 0 && id < count ? id : 0;
}

void DeleteRecordings(const QList<CommandPictogram>& entries) {
    for (const CommandPictogram& entry : entries) {
        if (entry.HasRecording()) {
            QFile::remove(entry.audioPath);
        }
    }
}

}  // namespace

void TableShelf::Open() {
    views_ = UserConfig::GetCommunicationTables();
    if (views_.isEmpty()) {
        views_.append(StarterTables::Standard());
        UserConfig::SaveCommunicationTables(views_);
        Preferences::DeleteKey(kRememberedTable);
    }
    SwitchTo(RememberedAmong(Count()));
    Announce();
}

void TableShelf::Close() {
    views_.clear();
    SwitchTo(-1);
    Announce();
}

const CommandView& TableShelf::GetCurrentView() const {
    if (currentView_ < 0) {
        throw std::out_of_range("No table is on show.");
    }
    return views_[currentView_];
}

InitEntries TableShelf::Entries() const {
    InitEntries entries;
    // A skipped entry keeps its place in the table: when the symbol of entry 1 is gone, the grid
    // gets those at 0 and 2, and PositionOf still answers 0 and 2.
    for (const auto& entry : shown_) {
        if (Data::GetPictogram(entry->pictogramID)) {
            entries.append(entry);
        } else {
            Log::Info("No pictogram");
        }
    }
    return entries;
}

int TableShelf::PositionOf(const CommandPictogram& entry) const {
    for (int position = 0; position < shown_.size(); ++position) {
        // Addresses are compared, so two equal phrases stay distinct. Both the copy in shown_ and
        // the original in the table are recognised; a copy from before the last Announce gives -1.
        if (&entry == shown_[position].get() || &entry == &GetCurrentView().commands[position]) {
            return position;
        }
    }
    return -1;
}

void TableShelf::Show(int id) {
    if (views_.isEmpty()) {
        return;
    }
    if (const int known = id >= 0 && id < Count() ? id : 0; known != currentView_) {
        SwitchTo(known);
    }
    Announce();
}

void TableShelf::Remember() const {
    Preferences::SetInt(kRememberedTable, currentView_);
}

void TableShelf::Append(const QList<CommandView>& tables) {
    views_.append(tables);
    Save();
}

void TableShelf::Rename(int id, const QString& name) {
    views_[id].name = name;
    Save();
}

void TableShelf::SwapTables(int first, int second) {
    views_.swapItemsAt(first, second);
    // currentView_ is an index, so the swap puts another table under it. With 1 on show, swapping
    // 1 and 2 shows the former table 2, which counts as a switch.
    if (currentView_ == first || currentView_ == second) {
        SwitchTo(currentView_);
    }
    Save();
}

void TableShelf::RemoveTable(int id) {
    const CommandView removed = views_.takeAt(id);
    // Must come before Save: with the last of three tables on show and removed, index 2 names
    // nothing, and Announce would read it.
    SwitchTo(RememberedAmong(Count()));
    // While the file still names the recordings, they stay.
    if (Save()) {
        DeleteRecordings(removed.commands);
    }
    emit tableRemoved();
}

void TableShelf::AppendEntries(const QList<CommandPictogram>& entries) {
    Commands().append(entries);
    Save();
}

void TableShelf::SetEntry(int position, const CommandPictogram& entry) {
    Commands()[position] = entry;
    Save();
}

void TableShelf::SwapEntries(int first, int second) {
    Commands().swapItemsAt(first, second);
    Save();
}

void TableShelf::MoveBefore(const QList<int>& positions, int target) {
    QList<int> moving = positions;
    // The target is the anchor and stays. Of A B C D E with positions 0 and 3 and target 2, one
    // moved entry lies before the target, so place is 1; Take leaves B C E, and the inserts give B
    // A D C E.
    moving.removeAll(target);
    qsizetype place = target - std::ranges::count_if(moving, [target](int position) { return position < target; });
    for (const CommandPictogram& entry : Take(moving)) {
        Commands().insert(place++, entry);
    }
    Save();
}

void TableShelf::MoveToTable(const QList<int>& positions, int id) {
    const QList<CommandPictogram> moved = Take(positions);
    views_[id].commands.append(moved);
    Save();
}

void TableShelf::RemoveEntries(const QList<int>& positions) {
    const QList<CommandPictogram> removed = Take(positions);
    if (Save()) {
        DeleteRecordings(removed);
    }
}

QList<CommandPictogram> TableShelf::Take(const QList<int>& positions) {
    // The entries taken come back in the order of positions, which must all lie within the table.
    const QList<CommandPictogram> all = std::exchange(Commands(), {});
    for (int position = 0; position < all.size(); ++position) {
        if (!positions.contains(position)) {
            Commands().append(all[position]);
        }
    }
    QList<CommandPictogram> taken;
    for (const int position : positions) {
        taken.append(all[position]);
    }
    return taken;
}

void TableShelf::SwitchTo(int id) {
    currentView_ = id;
    shown_.clear();
    // A new object is made even for the same id, which drops the answers still waiting on
    // WhileShown.
    showing_ = id < 0 ? nullptr : std::make_unique<QObject>();
    emit switched();
}

bool TableShelf::Save() {
    const bool saved = UserConfig::SaveCommunicationTables(views_);
    Announce();
    return saved;
}

void TableShelf::Announce() {
    for (int id = 0; id < Count(); ++id) {
        views_[id].myID = id;
    }
    shown_.clear();
    if (currentView_ >= 0) {
        for (const CommandPictogram& entry : GetCurrentView().commands) {
            shown_.append(std::make_shared<CommandPictogram>(entry));
        }
    }
    emit changed();
}

}  // namespace ovra

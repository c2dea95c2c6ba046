/*
 * Lays a tree out as flat rows, each with its entry and its depth, in the order in which a reader
 * meets them from top to bottom. Init fills the top level, and Action then inserts or removes the
 * rows below an entry. The ids of opened entries are kept apart from the rows, so a branch that
 * was closed can unfold again as it was. Views read the rows through the roles, and each change to
 * the rows is announced to them by the matching begin and end calls.
 */
#include "ui/lists/HierarchyContainer.h"

namespace ovra {
namespace {

enum Role { kTitle = Qt::UserRole, kLevel, kOpened, kLeaf, kTemplate, kValue };

}  // namespace

void HierarchyContainer::Init(const InitEntries& initList, OnClick onClick, Filter filter) {
    // A second Init before Clear is ignored entirely, its callbacks included.
    if (std::exchange(initialized_, true)) {
        return;
    }
    onClick_ = std::move(onClick);
    filter_ = std::move(filter);
    beginResetModel();
    Unfold(initList, 0, rows_);
    endResetModel();
}

void HierarchyContainer::Clear() {
    beginResetModel();
    rows_.clear();
    // Forgotten along with the rows, so a tree with the same ids starts out closed.
    opened_.clear();
    initialized_ = false;
    endResetModel();
}

void HierarchyContainer::Action(int row) {
    if (!hasIndex(row, 0)) {
        return;
    }
    // Removing tells whether the row was open. Ids of open entries further inside stay in the set,
    // and Unfold finds them there when this row is opened again.
    if (opened_.remove(rows_[row].entry->GetID())) {
        Close(row);
    } else {
        Open(row);
    }
    // The row itself keeps its position, because its children come and go below it.
    emit dataChanged(index(row), index(row), {kOpened});
}

void HierarchyContainer::Click(int row) const {
    // Copies, since the callback may clear the tree.
    if (const OnClick onClick = onClick_; onClick && hasIndex(row, 0)) {
        onClick(rows_.value(row).entry);
    }
}

InitEntries HierarchyContainer::CurrentInitList() const {
    InitEntries entries;
    std::ranges::transform(rows_, std::back_inserter(entries), &Row::entry);
    return entries;
}

int HierarchyContainer::FindMyInitPos(int id) const {
    // Searches the rows on show, so an entry inside a closed one gives -1.
    const auto found = std::ranges::find(rows_, id, [](const Row& row) { return row.entry->GetID(); });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int HierarchyContainer::rowCount(const QModelIndex& parent) const {
    // In a flat list a row has no children of its own; depth is told by the level role instead.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant HierarchyContainer::data(const QModelIndex& index, int role) const {
    if (!hasIndex(index.row(), 0)) {
        return {};
    }
    const auto& [entry, level] = rows_[index.row()];
    const auto* custom = dynamic_cast<const CustomHI*>(entry.get());
    switch (role) {
        case kTitle:
            return entry->GetName();
        case kLevel:
            return level;
        case kOpened:
            return opened_.contains(entry->GetID());
        case kLeaf:
            return entry->GetChildrenInits(true).isEmpty();
        case kTemplate:
            return custom ? custom->CustomTemplate() : QString();
        case kValue:
            // An entry with its own template hands over its own data. Any other hands over the
            // entry itself.
            return custom && !custom->CustomTemplate().isEmpty() ? custom->Value() : QVariant::fromValue(entry);
        default:
            return {};
    }
}

QHash<int, QByteArray> HierarchyContainer::roleNames() const {
    return {{kTitle, "title"}, {kLevel, "level"},          {kOpened, "opened"},
            {kLeaf, "leaf"},   {kTemplate, "ownTemplate"}, {kValue, "value"}};
}

void HierarchyContainer::Open(int row) {
    const Row parent = rows_[row];
    const InitEntries children = parent.entry->GetChildrenInits(true);
    QList<Row> added;
    Unfold(filter_ ? filter_(children) : children, parent.level + 1, added);
    opened_.insert(parent.entry->GetID());
    // An entry without children is still marked as open, but Qt does not accept an empty range of
    // inserted rows.
    if (!added.isEmpty()) {
        beginInsertRows({}, row + 1, row + static_cast<int>(added.size()));
        rows_ = rows_.first(row + 1) + added + rows_.sliced(row + 1);
        endInsertRows();
    }
}

void HierarchyContainer::Close(int row) {
    int last = row;
    // The descendants are the unbroken run of deeper rows that follows. With levels 0, 1, 2, 1, 0,
    // closing row 0 removes rows 1 to 3.
    while (last + 1 < rows_.size() && rows_[last + 1].level > rows_[row].level) {
        ++last;
    }
    if (last > row) {
        beginRemoveRows({}, row + 1, last);
        rows_.remove(row + 1, last - row);
        endRemoveRows();
    }
}

// Puts each entry directly before its descendants, which is the order that Close relies on.
void HierarchyContainer::Unfold(const InitEntries& entries, int level, QList<Row>& rows) const {
    for (const auto& entry : entries) {
        rows.append({entry, level});
        if (opened_.contains(entry->GetID())) {
            Unfold(entry->GetChildrenInits(true), level + 1, rows);
        }
    }
}

}  // namespace ovra

/*
 * Keeps log lines in a capped list model, wrapping each change in the begin and end calls that
 * attached views rely on.
 */
#include "ui/console/ConsoleLogs.h"

namespace ovra {
namespace {

enum Role { LineRole = Qt::UserRole, TypeRole };

}  // namespace

void ConsoleLogs::Append(const LogEntry& entry) {
    // The oldest row goes in its own remove step before the insert, so the row numbers announced
    // below are already right.
    if (lines_.size() == kMaxEntries) {
        beginRemoveRows({}, 0, 0);
        lines_.removeFirst();
        endRemoveRows();
    }
    const QString line = QString::number(++counter_) + ": " + entry.message;
    beginInsertRows({}, rowCount({}), rowCount({}));
    // right() keeps the end, so an overlong line loses its number first.
    lines_.append({entry.type, line.right(kMaxLogSize)});
    endInsertRows();
}

void ConsoleLogs::Clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

int ConsoleLogs::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant ConsoleLogs::data(const QModelIndex& index, int role) const {
    const LogEntry line = lines_.value(index.row());
    return role == TypeRole ? QVariant(static_cast<int>(line.type)) : QVariant(line.message);
}

QHash<int, QByteArray> ConsoleLogs::roleNames() const {
    return {{LineRole, "line"}, {TypeRole, "type"}};
}

}  // namespace ovra

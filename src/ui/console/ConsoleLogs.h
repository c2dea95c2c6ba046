#pragma once

#include <QAbstractListModel>

#include "platform/Log.h"

namespace ovra {

/// The console's numbered lines, oldest first. Roles: `line` and `type`.
class ConsoleLogs : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kMaxLogSize = 5000;
    /// The app may run for weeks, so the oldest lines give way.
    static constexpr int kMaxEntries = 5000;

    void Append(const LogEntry& entry);
    /// The numbering goes on.
    void Clear();

    [[nodiscard]] const QList<LogEntry>& Lines() const { return lines_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<LogEntry> lines_;
    qint64 counter_ = 0;
};

}  // namespace ovra

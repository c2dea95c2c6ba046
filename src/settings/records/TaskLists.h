#pragma once

#include <QDate>

#include "settings/records/Task.h"

namespace ovra {

/// The user's task templates and temporary tasks, and their two files.
struct TaskLists {
    /// Resets the templates that were last reset on another day, drops the temporary tasks that have no step left to
    /// tick, and writes both files again.
    void LoadFromFile(QDate today = QDate::currentDate());
    /// The same without writing the files, for a caller that writes them a little later.
    void Read(QDate today);
    void SaveToFile() const;

    QList<Task> templates;
    QList<Task> tasks;
    /// The day of the last load, on which the times of the tasks fall.
    QDate readOn;
};

/// The tasks of one file. A damaged file is set aside and gives none.
[[nodiscard]] QList<Task> LoadTasks(const QString& path);

}  // namespace ovra

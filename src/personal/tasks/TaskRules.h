#pragma once

#include <QDateTime>

#include "settings/records/TaskLists.h"

// What today's list and the week show of the tasks, worked out from the lists and the time alone.
namespace ovra {

/// Sunday 0 to Saturday 6, as the days of a task are kept.
[[nodiscard]] int WeekDayIndex(QDate date);

/// Where a task stands at a moment of the day.
struct TaskStatus {
    enum class Kind { Done, WrongTime, Overdue, Waiting, Running };

    Kind kind = Kind::Waiting;
    /// The part of its time that is left, from 1 at the start to 0 at the end.
    double remaining = 1;
    /// The translated status, a line break, and the start and the end.
    QString text;
};

/// `readOn` is the day on which the task's times fall.
[[nodiscard]] TaskStatus StatusOf(const Task& task, const QDateTime& now, QDate readOn);

/// A task in one of the two lists.
struct TaskPlace {
    bool temporary = false;
    int index = 0;

    friend bool operator==(const TaskPlace&, const TaskPlace&) = default;
};

/// Today's list: the templates planned for the day that have steps, and every temporary task. Those still to do come
/// first, then by their start, temporary tasks before templates; otherwise in the order of the lists.
[[nodiscard]] QList<TaskPlace> TodaysTasks(const TaskLists& lists, QDate today);

/// For each day from Sunday, the templates planned on it by their start, as positions in `templates`.
[[nodiscard]] std::array<QList<int>, 7> WeekColumns(const QList<Task>& templates);

/// "07:05", the same text as `toString("HH:mm")`, which goes through the locale's formatter: the tasks screen shows
/// two times for each of the day's tasks, and the week one for each entry.
[[nodiscard]] QString ClockText(QTime time);

/// "07:05-07:30".
[[nodiscard]] QString TimeSpan(const Task& task);

}  // namespace ovra

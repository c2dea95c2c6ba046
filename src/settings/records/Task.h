#pragma once

#include <array>

#include <QList>
#include <QTime>

#include "platform/Json.h"

namespace ovra {

/// One step of a task: a symbol to tick off.
struct TaskPictogram {
    int pictogram = 0;
    bool isDone = false;
};

/// A named list of steps with its times and week days. It serves as a template and as a one-off copy of one.
class Task {
public:
    Task() = default;
    /// Drops the steps of symbols that are gone. Throws a JSON error when the record is no task.
    explicit Task(const Json& record);

    /// A temporary task made from this template: nothing done, and planned for no day.
    [[nodiscard]] Task OneOffCopy() const;

    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] bool IsScheduled() const;
    void ResetTask();
    /// The planned days in the current language, each followed by " | ".
    [[nodiscard]] QString GetSchedule(bool shortNames) const;
    [[nodiscard]] Json GetJson() const;

    QTime startTime{0, 0};
    QTime endTime{0, 0};
    bool isTimeRelated = false;
    QString name;
    /// The day of the month on which the steps were last reset.
    int currentDay = -1;
    QList<TaskPictogram> pictograms;
    /// Sunday first.
    std::array<bool, 7> days{};
    int registerID = -1;
};

}  // namespace ovra

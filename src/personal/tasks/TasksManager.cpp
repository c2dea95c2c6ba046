/*
 * Builds the rows of one tab and handles the ticks made on them. Enable fills places_ and rows_ in
 * the same order, so a row number coming from the screen also finds the place, and TaskAt leads
 * from there to the task in the screen's own lists. OnClick changes that task, saves, and runs
 * Enable again, because a tick can change the order and a removal shifts later positions.
 */
#include "personal/tasks/TasksManager.h"

#include "personal/tasks/View_TaskManager.h"

namespace ovra {
namespace {

// A new kind needs its case here, or the screen receives an empty `statusKind` for it.
QString KindName(TaskStatus::Kind kind) {
    switch (kind) {
        case TaskStatus::Kind::Done:
            return "done";
        case TaskStatus::Kind::WrongTime:
            return "wrongTime";
        case TaskStatus::Kind::Overdue:
            return "overdue";
        case TaskStatus::Kind::Waiting:
            return "waiting";
        case TaskStatus::Kind::Running:
            return "running";
    }
    return {};
}

}  // namespace

TasksManager::TasksManager(View_TaskManager& screen) : QObject(&screen), screen_(screen) {}

void TasksManager::Enable() {
    // One reading of the clock for every row: each reading converts to local time.
    const QDateTime now = screen_.Now();
    places_ = TodaysTasks(screen_.Lists(), now.date());
    rows_.clear();
    for (const TaskPlace& place : places_) {
        rows_.append(Row(TaskAt(place), now));
    }
    active_ = true;
    emit rowsChanged();
}

void TasksManager::Disable() {
    places_.clear();
    rows_.clear();
    active_ = false;
    emit rowsChanged();
}

void TasksManager::OnClick(int row, int step) {
    if (row < 0 || row >= places_.size()) {
        return;
    }
    const TaskPlace place = places_[row];
    // A reference into the list, so the tick is part of what is saved. The removal below ends its
    // validity: don't use it after that.
    Task& task = TaskAt(place);
    if (step < 0 || step >= task.pictograms.size()) {
        return;
    }
    task.pictograms[step].isDone = !task.pictograms[step].isDone;
    // A scheduled temporary task stays when finished and is shown as done; only an unscheduled one
    // is removed.
    if (task.IsDone() && !task.IsScheduled() && place.temporary) {
        screen_.Lists().tasks.removeAt(place.index);
    }
    screen_.SaveToFile();
    // The rows again in the same tab, which keeps its place in the list.
    Enable();
}

Task& TasksManager::TaskAt(const TaskPlace& place) const {
    TaskLists& lists = screen_.Lists();
    return place.temporary ? lists.tasks[place.index] : lists.templates[place.index];
}

QVariantMap TasksManager::Row(const Task& task, const QDateTime& now) const {
    QVariantMap row{
        {"name", task.name}, {"steps", StepsOf(task)}, {"done", task.IsDone()}, {"timed", task.IsScheduled()}};
    if (task.IsScheduled()) {
        const TaskStatus status = StatusOf(task, now, screen_.Lists().readOn);
        row.insert({{"status", status.text}, {"statusKind", KindName(status.kind)}, {"remaining", status.remaining}});
    }
    return row;
}

// Keeps the order of the steps, since a step's position here is the number OnClick takes.
QVariantList StepsOf(const Task& task) {
    QVariantList steps;
    for (const TaskPictogram& step : task.pictograms) {
        steps.append(QVariantMap{{"symbolId", step.pictogram}, {"done", step.isDone}});
    }
    return steps;
}

}  // namespace ovra

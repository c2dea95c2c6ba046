#pragma once

#include <QObject>
#include <QQmlEngine>

#include "personal/tasks/TaskRules.h"

namespace ovra {

class View_TaskManager;

/// Today's tab: a row of steps for each of today's tasks, which the user ticks off one by one. How each planned one
/// stands in time is worked out when the rows are made.
class TasksManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tab of the tasks screen")
    /// Each holds `name`, `steps` (each `symbolId` and `done`), `done`, `timed`, and for a timed one `status`,
    /// `statusKind` ("done", "wrongTime", "overdue", "waiting" or "running") and `remaining`, from 1 to 0.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY rowsChanged)

public:
    explicit TasksManager(View_TaskManager& screen);

    void Enable();
    void Disable();

    /// Ticks the step off, or undoes that. A temporary task goes once all is done.
    Q_INVOKABLE void OnClick(int row, int step);

    [[nodiscard]] QVariantList Rows() const { return rows_; }
    [[nodiscard]] bool IsActive() const { return active_; }

signals:
    void rowsChanged();

private:
    [[nodiscard]] Task& TaskAt(const TaskPlace& place) const;
    [[nodiscard]] QVariantMap Row(const Task& task, const QDateTime& now) const;

    View_TaskManager& screen_;
    QList<TaskPlace> places_;
    QVariantList rows_;
    bool active_ = false;
};

/// The steps of a task as rows show them: each `symbolId` and `done`.
[[nodiscard]] QVariantList StepsOf(const Task& task);

}  // namespace ovra

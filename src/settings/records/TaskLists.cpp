#include "settings/records/TaskLists.h"

#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

constexpr auto kTasksFile = "Tasks/tasks";

void SaveTasks(const QString& path, const QList<Task>& tasks) {
    IO::SaveJson(path, tasks.isEmpty() ? Json::array() : GetJSON(tasks));
}

}  // namespace

void TaskLists::LoadFromFile(QDate today) {
    Read(today);
    SaveToFile();
}

void TaskLists::Read(QDate today) {
    templates = LoadTasks(Profile::DataPath(UserFiles::kTaskTemplates));
    tasks = LoadTasks(Profile::DataPath(kTasksFile));
    readOn = today;
    // All its symbols were deleted: nothing could ever finish it.
    tasks.removeIf([](const Task& task) { return task.pictograms.isEmpty(); });
    for (Task& task : templates) {
        if (task.currentDay != today.day()) {
            task.currentDay = today.day();
            task.ResetTask();
        }
    }
}

void TaskLists::SaveToFile() const {
    SaveTasks(Profile::DataPath(UserFiles::kTaskTemplates), templates);
    SaveTasks(Profile::DataPath(kTasksFile), tasks);
}

QList<Task> LoadTasks(const QString& path) {
    QList<Task> tasks;
    IO::LoadUserJson(path, [&tasks](const Json& records) {
        QList<Task> read;
        for (const Json& record : Elements(records)) {
            read.emplace_back(record);
        }
        tasks = read;
        return true;
    });
    return tasks;
}

}  // namespace ovra

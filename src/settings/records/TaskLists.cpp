#include "settings/records/TaskLists.h"

#include <mutex>

#include <QHash>

#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"
#include "settings/records/SymbolLookup.h"

namespace ovra {
namespace {

constexpr auto kTasksFile = "Tasks/tasks";

/// The text of a task file as it was last read or written, with the tasks that it holds. The tasks screen reads both
/// files each time it opens, and parsing many templates takes longer than showing them; a file whose bytes are the
/// same holds the same tasks.
struct KnownText {
    QByteArray bytes;
    QList<Task> tasks;
};

std::mutex knownLock;
QHash<QString, KnownText> known;

void Remember(const QString& path, const QByteArray& bytes, const QList<Task>& tasks) {
    const std::scoped_lock locked(knownLock);
    known.insert(path, {.bytes = bytes, .tasks = tasks});
}

/// The tasks of the same text as last time, with the steps of symbols deleted since dropped, as reading does.
std::optional<QList<Task>> KnownTasks(const QString& path, const QByteArray& bytes) {
    QList<Task> tasks;
    {
        const std::scoped_lock locked(knownLock);
        const auto found = known.constFind(path);
        if (found == known.constEnd() || found->bytes != bytes) {
            return std::nullopt;
        }
        tasks = found->tasks;
    }
    for (Task& task : tasks) {
        const auto gone = [](const TaskPictogram& step) { return IsSymbolGone(step.pictogram); };
        for (qsizetype dropped = task.pictograms.removeIf(gone); dropped > 0; --dropped) {
            Log::Info("No pictogram");
        }
    }
    return tasks;
}

/// The steps as a file holds them: one of a deleted symbol is not written.
QList<Task> AsWritten(QList<Task> tasks) {
    for (Task& task : tasks) {
        task.pictograms.removeIf([](const TaskPictogram& step) { return IsSymbolGone(step.pictogram); });
    }
    return tasks;
}

void SaveTasks(const QString& path, const QList<Task>& tasks) {
    const QByteArray bytes = WriteJson(tasks.isEmpty() ? Json::array() : GetJSON(tasks));
    if (IO::SaveToFile(path, bytes)) {
        Remember(path, bytes, AsWritten(tasks));
    }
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
    const auto bytes = IO::BytesFromFile(path);
    if (bytes && !bytes->isEmpty()) {
        if (auto tasks = KnownTasks(path, *bytes)) {
            return *std::move(tasks);
        }
    }
    QList<Task> tasks;
    // A step of a symbol missing now is dropped, and the symbol may come back with a restore or a new database: such
    // a text is parsed again each time.
    bool complete = true;
    const IO::Loaded loaded = IO::LoadUserJson(path, [&tasks, &complete](const Json& records) {
        QList<Task> read;
        for (const Json& record : Elements(records)) {
            const Task& task = read.emplace_back(record);
            complete = complete && task.pictograms.size() == std::ssize(Elements(Member(record, "pictograms")));
        }
        tasks = read;
        return true;
    });
    if (loaded == IO::Loaded::Read && bytes && complete) {
        Remember(path, *bytes, tasks);
    }
    return tasks;
}

}  // namespace ovra

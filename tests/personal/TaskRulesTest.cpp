/*
 * Checks the rules behind the task lists without a screen: the status of a task at a moment, the
 * order of today's list and the columns of the week. Tasks are built in memory by one helper, and
 * the day and time are passed in as arguments, so no result depends on the real clock. The other
 * days are reached by counting from one Monday. Day indexes run from 0 for Sunday to 6 for
 * Saturday.
 */
#include <gmock/gmock.h>

#include "personal/tasks/TaskRules.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

const QDate kMonday{2026, 12, 28};

// The defaults give two steps still to do and Monday as the only day. An empty doneSteps makes a
// task without steps, and empty days make one tied to no weekday, as the temporary tasks below
// are.
Task MakeTask(const QString& name, QTime start, QTime end, QList<bool> doneSteps = {false, false},
              QList<int> days = {1}) {
    Task task;
    task.name = name;
    task.startTime = start;
    task.endTime = end;
    for (const bool done : doneSteps) {
        task.pictograms.append({.pictogram = 1, .isDone = done});
    }
    for (const int day : days) {
        task.days.at(day) = true;
    }
    return task;
}

TEST(TaskRulesTest, TheStatusFollowsTheTimeOfDayOnTheDayTheTasksWereRead) {
    const Task washing = MakeTask("Mycie", {7, 5}, {7, 30});
    struct Case {
        Task task;
        QDateTime now;
        TaskStatus::Kind kind;
        double remaining;
        QString text;
    };
    const auto at = [](int hours, int minutes, int seconds = 0) {
        return QDateTime(kMonday, {hours, minutes, seconds});
    };
    // The remaining share is the time left divided by the length: at 7:17:30, 12.5 of 25 minutes
    // are left, so 0.5, and the text drops the seconds to give 00:12. The end itself still counts
    // as running; one second later is overdue. At 7:10 on the next day the clock is within the
    // hours again, yet the task is overdue because it was read on Monday.
    for (const auto& [task, now, kind, remaining, text] : {
             Case{washing, at(6, 59), TaskStatus::Kind::Waiting, 1, "Oczekuje\n07:05-07:30"},
             Case{washing, at(7, 5), TaskStatus::Kind::Running, 1, "00:25\n07:05-07:30"},
             Case{washing, at(7, 17, 30), TaskStatus::Kind::Running, 0.5, "00:12\n07:05-07:30"},
             Case{washing, at(7, 30), TaskStatus::Kind::Running, 0, "00:00\n07:05-07:30"},
             Case{washing, at(7, 30, 1), TaskStatus::Kind::Overdue, 0, "Po czasie!\n07:05-07:30"},
             Case{washing, QDateTime(kMonday.addDays(1), {7, 10}), TaskStatus::Kind::Overdue, 0,
                  "Po czasie!\n07:05-07:30"},
             Case{MakeTask("Mycie", {7, 5}, {7, 30}, {true, true}), at(7, 10), TaskStatus::Kind::Done, 0,
                  "Wykonano\n07:05-07:30"},
             Case{MakeTask("Obiad", {14, 0}, {9, 0}), at(10, 0), TaskStatus::Kind::WrongTime, 1,
                  "Zły czas\n14:00-09:00"},
             // No length to divide by.
             Case{MakeTask("Lek", {8, 0}, {8, 0}), at(8, 0), TaskStatus::Kind::Running, 0, "00:00\n08:00-08:00"},
             Case{MakeTask("Sen", {20, 0}, {23, 59}), at(20, 0), TaskStatus::Kind::Running, 1, "03:59\n20:00-23:59"},
         }) {
        SCOPED_TRACE(now.toString().toStdString());
        const TaskStatus status = StatusOf(task, now, kMonday);
        EXPECT_EQ(status.kind, kind);
        EXPECT_DOUBLE_EQ(status.remaining, remaining);
        EXPECT_EQ(status.text, text);
    }
}

TEST(TaskRulesTest, TodaysListPutsWhatIsLeftToDoFirstThenTheStartThenTemporaryTasks) {
    TaskLists lists;
    lists.templates = {
        MakeTask("A", {9, 0}, {10, 0}),
        MakeTask("B done", {8, 0}, {9, 0}, {true}),
        MakeTask("C without steps", {6, 0}, {7, 0}, {}),
        MakeTask("D on Tuesday", {6, 0}, {7, 0}, {false}, {2}),
        MakeTask("E", {8, 0}, {9, 0}),
        MakeTask("F on Sunday and Monday", {9, 0}, {9, 30}, {false}, {0, 1}),
    };
    lists.tasks = {MakeTask("T1", {8, 0}, {9, 0}, {false}, {}), MakeTask("T2", {7, 0}, {8, 0}, {false}, {})};

    const auto names = [&lists](QDate day) {
        QStringList shown;
        // A place is an index into one of the two lists and a flag that says which, so it holds
        // good only while the lists stay unchanged.
        for (const TaskPlace& place : TodaysTasks(lists, day)) {
            shown.append((place.temporary ? lists.tasks : lists.templates)[place.index].name);
        }
        return shown;
    };
    // B is finished and goes last although it starts at 8:00, and C has no steps and is left out.
    // At 8:00 the temporary T1 comes before the template E; A and F both start at 9:00 and keep
    // the order of their list.
    EXPECT_THAT(names(kMonday), ElementsAre("T2", "T1", "E", "A", "F on Sunday and Monday", "B done"));
    // Temporary tasks name no weekday and so appear on each day asked for.
    EXPECT_THAT(names(kMonday.addDays(1)), ElementsAre("D on Tuesday", "T2", "T1"));
    EXPECT_THAT(names(kMonday.addDays(-1)), ElementsAre("T2", "T1", "F on Sunday and Monday"));
}

TEST(TaskRulesTest, TheWeekListsEachTemplateOnItsDaysByItsStartWhateverItsSteps) {
    const QList<Task> templates{
        MakeTask("Late", {18, 0}, {19, 0}, {}, {0, 3}),
        MakeTask("Early", {7, 0}, {8, 0}, {false}, {3}),
        MakeTask("Also late", {18, 0}, {18, 30}, {false}, {3}),
    };
    const auto columns = WeekColumns(templates);
    EXPECT_THAT(columns[0], ElementsAre(0));
    // Indexes into templates, not tasks. Early starts at 7:00 and leads; the two at 18:00 keep the
    // order of the list, though the later one ends sooner.
    EXPECT_THAT(columns[3], ElementsAre(1, 0, 2));
    for (const int day : {1, 2, 4, 5, 6}) {
        EXPECT_TRUE(columns.at(day).isEmpty()) << day;
    }
    EXPECT_EQ(WeekDayIndex(kMonday.addDays(-1)), 0);
    EXPECT_EQ(WeekDayIndex(kMonday.addDays(5)), 6);
}

}  // namespace
}  // namespace ovra::test

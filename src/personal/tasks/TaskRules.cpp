/*
 * Turns the task lists into what the tabs display: which tasks belong to a day and in what order,
 * how one task stands against the clock, and the texts for its times. The functions keep no state
 * and change no task. Tasks are returned as positions, which stop being right once a list gains or
 * loses an entry before them. StatusOf ends its text with TimeSpan, which joins two ClockText
 * results.
 */
#include "personal/tasks/TaskRules.h"

#include <array>

#include "platform/SourceText.h"
#include "settings/TextTranslationModule.h"

namespace ovra {
namespace {

constexpr int kDaysInWeek = 7;
constexpr qint64 kSecondsInMinute = 60;
constexpr qint64 kMinutesInHour = 60;

QString TwoDigits(qint64 number) {
    return QStringLiteral("%1").arg(number, 2, 10, QChar('0'));
}

}  // namespace

// Qt counts Monday as 1 and Sunday as 7, so the remainder moves only Sunday: 7 % 7 = 0, while
// Saturday stays 6.
int WeekDayIndex(QDate date) {
    return date.dayOfWeek() % kDaysInWeek;
}

// The tests run from strongest to weakest: a finished task is Done whatever the hour, and the
// clock is compared only once start and end are known to be in order.
TaskStatus StatusOf(const Task& task, const QDateTime& now, QDate readOn) {
    const QDateTime start(readOn, task.startTime);
    const QDateTime end(readOn, task.endTime);
    TaskStatus status;
    if (task.IsDone()) {
        status = {
            .kind = TaskStatus::Kind::Done, .remaining = 0, .text = TextTranslationModule::GetWord("Wykonano"_pl)};
    } else if (start > end) {
        // Both times are placed on the same day, so a span across midnight such as 23:00-01:00
        // lands here.
        status = {.kind = TaskStatus::Kind::WrongTime, .text = TextTranslationModule::GetWord("Zły czas"_pl)};
    } else if (now > end) {
        status = {.kind = TaskStatus::Kind::Overdue,
                  .remaining = 0,
                  .text = TextTranslationModule::GetWord("Po czasie"_pl) + "!"};
    } else if (now < start) {
        status = {.kind = TaskStatus::Kind::Waiting, .text = TextTranslationModule::GetWord("Oczekuje"_pl)};
    } else {
        const qint64 left = now.secsTo(end);
        const qint64 length = start.secsTo(end);
        // A task that ends as it starts has no time to show.
        const double remaining = length > 0 ? static_cast<double>(left) / static_cast<double>(length) : 0;
        // Whole minutes, rounded down: for 07:00-08:00 at 07:45:30, 870 of 3600 seconds are left,
        // so the text is "00:14" and the remaining part about 0.24.
        const qint64 minutes = left / kSecondsInMinute;
        status = {.kind = TaskStatus::Kind::Running,
                  .remaining = remaining,
                  .text = TwoDigits(minutes / kMinutesInHour) + ":" + TwoDigits(minutes % kMinutesInHour)};
    }
    status.text += "\n" + TimeSpan(task);
    return status;
}

QList<TaskPlace> TodaysTasks(const TaskLists& lists, QDate today) {
    const auto day = static_cast<std::size_t>(WeekDayIndex(today));
    QList<TaskPlace> places;
    for (int i = 0; i < lists.templates.size(); ++i) {
        const Task& task = lists.templates[i];
        if (task.days.at(day) && !task.pictograms.isEmpty()) {
            places.append({.temporary = false, .index = i});
        }
    }
    for (int i = 0; i < lists.tasks.size(); ++i) {
        places.append({.temporary = true, .index = i});
    }
    const auto key = [&lists](const TaskPlace& place) {
        const Task& task = place.temporary ? lists.tasks[place.index] : lists.templates[place.index];
        // Tuples compare from the left and false comes before true: an open task at 09:00 precedes
        // a finished one at 07:00, and with equal starts an unscheduled task precedes a scheduled
        // one.
        return std::tuple(task.IsDone(), task.startTime, task.IsScheduled());
    };
    // Stable, so full ties keep the order in which the places were appended.
    std::ranges::stable_sort(places, std::less(), key);
    return places;
}

std::array<QList<int>, 7> WeekColumns(const QList<Task>& templates) {
    std::array<QList<int>, kDaysInWeek> columns;
    for (std::size_t day = 0; day < columns.size(); ++day) {
        for (int i = 0; i < templates.size(); ++i) {
            if (templates[i].days.at(day)) {
                columns.at(day).append(i);
            }
        }
        // A template planned on several days is in several columns; equal starts keep the list's
        // order.
        std::ranges::stable_sort(columns.at(day), std::less(), [&templates](int i) { return templates[i].startTime; });
    }
    return columns;
}

// An invalid time gives an empty text, so TimeSpan of a task without times is just "-".
QString ClockText(QTime time) {
    if (!time.isValid()) {
        return {};
    }
    constexpr int kBase = 10;
    const auto digit = [](int number) { return QChar(u'0' + number); };
    const std::array<QChar, 5> text{digit(time.hour() / kBase), digit(time.hour() % kBase), u':',
                                    digit(time.minute() / kBase), digit(time.minute() % kBase)};
    return QString(text.data(), static_cast<qsizetype>(text.size()));
}

QString TimeSpan(const Task& task) {
    return ClockText(task.startTime) + "-" + ClockText(task.endTime);
}

}  // namespace ovra

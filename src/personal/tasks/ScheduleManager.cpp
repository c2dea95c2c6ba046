/*
 * Turns the task templates into the week's columns and into text blocks that run across all days.
 * `Enable` rebuilds both from the screen's lists, and `Disable` empties them; one signal announces
 * the data and the active flag together.
 */
#include "personal/tasks/ScheduleManager.h"

#include "personal/tasks/View_TaskManager.h"

namespace ovra {
namespace {

// Sunday is first, and the position must match the day indexes from `WeekColumns` and
// `WeekDayIndex`.
const std::array<QString, 7> kDaysStrings{"Niedziela"_pl, "Poniedziałek"_pl, "Wtorek"_pl, "Środa"_pl,
                                          "Czwartek"_pl,  "Piątek"_pl,       "Sobota"_pl};

}  // namespace

ScheduleManager::ScheduleManager(View_TaskManager& screen) : QObject(&screen), screen_(screen) {}

void ScheduleManager::Enable() {
    const QList<Task>& templates = screen_.Lists().templates;
    const auto days = WeekColumns(templates);
    const int today = WeekDayIndex(screen_.Now().date());
    columns_.clear();
    blocks_.clear();
    std::array<QStringList, 7> entries;
    qsizetype longest = 0;
    for (std::size_t day = 0; day < days.size(); ++day) {
        for (const int i : days.at(day)) {
            entries.at(day).append(templates[i].name + " [" + ClockText(templates[i].startTime) + "]");
        }
        longest = std::max(longest, entries.at(day).size());
        columns_.append(QVariantMap{
            {"name", kDaysStrings.at(day)}, {"today", static_cast<int>(day) == today}, {"entries", entries.at(day)}});
    }
    // The longest day sets the number of blocks: with 11 entries, blocks start at 0 and 8. A day
    // with 3 entries gives an empty text in the second, so each block still has seven texts.
    for (qsizetype first = 0; first < longest; first += kLinesPerBlock) {
        QStringList block;
        for (const QStringList& day : entries) {
            block.append(day.mid(first, kLinesPerBlock).join('\n'));
        }
        blocks_.append(block);
    }
    active_ = true;
    emit columnsChanged();
}

void ScheduleManager::Disable() {
    columns_.clear();
    blocks_.clear();
    active_ = false;
    emit columnsChanged();
}

}  // namespace ovra

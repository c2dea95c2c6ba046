#include "personal/tasks/ScheduleManager.h"

#include "personal/tasks/View_TaskManager.h"

namespace ovra {
namespace {

const std::array<QString, 7> kDaysStrings{"Niedziela"_pl, "Poniedziałek"_pl, "Wtorek"_pl, "Środa"_pl,
                                          "Czwartek"_pl,  "Piątek"_pl,       "Sobota"_pl};

}  // namespace

ScheduleManager::ScheduleManager(View_TaskManager& screen) : QObject(&screen), screen_(screen) {}

void ScheduleManager::Enable() {
    const QList<Task>& templates = screen_.Lists().templates;
    const auto days = WeekColumns(templates);
    const int today = WeekDayIndex(screen_.Now().date());
    columns_.clear();
    lines_.clear();
    for (std::size_t day = 0; day < days.size(); ++day) {
        QStringList entries;
        for (const int i : days.at(day)) {
            const QString entry = templates[i].name + " [" + templates[i].startTime.toString("HH:mm") + "]";
            if (lines_.size() <= entries.size()) {
                lines_.append(QStringList(static_cast<qsizetype>(days.size())));
            }
            auto line = lines_[entries.size()].toStringList();
            line[static_cast<qsizetype>(day)] = entry;
            lines_[entries.size()] = line;
            entries.append(entry);
        }
        columns_.append(QVariantMap{
            {"name", kDaysStrings.at(day)}, {"today", static_cast<int>(day) == today}, {"entries", entries}});
    }
    active_ = true;
    emit columnsChanged();
}

void ScheduleManager::Disable() {
    columns_.clear();
    lines_.clear();
    active_ = false;
    emit columnsChanged();
}

}  // namespace ovra

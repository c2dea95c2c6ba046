#include "settings/records/Task.h"

#include "framework/files/JsonRecords.h"
#include "platform/Log.h"
#include "platform/SourceText.h"
#include "settings/TextTranslationModule.h"
#include "settings/records/SymbolLookup.h"

namespace ovra {
namespace {

constexpr auto kTimeFormat = "HH:mm:ss";
constexpr qsizetype kShortNameLength = 3;

// Always with ":", whatever the device's language, so that a file outlives a change of it.
QTime ReadTime(const Json& record, std::string_view key) {
    const Json& value = Member(record, key);
    if (value.is_null()) {
        return {0, 0};
    }
    const QTime time = QTime::fromString(value.get<QString>(), kTimeFormat);
    if (!time.isValid()) {
        throw Json::type_error::create(302, "a time of day is required", &value);
    }
    return time;
}

QString DayName(std::size_t day) {
    static const std::array<QString, 7> names{"Niedziela"_pl, "Poniedziałek"_pl, "Wtorek"_pl, "Środa"_pl,
                                              "Czwartek"_pl,  "Piątek"_pl,       "Sobota"_pl};
    return TextTranslationModule::GetWord(names.at(day));
}

}  // namespace

// A key that is missing keeps the value of a new task.
Task::Task(const Json& record) : startTime(ReadTime(record, "startTime")), endTime(ReadTime(record, "endTime")) {
    ReadField(record, "name", name);
    ReadField(record, "isTimeRelated", isTimeRelated);
    ReadField(record, "currentDay", currentDay);
    ReadField(record, "registerID", registerID);

    for (const Json& stepRecord : Elements(Member(record, "pictograms"))) {
        TaskPictogram step{.pictogram = RequireInt(Member(stepRecord, "pictogram"))};
        ReadField(stepRecord, "isDone", step.isDone);
        if (IsSymbolGone(step.pictogram)) {
            Log::Info("No pictogram");
        } else {
            pictograms.append(step);
        }
    }

    if (const Json& planned = Member(record, "days"); planned.is_array()) {
        for (std::size_t day = 0; day < std::min(planned.size(), days.size()); ++day) {
            days.at(day) = planned[day].get<bool>();
        }
    }
}

Task Task::OneOffCopy() const {
    Task copy = *this;
    copy.ResetTask();
    copy.registerID = registerID;
    copy.currentDay = -1;
    copy.days = {};
    return copy;
}

bool Task::IsDone() const {
    return std::ranges::all_of(pictograms, &TaskPictogram::isDone);
}

bool Task::IsScheduled() const {
    return std::ranges::any_of(days, std::identity());
}

void Task::ResetTask() {
    registerID = -1;
    for (TaskPictogram& step : pictograms) {
        step.isDone = false;
    }
}

QString Task::GetSchedule(bool shortNames) const {
    QString schedule;
    for (std::size_t day = 0; day < days.size(); ++day) {
        if (days.at(day)) {
            const QString dayName = DayName(day);
            schedule += shortNames ? dayName.left(std::min(dayName.size() - 1, kShortNameLength)) + '.' : dayName;
            schedule += " | ";
        }
    }
    return schedule;
}

Json Task::GetJson() const {
    Json steps = Json::array();
    for (const TaskPictogram& step : pictograms) {
        if (!IsSymbolGone(step.pictogram)) {
            steps.push_back({{"isDone", step.isDone}, {"pictogram", step.pictogram}});
        }
    }
    return {{"name", name},
            {"startTime", startTime.toString(kTimeFormat)},
            {"endTime", endTime.toString(kTimeFormat)},
            {"isTimeRelated", isTimeRelated},
            {"currentDay", currentDay},
            {"registerID", registerID},
            {"days", days},
            {"pictograms", steps}};
}

}  // namespace ovra

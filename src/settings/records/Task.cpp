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

/// "HH:mm:ss" read by hand: Qt's parser of a format takes some microseconds a time, and the tasks screen reads two
/// times of every template each time it opens. Anything else is left to Qt's parser.
std::optional<QTime> ReadPlainTime(const std::string& text) {
    constexpr std::size_t kLength = 8;
    const auto digits = [&](std::size_t at) -> std::optional<int> {
        const auto isDigit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
        return isDigit(at) && isDigit(at + 1) ? std::optional((text[at] - '0') * 10 + (text[at + 1] - '0'))
                                              : std::nullopt;
    };
    if (text.size() != kLength || text[2] != ':' || text[5] != ':') {
        return std::nullopt;
    }
    const auto hours = digits(0);
    const auto minutes = digits(3);
    const auto seconds = digits(6);
    if (!hours || !minutes || !seconds) {
        return std::nullopt;
    }
    return QTime(*hours, *minutes, *seconds);
}

/// The same text as `toString("HH:mm:ss")`, which formats through the locale's machinery: every save writes two
/// times of every template, and a tick of a step saves them all.
std::string PlainTime(QTime time) {
    if (!time.isValid()) {
        return {};
    }
    constexpr int kBase = 10;
    std::string text = "00:00:00";
    const auto put = [&text](std::size_t at, int number) {
        text[at] = static_cast<char>('0' + number / kBase);
        text[at + 1] = static_cast<char>('0' + number % kBase);
    };
    put(0, time.hour());
    put(3, time.minute());
    put(6, time.second());
    return text;
}

// Always with ":", whatever the device's language, so that a file outlives a change of it.
QTime ReadTime(const Json& record, std::string_view key) {
    const Json& value = Member(record, key);
    if (value.is_null()) {
        return {0, 0};
    }
    const auto plain = value.is_string() ? ReadPlainTime(value.get_ref<const std::string&>()) : std::nullopt;
    const QTime time = plain ? *plain : QTime::fromString(value.get<QString>(), kTimeFormat);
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
            {"startTime", PlainTime(startTime)},
            {"endTime", PlainTime(endTime)},
            {"isTimeRelated", isTimeRelated},
            {"currentDay", currentDay},
            {"registerID", registerID},
            {"days", days},
            {"pictograms", steps}};
}

}  // namespace ovra

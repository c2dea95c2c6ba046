#include "settings/records/PictogramStatistic.h"

#include <algorithm>

#include "framework/files/JsonRecords.h"

namespace ovra {
namespace {

[[noreturn]] void Refuse(const char* why, const Json& value) {
    throw Json::other_error::create(501, why, &value);
}

}  // namespace

Json PictogramStatistic::GetJson() const {
    return {{"time", time.toMSecsSinceEpoch()}, {"source", source}};
}

PictogramStatistic PictogramStatistic::FromJson(const Json& record) {
    PictogramStatistic use;
    const Json& time = Member(record, "time");
    if (!time.is_number_integer()) {
        Refuse("a use needs its time", record);
    }
    use.time = QDateTime::fromMSecsSinceEpoch(time.get<qint64>());
    use.source = RequireInt(Member(record, "source"));
    return use;
}

Json UsageJson(const SymbolUsage& usage) {
    Json content;
    for (const auto& [id, uses] : usage) {
        if (!uses.isEmpty()) {
            content.push_back({{"ID", id}, {"Array", GetJSON(uses)}});
        }
    }
    return content;
}

SymbolUsage UsageFromJson(const Json& content) {
    SymbolUsage usage;
    for (const Json& entry : Elements(content)) {
        QList<PictogramStatistic>& uses = usage[RequireInt(Member(entry, "ID"))];
        for (const Json& record : Elements(Member(entry, "Array"))) {
            uses.append(PictogramStatistic::FromJson(record));
        }
    }
    return usage;
}

void ForgetUsesBefore(SymbolUsage& usage, const QDateTime& oldest) {
    for (const int id : usage.Keys()) {
        usage[id].removeIf([&oldest](const PictogramStatistic& use) { return use.time < oldest; });
    }
    usage.RemoveIf([](const auto& entry) { return entry.second.isEmpty(); });
}

void KeepNewestUses(SymbolUsage& usage, qsizetype limit) {
    QList<qint64> times;
    for (const auto& [id, uses] : usage) {
        for (const PictogramStatistic& use : uses) {
            times.append(use.time.toMSecsSinceEpoch());
        }
    }
    if (times.size() <= limit) {
        return;
    }
    // Uses at the boundary's very millisecond all stay, so a few more than the limit may be kept.
    const auto boundary = times.end() - limit;
    std::nth_element(times.begin(), boundary, times.end());
    ForgetUsesBefore(usage, QDateTime::fromMSecsSinceEpoch(*boundary));
}

int MostUsed(const SymbolUsage& usage) {
    int best = 0;
    qsizetype most = 0;
    for (const auto& [id, uses] : usage) {
        if (uses.size() > most) {
            best = id;
            most = uses.size();
        }
    }
    return best;
}

}  // namespace ovra

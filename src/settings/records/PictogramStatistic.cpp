#include "settings/records/PictogramStatistic.h"

#include "framework/files/JsonRecords.h"

namespace ovra {
namespace {

[[noreturn]] void Refuse(const char* why, const Json& value) {
    throw Json::other_error::create(501, why, &value);
}

}  // namespace

Json PictogramStatistic::GetJson() const {
    return {{"time", time.toUTC().toString(Qt::ISODateWithMs)}, {"source", source}};
}

PictogramStatistic PictogramStatistic::FromJson(const Json& record) {
    PictogramStatistic use;
    QString time;
    ReadField(record, "time", time);
    use.time = QDateTime::fromString(time, Qt::ISODateWithMs).toLocalTime();
    if (!use.time.isValid()) {
        Refuse("a use needs its time", record);
    }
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

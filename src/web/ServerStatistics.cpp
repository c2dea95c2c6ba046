/*
 * Collects events in memory and posts them in cycles. Enqueue starts a cycle through SyncedSend
 * when enough events wait; five seconds later SendStatistics posts the whole queue, and EndCycle
 * saves what is left and starts the next cycle if needed. `cycleRunning_` keeps two cycles from
 * overlapping, and `beingSent_` marks the front part of the queue that the open request carries.
 * SendInstantStatistics shares only the posting and leaves queue and file alone.
 */
#include "web/ServerStatistics.h"

#include <QDateTime>

#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "framework/net/ServerAnswer.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/CommonManager.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

constexpr Seconds kCycleTime{5};
constexpr int kSampleEvents = 10000;

QString StatisticsPath() {
    return Profile::DataPath("statistics.cfg");
}

}  // namespace

void ServerStatistics::OnAppStart() {
    if (!QFileInfo::exists(StatisticsPath())) {
        std::ignore = WriteAtomically(StatisticsPath(), QByteArray());
    }
    Load();
    SyncedSend();
}

void ServerStatistics::AddStatistic(const QString& action, Json message) {
    if (ServerStatistics* self = Instance()) {
        self->Enqueue(self->MakeEvent(action, std::move(message)));
    }
}

void ServerStatistics::SendInstantStatistics(const QString& action, Json message, VoidMethod method) {
    ServerStatistics* self = Instance();
    if (self == nullptr) {
        return;
    }
    // Wrapped in an array of one, so that a single event has the same form as a batch.
    const Json events = Json::array({self->MakeEvent(action, std::move(message)).GetJson()});
    self->Post(events, [method = std::move(method)](bool arrived) {
        if (arrived && method) {
            method();
        }
    });
}

Json ServerStatistics::GetJson() const {
    // An empty queue is written out as an empty array, the kind of value that Load accepts.
    return statisticsList_.isEmpty() ? Json::array() : GetJSON(statisticsList_);
}

void ServerStatistics::Test() {
    // With the default limit of 10000 an empty queue just holds them all; a single earlier event
    // would push it to 10001 and cost the oldest 1000.
    for (int i = 0; i < kSampleEvents; ++i) {
        Enqueue(MakeEvent("sample_one", "sample_one_message"));
    }
    Save();
}

StatisticsUnit ServerStatistics::MakeEvent(const QString& action, Json message) const {
    // User and time are fixed when the event is made, so a later sign-in or a late request does
    // not alter them.
    return {.user = source_.userID(),
            .action = action,
            .message = std::move(message),
            .time = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss")};
}

void ServerStatistics::Enqueue(StatisticsUnit event) {
    statisticsList_.append(std::move(event));
    if (statisticsList_.size() > maximumAmount) {
        const qsizetype dropped = maximumAmount / 10;
        statisticsList_.remove(0, dropped);
        // Dropped events may belong to the open request. With 9500 being sent and 1000 dropped,
        // 8500 of them are still in front, and only those may be removed on arrival; otherwise
        // newer, unsent events would go too.
        beingSent_ -= std::min(beingSent_, dropped);
    }
    SyncedSend();
}

void ServerStatistics::Load() {
    const auto records = ParseJson(IO::BytesFromFile(StatisticsPath()).value_or(QByteArray()));
    if (!records || !records->is_array()) {
        return;
    }
    QList<StatisticsUnit> stored;
    for (const Json& record : *records) {
        // A record that is not a full event is skipped, and the rest are still loaded.
        if (auto event = StatisticsUnit::FromJson(record)) {
            stored.append(std::move(*event));
        }
    }
    // Components that started earlier may have added events already.
    statisticsList_ = stored + statisticsList_;
}

void ServerStatistics::Save() const {
    IO::SaveJson(StatisticsPath(), GetJson());
}

// A cycle runs only while there is enough to send, so that an idle app is not woken.
void ServerStatistics::SyncedSend() {
    if (!cycleRunning_ && statisticsList_.size() >= minimalAmount) {
        cycleRunning_ = true;
        CommonManager::Schedule(
            this, [this] { SendStatistics(); }, kCycleTime);
    }
}

void ServerStatistics::SendStatistics() {
    if (developmentMode) {
        EndCycle();
        return;
    }
    // Events added during the request join the end of the queue, so this count still separates
    // them from the sent ones.
    beingSent_ = statisticsList_.size();
    Post(GetJson(), [this](bool arrived) {
        // After a failure nothing is removed, and the same events go out again with the next
        // cycle.
        statisticsList_.remove(0, arrived ? beingSent_ : 0);
        EndCycle();
    });
}

void ServerStatistics::EndCycle() {
    beingSent_ = 0;
    // Must be cleared before SyncedSend, which starts nothing while a cycle counts as running.
    cycleRunning_ = false;
    Save();
    SyncedSend();
}

void ServerStatistics::Post(const Json& events, BoolMethod callback) {
    const Form form{{"statistics", QString::fromUtf8(WriteJson(events))}};
    // A hotel's sign-in page answers every request too, so only the service's own envelope counts.
    ServerManager::SendForm(this, form, ServerManager::MethodUrl("Statistics"),
                            [callback = std::move(callback)](bool success, const QString& reply) {
                                callback(success && ServerAnswer::Parse(reply).has_value());
                            });
}

}  // namespace ovra

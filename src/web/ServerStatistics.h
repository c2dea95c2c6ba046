#pragma once

#include "framework/scene/Callbacks.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"
#include "web/ReportSource.h"
#include "web/StatisticsUnit.h"

namespace ovra {

/// The queue of usage events, sent to the web service in batches. What could not be sent is kept in a file.
class ServerStatistics : public SefuBehaviour, public Published<ServerStatistics> {
    Q_OBJECT

public:
    explicit ServerStatistics(ReportSource source) : source_(std::move(source)) {}

    void OnAppStart() override;

    /// `message` is a text or a structured value. Does nothing without a scene.
    static void AddStatistic(const QString& action, Json message);
    /// Sends one event past the queue. `method` runs when it has arrived; otherwise the event is dropped.
    static void SendInstantStatistics(const QString& action, Json message, VoidMethod method);

    /// The queue as one array.
    [[nodiscard]] Json GetJson() const;
    /// A development aid: fills the queue and its file with sample events.
    void Test();

    /// Batches are only written to the file.
    bool developmentMode = false;
    /// The fewest events that are worth a request.
    int minimalAmount = 10;
    /// Beyond this many, the oldest tenth is dropped.
    int maximumAmount = 10000;

private:
    [[nodiscard]] StatisticsUnit MakeEvent(const QString& action, Json message) const;
    void Enqueue(StatisticsUnit event);
    void Load();
    void Save() const;
    void SyncedSend();
    void SendStatistics();
    void EndCycle();
    void Post(const Json& events, BoolMethod callback);

    ReportSource source_;
    QList<StatisticsUnit> statisticsList_;
    /// How many of the oldest events the request under way carries.
    qsizetype beingSent_ = 0;
    bool cycleRunning_ = false;
};

}  // namespace ovra

#pragma once

#include <functional>
#include <ostream>

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include "platform/FrameLoop.h"
#include "platform/Log.h"

// Small things that tests of every layer use.

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace ovra::test {

/// Creates the folder too.
void WriteFile(const QString& path, const QByteArray& bytes);
[[nodiscard]] QByteArray ReadFile(const QString& path);

/// Handles the waiting events and deferred deletions.
void HandleEvents();
/// Runs that many frames of the hand-stepped loop.
void StepFrames(int count = 1);
void StepFor(Seconds time);
/// Runs frames until `done`, for what happens on other threads or sockets. The loop's clock moves no faster than the
/// wall clock meanwhile, so that nothing times out because the machine is slow.
[[nodiscard]] bool StepUntil(const std::function<bool()>& done, Seconds limit = Seconds{30});

/// Collects the log. An error or exception that the test has not taken fails it, as it would end the app.
class LogWatcher : public QObject {
public:
    LogWatcher();
    ~LogWatcher() override;

    /// The messages of that type since the last call.
    QStringList Take(LogType type);
    [[nodiscard]] bool Contains(LogType type, const QString& part) const;

private:
    QList<LogEntry> entries_;
};

}  // namespace ovra::test

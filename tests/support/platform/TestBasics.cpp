/*
 * Lets tests print Qt texts, handle files, drive the frame loop by hand and check the log.
 * Stepping alternates events with frames, so that what a frame posts is handled before the next
 * one. `StepFrames` takes no account of real time, while `StepUntil` waits for it.
 */
#include "support/platform/TestBasics.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>

#include <gmock/gmock.h>

// GoogleTest finds these overloads through the namespace of the argument's type, so they must stay
// in the global one, where the Qt types are.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

namespace ovra::test {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A missing file and an empty one look the same to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void HandleEvents() {
    QCoreApplication::processEvents();
    // `processEvents` alone leaves objects given to `deleteLater` waiting, so their deletion is
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        HandleEvents();
        FrameLoop::Instance()->Step();
    }
    HandleEvents();
}

void StepFor(Seconds time) {
    StepFrames(qRound(time / FrameLoop::kFrameTime));
}

bool StepUntil(const std::function<bool()>& done, Seconds limit) {
    constexpr std::chrono::milliseconds kTick{2};
    const QDeadlineTimer deadline(std::chrono::duration_cast<std::chrono::milliseconds>(limit));
    // The condition is checked before the deadline: one that already holds returns true without a
    // step, even with a limit of zero.
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Other threads and sockets get 2 ms of real time to deliver their events, then the frame
        // loop advances by the same 2 ms.
        QEventLoop loop;
        QTimer::singleShot(kTick, &loop, &QEventLoop::quit);
        loop.exec();
        FrameLoop::Instance()->Step(kTick);
        HandleEvents();
    }
    return true;
}

LogWatcher::LogWatcher() {
    // With `this` as context, an entry logged on another thread is queued to this object's thread,
    // so it shows up only once events are handled there.
    connect(Log::Hook(), &Log::logged, this, [this](const LogEntry& entry) { entries_.append(entry); });
}

LogWatcher::~LogWatcher() {
    EXPECT_THAT(Take(LogType::Error) + Take(LogType::Exception), testing::IsEmpty());
}

QStringList LogWatcher::Take(LogType type) {
    QStringList messages;
    for (const LogEntry& entry : std::as_const(entries_)) {
        if (entry.type == type) {
            messages.append(entry.message);
        }
    }
    // Entries of other types stay, for a later call or for the check in the destructor.
    entries_.removeIf([type](const LogEntry& entry) { return entry.type == type; });
    return messages;
}

bool LogWatcher::Contains(LogType type, const QString& part) const {
    return std::ranges::any_of(
        entries_, [&](const LogEntry& entry) { return entry.type == type && entry.message.contains(part); });
}

}  // namespace ovra::test

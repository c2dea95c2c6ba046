/*
 * Sends what is logged down one path: to the error stream and then to the listeners of a single
 * hook object. Qt's own messages join that path once the handler is installed.
 */
#include "platform/Log.h"

#include <array>
#include <cstdio>

namespace ovra {
namespace {

void Write(LogType type, const QString& message) {
    // Read at the first write and then kept. Without the variable an info entry is not printed,
    // but listeners still get it.
    static const bool verbose = qEnvironmentVariableIsSet("OVRA_VERBOSE");
    // The order must match `LogType`, whose value is the index.
    static constexpr std::array kLabels{"info", "warning", "error", "exception"};
    if (verbose || type != LogType::Info) {
        std::fprintf(stderr, "%s: %s\n", kLabels.at(static_cast<std::size_t>(type)), qUtf8Printable(message));
    }
    emit Log::Hook()->logged({type, message});
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    // A listener may itself make Qt complain.
    thread_local bool handling = false;
    // Marks this thread as busy and drops a message raised meanwhile, which would otherwise
    // recurse without end. Other threads have their own flag and lose nothing.
    if (std::exchange(handling, true)) {
        return;
    }
    Write(type == QtDebugMsg || type == QtInfoMsg ? LogType::Info : LogType::Warning, message);
    handling = false;
}

}  // namespace

void Log::Info(const QString& message) {
    Write(LogType::Info, message);
}

void Log::Warning(const QString& message) {
    Write(LogType::Warning, message);
}

void Log::Error(const QString& message) {
    Write(LogType::Error, message);
}

void Log::Exception(const QString& message) {
    Write(LogType::Exception, message);
}

Log* Log::Hook() {
    // Never destroyed: Qt may still write while the process winds down.
    static Log* const hook = new Log;
    return hook;
}

void Log::CaptureQtMessages() {
    qInstallMessageHandler(HandleQtMessage);
}

}  // namespace ovra

/*
 * Listens to the log, turns one error into a JSON report, posts it and closes the app. CaptureLog
 * builds the report at once but leaves the sending to a scheduled call; HandleReply then stores
 * the report if it did not arrive, and shows the dialog. Until that reply the report lives in
 * `report_`, from where the destructor can still save it. Stored reports lie as files in the
 * "Errors" folder, and CkeckLogsToSend posts them together in one request.
 */
#include "web/ErrorReporting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>

#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/CommonManager.h"
#include "framework/scene/Notices.h"
#include "framework/text/TextFormat.h"
#include "platform/AtomicFile.h"
#include "platform/CallStack.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "settings/TextTranslationModule.h"

namespace ovra {
namespace {

constexpr auto kMethod = "AddErrorInfo";
constexpr auto kField = "forms[]";
/// Whatever answered in the service's place, its text must leave room for the dialog's button.
constexpr qsizetype kLongestErrorCode = 100;

void TellUserAndQuit(const std::optional<QString>& errorCode) {
    // Without the notices there is no dialog whose button could end the app, so it is turned off
    // right away.
    if (Notices::Instance() == nullptr) {
        CommonManager::TurnOff();
        return;
    }
    QString message = TextTranslationModule::GetWord("Aplikacja zostanie zamknięta."_pl);
    // Only a report that arrived brings a code, which is the service's reply; for a stored one the
    // dialog has just the first sentence.
    if (errorCode) {
        message +=
            '\n' + Fill(TextTranslationModule::GetWord("[kod błędu: {0}]"_pl), {Cut(*errorCode, kLongestErrorCode)});
    }
    Notices::Instance()->Inform("Wystąpił błąd!"_pl, message, &CommonManager::TurnOff, InfoType::Error);
}

}  // namespace

ErrorReporting::ErrorReporting(ReportSource source) : source_(std::move(source)), path_(Profile::DataPath("Errors")) {
    QDir().mkpath(path_);
    connect(Log::Hook(), &Log::logged, this, &ErrorReporting::CaptureLog);
}

ErrorReporting::~ErrorReporting() {
    // A filled `report_` means that no reply has been handled yet. HandleReply empties it, so a
    // report that was sent or stored is not written again here.
    if (!report_.isEmpty()) {
        std::ignore = WriteAtomically(NewReportPath(), report_);
    }
}

void ErrorReporting::CkeckLogsToSend() {
    // A second call during a request would post the same files again, as they are deleted only
    // after the reply.
    if (sendingStored_) {
        return;
    }
    Form form;
    QStringList files;
    for (const QFileInfo& file : QDir(path_).entryInfoList(QDir::Files, QDir::Name)) {
        // A file that cannot be read joins neither the form nor `files`, so it is not deleted with
        // the others.
        if (const auto report = IO::ReadFromFile(file.filePath())) {
            Log::Info(*report);
            form.append({kField, *report});
            files.append(file.filePath());
        }
    }
    if (files.isEmpty()) {
        return;
    }
    sendingStored_ = true;
    // The callback holds its own list of what was posted, so a report stored in the meantime
    // survives the removal. After a failure the files all stay, and a later call can send them
    // again.
    ServerManager::SendForm(this, form, ServerManager::MethodUrl(kMethod),
                            [this, files](bool success, const QString& reply) {
                                sendingStored_ = false;
                                if (success) {
                                    IO::Remove(files);
                                }
                                Log::Info("RESP: " + reply);
                            });
}

QString ErrorReporting::ClearString(QString text) {
    // Line breaks are removed without a space in their place: "a", a break and "b" become "ab".
    // The last two are Unicode's line and paragraph separators.
    for (const QChar lineBreak : {u'\r', u'\n', u'\u2028', u'\u2029'}) {
        text.remove(lineBreak);
    }
    return text.replace(u'\\', u'/');
}

void ErrorReporting::CaptureLog(const LogEntry& entry) {
    // The order matters: for a warning or an info the left side is already true, so `captured_`
    // stays untouched. The first error sets it and passes; later ones find it set and are ignored,
    // including errors logged while the report is being built or sent.
    if ((entry.type != LogType::Error && entry.type != LogType::Exception) || std::exchange(captured_, true)) {
        return;
    }
    // Time and call stack are taken now, since those of the scheduled call would say nothing about
    // the error.
    report_ = BuildReport(entry);
    // The error may have come before the web client was built, or from inside it.
    CommonManager::Schedule(this, [this] { SendReport(); });
}

QByteArray ErrorReporting::BuildReport(const LogEntry& entry) const {
    const QDateTime now = QDateTime::currentDateTime();
    return WriteJson({{"Application", QCoreApplication::applicationName()},
                      {"Date", QLocale().toString(now.date(), QLocale::ShortFormat) + now.toString(" HH:mm:ss")},
                      {"Type", entry.type == LogType::Error ? "Error" : "Exception"},
                      {"TimeSince", FormatSeconds(FrameLoop::Instance()->Now(Clock::Real))},
                      {"Condition", ClearString(entry.message)},
                      {"Stacktrace", ClearString(CurrentCallStack())},
                      {"DeviceInfo", source_.DescribeDevice(source_.userID())}});
}

void ErrorReporting::SendReport() {
    // With no web client the report takes the path of a failed request, and so ends in a file.
    if (ServerManager::Instance() == nullptr) {
        HandleReply(false, {});
        return;
    }
    ServerManager::SendForm(this, {{kField, QString::fromUtf8(report_)}}, ServerManager::MethodUrl(kMethod),
                            [this](bool success, const QString& reply) { HandleReply(success, reply); });
}

void ErrorReporting::HandleReply(bool success, const QString& reply) {
    // Taken out before anything else, so that the destructor finds nothing left to store when the
    // app is turned off.
    const QByteArray report = std::exchange(report_, {});
    if (success) {
        Log::Info(reply);
    } else {
        IO::SaveToFile(NewReportPath(), report);
    }
    TellUserAndQuit(success ? std::optional(reply) : std::nullopt);
}

QString ErrorReporting::NewReportPath() const {
    return JoinPath(path_, "Error_Log_" + QDateTime::currentDateTime().toString("dd-MM-yyyy_HH-mm-ss"));
}

}  // namespace ovra

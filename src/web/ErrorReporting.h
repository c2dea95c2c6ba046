#pragma once

#include <QObject>

#include "platform/Log.h"
#include "platform/Published.h"
#include "web/ReportSource.h"

namespace ovra {

/// Turns the first error of a run into a report for the web service, and then ends the app with a dialog. A report
/// that cannot be sent is stored for later. It is the scene's first component and needs no other, so that it also
/// hears of a scene that could not be built.
class ErrorReporting : public QObject, public Published<ErrorReporting> {
    Q_OBJECT

public:
    explicit ErrorReporting(ReportSource source);
    /// Stores a report that is still on its way.
    ~ErrorReporting() override;

    /// Sends the stored reports, and deletes them once they have arrived.
    void CkeckLogsToSend();

    /// The text as one line, with "/" for every backslash.
    [[nodiscard]] static QString ClearString(QString text);

private:
    void CaptureLog(const LogEntry& entry);
    [[nodiscard]] QByteArray BuildReport(const LogEntry& entry) const;
    void SendReport();
    void HandleReply(bool success, const QString& reply);
    [[nodiscard]] QString NewReportPath() const;

    ReportSource source_;
    QString path_;
    bool captured_ = false;
    /// This run's report, until it has been sent or stored.
    QByteArray report_;
    bool sendingStored_ = false;
};

}  // namespace ovra

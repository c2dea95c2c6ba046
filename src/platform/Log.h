#pragma once

#include <QObject>
#include <QString>

namespace ovra {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    QString message;
};

/// The app's log. Any thread may write; listeners hear every entry through `Hook()`.
/// Levels matter: the first error or exception of a run ends the app with a report.
class Log : public QObject {
    Q_OBJECT

public:
    static void Info(const QString& message);
    static void Warning(const QString& message);
    static void Error(const QString& message);
    static void Exception(const QString& message);

    [[nodiscard]] static Log* Hook();

    /// Routes the messages of Qt and QML into this log, none of them above a warning.
    static void CaptureQtMessages();

signals:
    void logged(const ovra::LogEntry& entry);

private:
    Log() = default;
};

}  // namespace ovra

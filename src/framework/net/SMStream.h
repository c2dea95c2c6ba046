#pragma once

#include <QFile>
#include <QTcpSocket>

#include "framework/scene/Callbacks.h"

namespace ovra {

/// Downloads one file over a plain socket straight to disk. Like all plain http, it is for this machine only.
class SMStream : public QObject {
    Q_OBJECT

public:
    /// Gets the saved file's path, or none.
    using Callback = std::function<void(bool success, const QString& path)>;

    /// `host` may end in ":port"; the port is 80 otherwise.
    SMStream(const QString& host, const QString& uri, const QString& savePath, Callback callback, FloatMethod progress);
    ~SMStream() override;

    void Cancel(bool doCallback);

signals:
    void ended();

private:
    void Receive();
    bool ReadHeaders();
    void End(const QString& error);

    QString savePath_;
    Callback callback_;
    FloatMethod progress_;
    QTcpSocket socket_;
    QFile file_;
    QByteArray headers_;
    qint64 length_ = 0;
    bool over_ = false;
};

}  // namespace ovra

#pragma once

#include <QHash>
#include <QTcpServer>

#include "platform/HttpClient.h"

namespace ovra::test {

/// A real HTTP server on loopback, which can also misbehave. It runs on the test's own event loop.
class ScriptedServer {
public:
    struct Reply {
        QByteArray body;
        int status = 200;
        /// Never answers.
        bool stall = false;
        /// Closes in the middle of the body.
        bool cutOff = false;
    };

    struct Request {
        QString target;
        /// Of a URL-encoded body.
        Form form;
        QString contentType;
        QByteArray body;
    };

    ScriptedServer();

    [[nodiscard]] QString Host() const { return "127.0.0.1:" + QString::number(port_); }
    [[nodiscard]] QString Url(const QString& target = {}) const { return "http://" + Host() + target; }
    [[nodiscard]] QList<Request> RequestsTo(const QString& targetPart) const;
    /// From now on connections are refused.
    void Close() { server_.close(); }

    /// By path and query. Any other target gets `otherwise`.
    QHash<QString, Reply> replies;
    Reply otherwise{.status = 404};
    QList<Request> requests;

private:
    void Serve(QTcpSocket& socket);

    QTcpServer server_;
    quint16 port_ = 0;
};

}  // namespace ovra::test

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
        /// Sends its head at once and its body only as far as `Trickle` lets it.
        bool trickle = false;
        /// Says nothing of its length, and ends its body by closing.
        bool unsized = false;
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
    /// Reads at most `readPace` bytes of every connection, the whole of each when it is 0.
    void Drain();
    /// Sends the bodies of the trickling replies up to their `end`-th byte, and closes those that are whole.
    void Trickle(qsizetype end);

    /// By path and query. Any other target gets `otherwise`.
    QHash<QString, Reply> replies;
    Reply otherwise{.status = 404};
    QList<Request> requests;
    /// When above 0, a connection is read only by `Drain`, so that what is sent moves as slowly as the test wants.
    qint64 readPace = 0;

private:
    void Take(QTcpSocket& socket);
    void Serve(QTcpSocket& socket);

    /// What each open connection has sent so far.
    QHash<QTcpSocket*, QByteArray> arrived_;
    /// The bodies of the trickling replies, whole, and how much of each has been sent.
    QHash<QTcpSocket*, std::pair<QByteArray, qsizetype>> trickling_;
    /// After what its connections use, as it ends them when it goes.
    QTcpServer server_;
    quint16 port_ = 0;
};

}  // namespace ovra::test

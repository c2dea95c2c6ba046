#pragma once

#include <functional>
#include <memory>

#include <QThreadPool>

#include "service/HttpMessage.h"

class QThread;

namespace ovra::service {

class Listener;

/// A small HTTP/1.1 server on 127.0.0.1. A thread of its own reads and writes every connection, and a few workers
/// answer the requests that have arrived whole, so that neither a slow client nor a slow answer holds up the others.
/// Each answer closes its connection.
class HttpServer {
public:
    /// Runs on a worker. An exception answers 500.
    using Handler = std::function<Reply(const Request&)>;

    static constexpr int kWorkers = 4;
    /// Twice a web client's six. Any more wait to be accepted until one of these has closed.
    static constexpr int kMostConnections = 16;

    /// Throws `std::runtime_error` when the port cannot be had; 0 takes a free one. Once it returns, connections are
    /// heard.
    HttpServer(quint16 port, qsizetype largestBody, Handler handler);
    /// Drops every connection and waits for the answers under way.
    ~HttpServer();

    [[nodiscard]] quint16 Port() const { return port_; }

private:
    Q_DISABLE_COPY_MOVE(HttpServer)

    void Stop();

    Handler handler_;
    QThreadPool workers_;
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<Listener> listener_;
    quint16 port_ = 0;
};

}  // namespace ovra::service

#include "service/HttpServer.h"

#include <algorithm>
#include <deque>

#include <QHash>
#include <QSet>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include "service/HttpConnection.h"

namespace ovra::service {
namespace {

constexpr int kFailed = 500;
/// Connections that the system holds before they are accepted. Past it, it drops new ones, the app's among them, for
/// a second or more; so it leaves room for a burst from one process, which is taken in and made way for at once.
constexpr int kListenBacklog = 1024;

/// Hands over each accepted socket as it is. Qt's own queue of sockets would read from them while they wait, with no
/// bound.
class Acceptor : public QTcpServer {
public:
    explicit Acceptor(std::function<void(qintptr)> accepted) : accepted_(std::move(accepted)) {}

protected:
    void incomingConnection(qintptr socket) override { accepted_(socket); }

private:
    std::function<void(qintptr)> accepted_;
};

}  // namespace

/// Lives on the server's thread: accepts connections within the bound, and carries their requests to the workers and
/// the answers back.
class Listener : public QObject {
public:
    Listener(qsizetype largestBody, QThreadPool& workers, const HttpServer::Handler& handler)
        : largestBody_(largestBody), workers_(workers), handler_(handler) {}

    [[nodiscard]] bool Listen(quint16 port);
    [[nodiscard]] quint16 Port() const { return server_->serverPort(); }
    /// Drops every connection. Answers that come later find none.
    void Close();

private:
    /// Opens connections for the sockets that wait, within the bound.
    void Accept();
    /// Drops the connection that has gone longest without a whole head, but for one still in its grace. False when
    /// there is none; `Accept` then runs again once the first grace is over.
    bool MakeRoom();
    void Dispatch(quint64 id, const Request& request);
    void Deliver(quint64 id, const QByteArray& reply);
    void Drop(quint64 id);

    qsizetype largestBody_;
    QThreadPool& workers_;
    const HttpServer::Handler& handler_;
    std::unique_ptr<Acceptor> server_;
    /// Accepted, and not yet read from: what they send stays with the system.
    std::deque<qintptr> waiting_;
    /// The socket that found room as it came, if it is still waiting to be taken in.
    qintptr withRoom_ = -1;
    QHash<quint64, HttpConnection*> connections_;
    /// Taken in as they came: they have had no time to send a head yet, and have `HttpConnection::kHeadGrace` before
    /// they can be dropped for one that waits. One that waited for its room has had its wait.
    QSet<quint64> graced_;
    quint64 lastId_ = 0;
    /// A connection dropped to make room calls `Accept` again from within it.
    bool accepting_ = false;
    bool awaitingGrace_ = false;
};

bool Listener::Listen(quint16 port) {
    server_ = std::make_unique<Acceptor>([this](qintptr socket) {
        if (waiting_.empty() && connections_.size() < HttpServer::kMostConnections) {
            withRoom_ = socket;
        }
        waiting_.push_back(socket);
        Accept();
    });
    server_->setListenBacklogSize(kListenBacklog);
    return server_->listen(QHostAddress::LocalHost, port);
}

void Listener::Close() {
    server_.reset();
    for (const qintptr socket : std::exchange(waiting_, {})) {
        ::close(static_cast<int>(socket));
    }
    graced_.clear();
    for (HttpConnection* connection : std::exchange(connections_, {})) {
        delete connection;
    }
}

void Listener::Accept() {
    if (std::exchange(accepting_, true)) {
        return;
    }
    // A client that holds its room without a head gives it up to one that waits, so that idle or trickling
    // connections cannot shut the others out.
    while (server_ && !waiting_.empty() && (connections_.size() < HttpServer::kMostConnections || MakeRoom())) {
        const bool graced = std::exchange(withRoom_, -1) == waiting_.front();
        auto socket = std::make_unique<QTcpSocket>();
        if (!socket->setSocketDescriptor(waiting_.front())) {
            ::close(static_cast<int>(waiting_.front()));
            waiting_.pop_front();
            continue;
        }
        waiting_.pop_front();
        const quint64 id = ++lastId_;
        auto* connection = new HttpConnection(socket.release(), largestBody_,
                                              {.request = [this, id](const Request& request) { Dispatch(id, request); },
                                               .closed = [this, id] { Drop(id); }});
        connection->setParent(this);
        connections_.insert(id, connection);
        if (graced) {
            graced_.insert(id);
        }
        connection->ReadArrived();
    }
    accepting_ = false;
    // No more are taken from the system while some wait, so that those that wait stay few.
    if (server_ && waiting_.empty()) {
        server_->resumeAccepting();
    } else if (server_) {
        server_->pauseAccepting();
    }
}

bool Listener::MakeRoom() {
    // Ids grow with every connection, and every head has the same time from the start.
    std::optional<quint64> oldest;
    std::optional<std::chrono::milliseconds> graceLeft;
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
        const HttpConnection& connection = *it.value();
        if (!connection.IsReadingHead()) {
            continue;
        }
        if (const auto left = HttpConnection::kHeadGrace - connection.Age();
            graced_.contains(it.key()) && left.count() > 0) {
            graceLeft = std::min(graceLeft.value_or(left), left);
        } else if (!oldest || it.key() < *oldest) {
            oldest = it.key();
        }
    }
    if (oldest) {
        connections_.value(*oldest)->Close();
        return true;
    }
    if (graceLeft && !std::exchange(awaitingGrace_, true)) {
        QTimer::singleShot(*graceLeft, this, [this] {
            awaitingGrace_ = false;
            Accept();
        });
    }
    return false;
}

void Listener::Dispatch(quint64 id, const Request& request) {
    workers_.start([this, id, request] {
        QByteArray reply;
        try {
            reply = FormatReply(handler_(request), request.method != "HEAD");
        } catch (...) {
            reply = FormatReply({.status = kFailed});
        }
        QMetaObject::invokeMethod(
            this, [this, id, reply] { Deliver(id, reply); }, Qt::QueuedConnection);
    });
}

void Listener::Deliver(quint64 id, const QByteArray& reply) {
    if (HttpConnection* connection = connections_.value(id)) {
        connection->Send(reply);
    }
}

void Listener::Drop(quint64 id) {
    if (HttpConnection* connection = connections_.take(id)) {
        connection->deleteLater();
    }
    graced_.remove(id);
    Accept();
}

HttpServer::HttpServer(quint16 port, qsizetype largestBody, Handler handler)
    : handler_(std::move(handler)),
      thread_(std::make_unique<QThread>()),
      listener_(std::make_unique<Listener>(largestBody, workers_, handler_)) {
    workers_.setMaxThreadCount(kWorkers);
    thread_->setObjectName("web service");
    listener_->moveToThread(thread_.get());
    thread_->start();
    bool listening = false;
    QMetaObject::invokeMethod(
        listener_.get(),
        [&] {
            listening = listener_->Listen(port);
            port_ = listener_->Port();
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        Stop();
        throw std::runtime_error("The service cannot listen on its port");
    }
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Stop() {
    QMetaObject::invokeMethod(
        listener_.get(), [this] { listener_->Close(); }, Qt::BlockingQueuedConnection);
    workers_.clear();
    workers_.waitForDone();
    thread_->quit();
    thread_->wait();
}

}  // namespace ovra::service

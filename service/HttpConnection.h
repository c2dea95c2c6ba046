#pragma once

#include <functional>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include "service/HttpMessage.h"

namespace ovra::service {

/// One client's connection on the server's thread: it reads one request within bounds, hands it over, writes the
/// answer and closes. Whatever the client does, it ends by calling `closed`. Qt's socket closes at the end of the
/// client's input, so a client that shuts its sending side before the answer has come gets none; HTTP clients, the
/// app's among them, keep it open until they have read the answer.
class HttpConnection : public QObject {
public:
    struct Hooks {
        /// The request has arrived whole, or has been turned down but still needs an answer. `Send` answers it.
        std::function<void(Request)> request;
        std::function<void()> closed;
    };

    /// The request line and the header fields together.
    static constexpr qsizetype kLargestHead = 8 * 1024;
    /// From the connection's start. A client on this machine sends its head at once, so one that trickles it is
    /// dropped before it can hold its room for long.
    static constexpr std::chrono::milliseconds kHeadTime{2000};
    /// How long a connection that found room as it came may go without a whole head before it is dropped to make room
    /// for one that waits: its client may not have had its turn on the processor to send the head yet.
    static constexpr std::chrono::milliseconds kHeadGrace = kHeadTime / 4;
    /// A body gets this long, and a second more for each of these bytes that it declares.
    static constexpr std::chrono::milliseconds kBodyTime{2000};
    static constexpr qint64 kSlowestBody = 1024 * 1024;
    /// A client that sends or takes nothing for this long is dropped.
    static constexpr std::chrono::milliseconds kPatience{5000};

    /// Takes the socket over.
    HttpConnection(QTcpSocket* socket, qsizetype largestBody, Hooks hooks);
    ~HttpConnection() override;

    /// Writes the reply, then closes.
    void Send(const QByteArray& reply);
    /// Reads what the system already holds for it. Until then a connection just accepted would look idle, and could
    /// be the one dropped to make room.
    void ReadArrived();
    [[nodiscard]] bool IsReadingHead() const { return stage_ == Stage::Head && !closed_; }
    /// Since the connection was made.
    [[nodiscard]] std::chrono::milliseconds Age() const { return std::chrono::milliseconds(opened_.elapsed()); }
    /// Drops the client at once; `closed` is called.
    void Close();

private:
    enum class Stage { Head, Body, Answering, Lingering };

    void Read();
    void ReadHead();
    void ReadBody();
    void Hand();
    void Refuse(int status);
    void Written();
    void Linger();
    /// Gives the client a little longer while it is still sending.
    void Wait();

    QTcpSocket* socket_;
    qsizetype largestBody_;
    Hooks hooks_;
    QTimer timer_;
    QDeadlineTimer requestDeadline_;
    QElapsedTimer opened_;
    Stage stage_ = Stage::Head;
    QByteArray head_;
    Request request_;
    qint64 bodyLeft_ = 0;
    bool sent_ = false;
    bool closed_ = false;
};

}  // namespace ovra::service

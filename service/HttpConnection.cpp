#include "service/HttpConnection.h"

#include <sys/socket.h>

namespace ovra::service {
namespace {

constexpr int kBadRequest = 400;
constexpr int kLengthRequired = 411;
constexpr int kUriTooLong = 414;
constexpr int kHeadTooLarge = 431;

/// What the socket holds for this side at most; beyond it, the client waits.
constexpr qint64 kReadBuffer = 64 * 1024;
/// After the answer the client gets this long to close, while whatever it still sends is read and dropped: closing on
/// unread input would reset the connection and could take the answer with it.
constexpr std::chrono::seconds kLingering{2};
/// A client reads the answer only once it has sent its request, so a body that is too large is read and dropped before
/// the refusal, up to this length.
constexpr qint64 kMostSkipped = 64 * 1024 * 1024;

std::chrono::milliseconds BodyTime(qint64 length) {
    return HttpConnection::kBodyTime + std::chrono::milliseconds(length * 1000 / HttpConnection::kSlowestBody);
}

/// Lines end in CR LF. A head with a bare LF would never end, so it is turned down at once.
bool HasBareLineFeed(QByteArrayView bytes, qsizetype from) {
    for (qsizetype i = bytes.indexOf('\n', from); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        if (i == 0 || bytes[i - 1] != '\r') {
            return true;
        }
    }
    return false;
}

}  // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, qsizetype largestBody, Hooks hooks)
    : socket_(socket), largestBody_(largestBody), hooks_(std::move(hooks)), requestDeadline_(kHeadTime) {
    opened_.start();
    socket_->setParent(this);
    socket_->setReadBufferSize(kReadBuffer);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Close(); });
    connect(socket_, &QTcpSocket::readyRead, this, [this] { Read(); });
    connect(socket_, &QTcpSocket::bytesWritten, this, [this] { Written(); });
    connect(socket_, &QTcpSocket::disconnected, this, [this] { Close(); });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // Only a look at what has arrived, which found nothing yet.
        if (error != QAbstractSocket::SocketTimeoutError) {
            Close();
        }
    });
    Wait();
}

HttpConnection::~HttpConnection() {
    // The socket goes with its parent, and would otherwise report its end to a connection half destroyed.
    socket_->disconnect(this);
}

void HttpConnection::Send(const QByteArray& reply) {
    sent_ = true;
    socket_->write(reply);
    timer_.start(kPatience);
}

void HttpConnection::ReadArrived() {
    socket_->waitForReadyRead(0);
}

void HttpConnection::Read() {
    if (stage_ == Stage::Head || stage_ == Stage::Body) {
        Wait();
    }
    while (socket_->bytesAvailable() > 0 && !closed_) {
        switch (stage_) {
            case Stage::Head:
                ReadHead();
                break;
            case Stage::Body:
                ReadBody();
                break;
            // Whatever follows the request waits in the socket's bounded buffer until the answer is out.
            case Stage::Answering:
                return;
            case Stage::Lingering:
                socket_->skip(socket_->bytesAvailable());
                break;
        }
    }
}

void HttpConnection::ReadHead() {
    const qsizetype searched = std::max<qsizetype>(head_.size() - 3, 0);
    head_ += socket_->read(kLargestHead - head_.size());
    const qsizetype end = head_.indexOf("\r\n\r\n", searched);
    // Not into the body that came along.
    if (HasBareLineFeed(QByteArrayView(head_).first(end < 0 ? head_.size() : end + 4), searched)) {
        Refuse(kBadRequest);
        return;
    }
    if (end < 0) {
        if (head_.size() == kLargestHead) {
            Refuse(head_.contains("\r\n") ? kHeadTooLarge : kUriTooLong);
        }
        return;
    }
    Head head = ParseHead(QByteArrayView(head_).first(end));
    const QByteArray early = std::exchange(head_, {}).sliced(end + 4);
    request_ = std::move(head.request);
    if (head.refusal != 0) {
        Refuse(head.refusal);
        return;
    }
    if (!head.contentLength && request_.method == "POST") {
        Refuse(kLengthRequired);
        return;
    }
    bodyLeft_ = head.contentLength.value_or(0);
    request_.bodyTooLarge = bodyLeft_ > largestBody_;
    if (request_.bodyTooLarge && (bodyLeft_ > kMostSkipped || head.expectsContinue)) {
        // Not worth reading, or not yet sent: refused at once.
        bodyLeft_ = 0;
        Hand();
        return;
    }
    const QByteArrayView taken = QByteArrayView(early).first(std::min<qint64>(early.size(), bodyLeft_));
    if (!request_.bodyTooLarge) {
        request_.body = taken.toByteArray();
    }
    bodyLeft_ -= taken.size();
    stage_ = Stage::Body;
    requestDeadline_.setRemainingTime(BodyTime(bodyLeft_));
    Wait();
    if (bodyLeft_ == 0) {
        Hand();
    } else if (head.expectsContinue) {
        socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
}

void HttpConnection::ReadBody() {
    if (request_.bodyTooLarge) {
        bodyLeft_ -= std::max<qint64>(socket_->skip(bodyLeft_), 0);
    } else {
        const QByteArray bytes = socket_->read(bodyLeft_);
        request_.body += bytes;
        bodyLeft_ -= bytes.size();
    }
    if (bodyLeft_ == 0) {
        Hand();
    }
}

void HttpConnection::Hand() {
    stage_ = Stage::Answering;
    // The answer may take its time on the workers; the client is not to blame for that.
    timer_.stop();
    hooks_.request(std::exchange(request_, {}));
}

void HttpConnection::Refuse(int status) {
    stage_ = Stage::Answering;
    Send(FormatReply({.status = status}));
}

void HttpConnection::Written() {
    if (!sent_ || stage_ == Stage::Lingering) {
        return;
    }
    if (socket_->bytesToWrite() > 0) {
        timer_.start(kPatience);
        return;
    }
    Linger();
}

void HttpConnection::Linger() {
    stage_ = Stage::Lingering;
    ::shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
    timer_.start(kLingering);
    Read();
}

void HttpConnection::Close() {
    if (std::exchange(closed_, true)) {
        return;
    }
    timer_.stop();
    socket_->abort();
    hooks_.closed();
}

void HttpConnection::Wait() {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(requestDeadline_.remainingTimeAsDuration());
    timer_.start(std::min(kPatience, left));
}

}  // namespace ovra::service

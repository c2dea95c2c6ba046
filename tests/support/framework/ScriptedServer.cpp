/*
 * Collects what each connection sends until a whole HTTP request is there, records it and writes
 * the reply scripted for its target. Bytes come in on `readyRead`, or through `Drain` when
 * `readPace` is above 0, and both ways lead through `Take` to `Serve`. A trickling reply waits in
 * `trickling_` until `Trickle` has sent its last byte, and a stalled one leaves its connection
 * open.
 */
#include "support/framework/ScriptedServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace ovra::test {

ScriptedServer::ScriptedServer() {
    server_.listen(QHostAddress::LocalHost);
    // `listen` was given no port, so the system picks a free one, which is known only from here
    // on.
    port_ = server_.serverPort();
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            if (readPace > 0) {
                // The system's own buffer is kept small as well, so that each drain opens the connection's window
                // wide and the peer sends on at once.
                socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, readPace / 2);
            }
            // Qt takes a size of 0 as unlimited, which agrees with what 0 means for `readPace`.
            socket->setReadBufferSize(readPace);
            arrived_.insert(socket, {});
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (readPace == 0) {
                    Take(*socket);
                }
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                arrived_.remove(socket);
                trickling_.remove(socket);
            });
        }
    });
}

void ScriptedServer::Drain() {
    // `keys()` makes a copy, as serving a request can close a socket and so remove its entry from
    // the hash during the loop.
    for (QTcpSocket* socket : arrived_.keys()) {
        socket->setReadBufferSize(readPace);
        Take(*socket);
    }
}

void ScriptedServer::Trickle(qsizetype end) {
    // The finished sockets are closed after the loop, because `disconnected` removes their entries
    // from the hash being walked.
    QList<QTcpSocket*> whole;
    for (auto it = trickling_.begin(); it != trickling_.end(); ++it) {
        auto& [body, sent] = it.value();
        // With 4 bytes of a long body sent, an `end` of 10 writes bytes 4 to 9, while an `end` of
        // 3 writes nothing and leaves `sent` at 4.
        it.key()->write(body.mid(sent, std::max<qsizetype>(0, end - sent)));
        sent = std::max(sent, std::min(end, body.size()));
        if (sent == body.size()) {
            whole.append(it.key());
        }
    }
    for (QTcpSocket* socket : whole) {
        trickling_.remove(socket);
        socket->disconnectFromHost();
    }
}

void ScriptedServer::Take(QTcpSocket& socket) {
    if (arrived_.contains(&socket)) {
        // Never more than the read buffer holds; and reading it all lets the socket read on.
        arrived_[&socket] += socket.readAll();
        Serve(socket);
    }
}

QList<ScriptedServer::Request> ScriptedServer::RequestsTo(const QString& targetPart) const {
    QList<Request> found = requests;
    found.removeIf([&](const Request& request) { return !request.target.contains(targetPart); });
    return found;
}

void ScriptedServer::Serve(QTcpSocket& socket) {
    static const QRegularExpression contentLength(R"(content-length: (\d+))",
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression contentType(R"(content-type: ([^\r\n]+))",
                                                QRegularExpression::CaseInsensitiveOption);
    const QByteArray& arrived = arrived_[&socket];
    const qsizetype headEnd = arrived.indexOf("\r\n\r\n");
    const QString head = QString::fromUtf8(arrived.left(headEnd));
    // Returns to wait for more until the head and the announced body are in. Without a
    // Content-Length the capture is empty and converts to 0, so the request is complete at its
    // blank line.
    if (headEnd < 0 || arrived.size() - headEnd - 4 < contentLength.match(head).captured(1).toLongLong()) {
        return;
    }
    const QByteArray body = arrived.mid(headEnd + 4);

    Request request{
        .target = head.section(u' ', 1, 1), .contentType = contentType.match(head).captured(1), .body = body};
    const bool encoded = !request.contentType.startsWith("multipart/");
    for (const QByteArray& field : body.isEmpty() || !encoded ? QByteArrayList() : body.split('&')) {
        // Plus signs become spaces before the percent-decoding, so that an encoded `%2B` still
        // comes out as a plus.
        const QByteArrayList parts = QByteArray(field).replace('+', ' ').split('=');
        request.form.append({QUrl::fromPercentEncoding(parts.value(0)), QUrl::fromPercentEncoding(parts.value(1))});
    }
    requests.append(request);
    arrived_[&socket].clear();

    const Reply reply = replies.value(request.target, otherwise);
    if (reply.stall) {
        return;
    }
    const QByteArray length =
        reply.unsized ? QByteArray() : "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    const QByteArray answerHead =
        "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\nConnection: close\r\n" + length + "\r\n";
    if (reply.trickle) {
        socket.write(answerHead);
        trickling_.insert(&socket, {reply.body, 0});
        return;
    }
    // A cut-off reply still announces its full length unless it is unsized: of a body of 10 bytes,
    // 5 are sent.
    socket.write(answerHead + (reply.cutOff ? reply.body.left(reply.body.size() / 2) : reply.body));
    socket.disconnectFromHost();
}

}  // namespace ovra::test

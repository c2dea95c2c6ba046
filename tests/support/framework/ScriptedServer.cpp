#include "support/framework/ScriptedServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace ovra::test {

ScriptedServer::ScriptedServer() {
    server_.listen(QHostAddress::LocalHost);
    port_ = server_.serverPort();
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
        }
    });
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
    const QByteArray arrived = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = arrived.indexOf("\r\n\r\n");
    const QString head = QString::fromUtf8(arrived.left(headEnd));
    const QByteArray body = arrived.mid(headEnd + 4);
    if (headEnd < 0 || body.size() < contentLength.match(head).captured(1).toInt()) {
        return;
    }
    socket.readAll();

    Request request{
        .target = head.section(u' ', 1, 1), .contentType = contentType.match(head).captured(1), .body = body};
    const bool encoded = !request.contentType.startsWith("multipart/");
    for (const QByteArray& field : body.isEmpty() || !encoded ? QByteArrayList() : body.split('&')) {
        const QByteArrayList parts = QByteArray(field).replace('+', ' ').split('=');
        request.form.append({QUrl::fromPercentEncoding(parts.value(0)), QUrl::fromPercentEncoding(parts.value(1))});
    }
    requests.append(request);

    const Reply reply = replies.value(request.target, otherwise);
    if (!reply.stall) {
        socket.write("HTTP/1.1 " + QByteArray::number(reply.status) +
                     " Scripted\r\nConnection: close\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                     "\r\n\r\n" + (reply.cutOff ? reply.body.left(reply.body.size() / 2) : reply.body));
        socket.disconnectFromHost();
    }
}

}  // namespace ovra::test

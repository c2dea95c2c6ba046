/*
 * Runs a small HTTP relay on the local host: Serve collects one whole request per connection, lets
 * IsFaulty judge its address, and either relays the service's answer or acts out the chosen fault.
 * Forward fetches the real answer over a blocking socket of its own, so the event loop stands
 * still meanwhile. Closing rewrites messages in both directions to end their connection, which is
 * why no socket has to carry a second request. Two public counters tell the test how many requests
 * were spoilt and how many nonsense answers are still open.
 */
#include "CommunityProxy.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

namespace ovra::test {
namespace {

// Bounds each single wait in Forward, not the whole exchange: a service that keeps sending a
// little at a time can take longer.
constexpr int kServiceDeadlineMs = 15'000;

/// The length that the head gives for the body; 0 when it gives none.
qsizetype BodyLength(const QByteArray& head) {
    static const QRegularExpression contentLength(R"(content-length:\s*(\d+))",
                                                  QRegularExpression::CaseInsensitiveOption);
    return contentLength.match(QString::fromLatin1(head)).captured(1).toLongLong();
}

/// The same message, sent on a connection that closes after it.
QByteArray Closing(const QByteArray& message) {
    // Splitting at '\n' leaves the '\r' on the lines, so the inserted one brings its own. Index 1
    // puts it right after the request or status line, which must stay first.
    const qsizetype headEnd = message.indexOf("\r\n\r\n");
    QByteArrayList lines = message.left(headEnd).split('\n');
    lines.removeIf([](const QByteArray& line) { return line.trimmed().toLower().startsWith("connection:"); });
    lines.insert(1, "Connection: close\r");
    return lines.join('\n') + message.mid(headEnd);
}

}  // namespace

const char* NameOf(CommunityProxy::Fault fault) {
    switch (fault) {
        case CommunityProxy::Fault::Refuses:
            return "refuses";
        case CommunityProxy::Fault::Stalls:
            return "stalls";
        case CommunityProxy::Fault::ClosesMidAnswer:
            return "closes mid-answer";
        case CommunityProxy::Fault::AnswersNonsense:
            return "answers nonsense";
    }
    // Reached only by a value outside the enum.
    return "";
}

CommunityProxy::CommunityProxy(const QString& service, Chance& chance)
    : servicePort_(QUrl(service).port()), chance_(chance) {
    // No port is given, so the system picks a free one, which Url() then reports.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
            // A stalled socket must leave the list before it is deleted, or the list would keep a
            // dangling pointer. The deletion is deferred because the socket is still emitting its
            // signal here.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                stalled_.removeOne(socket);
                socket->deleteLater();
            });
        }
    });
}

bool CommunityProxy::IsFaulty(const QByteArray& target) const {
    // An empty name has to be ruled out first: the tests below would otherwise match any address
    // with an "&" in it.
    if (faulty.isEmpty()) {
        return false;
    }
    const QString address = QString::fromUtf8(target);
    // A method must end the address or be followed by "&", so "CheckForNew" does not catch
    // "method=CheckForNewMessage". Only a name with a slash, such as "files/icons/", matches
    // anywhere.
    return address.endsWith("method=" + faulty) || address.contains(faulty + "&") ||
           (faulty.contains(u'/') && address.contains(faulty));
}

void CommunityProxy::Serve(QTcpSocket& socket) {
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is looked at
    // afresh on each readyRead. With a head of 120 bytes and a Content-Length of 30, nothing is
    // read before 154 bytes are there.
    const QByteArray arrived = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = arrived.indexOf("\r\n\r\n");
    if (headEnd < 0 || arrived.size() < headEnd + 4 + BodyLength(arrived.left(headEnd))) {
        return;
    }
    const QByteArray request = socket.read(headEnd + 4 + BodyLength(arrived.left(headEnd)));
    const QByteArray target = request.left(request.indexOf('\n')).split(' ').value(1);

    if (!IsFaulty(target)) {
        socket.write(Closing(Forward(request)));
        socket.disconnectFromHost();
        return;
    }
    ++faults;
    switch (fault) {
        case Fault::Refuses:
            socket.abort();
            return;
        case Fault::Stalls:
            stalled_.append(&socket);
            return;
        case Fault::ClosesMidAnswer: {
            // Keeps the head and about half of the rest: with the head ending at 100 and 304 bytes
            // in all, 100 + 4 + 102 = 206 are sent. The Content-Length still promises the full
            // body.
            const QByteArray answer = Closing(Forward(request));
            socket.write(
                answer.left(answer.indexOf("\r\n\r\n") + 4 + (answer.size() - answer.indexOf("\r\n\r\n")) / 2));
            // abort() drops whatever is still buffered, so the half answer has to be flushed
            // first.
            socket.flush();
            socket.abort();
            return;
        }
        case Fault::AnswersNonsense:
            // The app closes the connection once it has read the whole answer, as the answer asks.
            ++unread;
            QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [this] { --unread; });
            socket.write(Closing(Nonsense(Forward(request))));
            return;
    }
}

QByteArray CommunityProxy::Forward(QByteArray request) const {
    QTcpSocket service;
    service.connectToHost(QHostAddress::LocalHost, servicePort_);
    if (!service.waitForConnected(kServiceDeadlineMs)) {
        return {};
    }
    service.write(Closing(request));
    QByteArray answer;
    for (;;) {
        const qsizetype headEnd = answer.indexOf("\r\n\r\n");
        if (headEnd >= 0 && answer.size() >= headEnd + 4 + BodyLength(answer.left(headEnd))) {
            return answer;
        }
        // A service that closes or falls silent ends the wait, and what came so far is returned,
        // perhaps cut short.
        if (!service.waitForReadyRead(kServiceDeadlineMs)) {
            return answer;
        }
        answer += service.readAll();
    }
}

QByteArray CommunityProxy::Nonsense(const QByteArray& answer) {
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    const QByteArray body = answer.mid(headEnd + 4);
    QByteArray nonsense;
    // The kinds reach different depths of the reader: plain noise, damaged text, valid JSON with a
    // wrong value, and a sound envelope around broken data. The length sent below is that of the
    // nonsense, so the HTTP layer accepts it and the fault lies in the content alone.
    switch (chance_.Below(4)) {
        case 0:
            nonsense = chance_.Noise(1 + chance_.Below(2'000));
            break;
        case 1:
            nonsense = chance_.Mutated(body);
            break;
        case 2: {
            // Well-formed, with one value of a wrong kind somewhere, as a service of another version might send.
            const std::optional<Json> json = ParseJson(body);
            nonsense = json ? WriteJson(chance_.Mutated(*json)) : chance_.Mutated(body);
            break;
        }
        default:
            nonsense = R"({"Code":100,"Message":"OK","Data":)" + chance_.Noise(1 + chance_.Below(50)) + "}";
    }
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(nonsense.size()) + "\r\n\r\n" + nonsense;
}

}  // namespace ovra::test

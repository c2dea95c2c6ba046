/*
 * Runs a real HttpServer on a local port and judges it by the raw bytes it sends back and by the
 * connections it closes. The fixture's handler echoes method, path, query and body, so a reply
 * shows what the server made of the request. Two semaphores tie the handler to the tests: one
 * reports that a "/slow" request is being answered, the other holds that answer back. Tests send
 * pieces through blocking sockets at their own pace and then read until a reply is complete or the
 * server closes.
 */
#include <future>
#include <list>
#include <semaphore>
#include <thread>

#include <QRegularExpression>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include "service/HttpConnection.h"
#include "service/HttpServer.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

using service::HttpConnection;
using service::HttpServer;
using service::Reply;
using service::Request;

// The cases below spell out 1000 and 1001 as Content-Length values, so a change here has to be
// made there too.
constexpr qsizetype kLargestBody = 1000;
constexpr int kWaitMs = 15'000;

/// Whether the bytes hold a whole final reply, after any interim ones.
bool IsWhole(const QByteArray& bytes) {
    static const QRegularExpression length(R"(\r\ncontent-length: (\d+)\r\n)",
                                           QRegularExpression::CaseInsensitiveOption);
    for (qsizetype start = 0;;) {
        const qsizetype end = bytes.indexOf("\r\n\r\n", start);
        if (end < 0) {
            return false;
        }
        // The cut keeps the line end of the last field, because the pattern needs one after the
        // digits and Content-Length may come last.
        const QByteArray head = bytes.sliced(start, end + 2 - start);
        if (!head.startsWith("HTTP/1.1 1")) {
            // With end at 40 and a length of 5, the reply is whole from 49 bytes on. A head
            // without the field gives an empty capture, which converts to 0, so such a reply is
            // whole once its head is.
            return bytes.size() - end - 4 >= length.match(QString::fromLatin1(head)).captured(1).toLongLong();
        }
        start = end + 4;
    }
}

/// Tells what it was asked. "/slow" waits until the test lets it go.
class HttpServerTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so a worker still held in "/slow" gets its permit and
    // the server can stop, even when an assertion ended the test early.
    ~HttpServerTest() override { release.release(HttpServer::kWorkers); }

    /// Stays open until the test ends.
    QTcpSocket& Connect() { return Open(*sockets.emplace_back(std::make_unique<QTcpSocket>())); }

    QTcpSocket& Open(QTcpSocket& socket) {
        socket.connectToHost(QHostAddress::LocalHost, server->Port());
        EXPECT_TRUE(socket.waitForConnected(kWaitMs));
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return socket;
    }

    // No event loop runs here, so write() may leave bytes in the buffer and the wait pushes them
    // out. A failed wait ends the loop without failing the test, since the server may refuse a
    // request and close before all of it is sent.
    static void Send(QTcpSocket& socket, const QByteArray& bytes) {
        socket.write(bytes);
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWaitMs)) {
        }
    }

    /// What came back, once it is whole or the server has closed.
    static QByteArray Receive(QTcpSocket& socket) {
        QByteArray bytes = socket.readAll();
        while (!IsWhole(bytes) && socket.waitForReadyRead(kWaitMs)) {
            bytes += socket.readAll();
        }
        return bytes + socket.readAll();
    }

    QByteArray Ask(const QByteArrayList& pieces) {
        QTcpSocket socket;
        Open(socket);
        for (const QByteArray& piece : pieces) {
            Send(socket, piece);
        }
        return Receive(socket);
    }

    // The state comes first because waitForDisconnected returns false for a socket that is already
    // unconnected.
    static bool IsDropped(QTcpSocket& socket) {
        return socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(kWaitMs);
    }

    std::counting_semaphore<HttpServer::kWorkers> entered{0};
    std::counting_semaphore<HttpServer::kWorkers> release{0};
    // Port 0 lets the system choose a free port, which Port() then tells. The semaphores are
    // declared above the server because its handler uses them: members are destroyed in reverse
    // order, so they outlive it. The optional lets a test stop the server itself.
    std::optional<HttpServer> server{std::in_place, 0, kLargestBody, [this](const Request& request) {
                                         if (request.path == "/slow") {
                                             entered.release();
                                             release.acquire();
                                         }
                                         // The '?' is added even without a query, so "GET /f"
                                         // comes back as "GET /f? ", ending in the space before an
                                         // empty body.
                                         return Reply{.body = request.method + ' ' + request.path + '?' +
                                                              request.query + ' ' +
                                                              (request.bodyTooLarge ? "too large" : request.body)};
                                     }};
    std::list<std::unique_ptr<QTcpSocket>> sockets;
};

TEST_F(HttpServerTest, APortThatIsTakenCannotBeHad) {
    EXPECT_THROW(HttpServer(server->Port(), kLargestBody, {}), std::runtime_error);
}

TEST_F(HttpServerTest, ReadsOnlyWhatIsBoundedAndWellFormed) {
    const QByteArray body(kLargestBody, 'x');
    struct Case {
        const char* name;
        QByteArray request;
        QByteArray start;
        QByteArray end = {};
    };
    // A body of 1000 bytes is echoed without the surplus "ignored", while 1001 reach the handler
    // as bodyTooLarge and still give 200. The length of 99999999999 comes with three bytes, so the
    // reply must not wait for the rest. "HEAD /f? " has 9 characters, which are declared but not
    // sent, so Receive reads on until the server closes.
    for (const auto& [name, request, start, end] : {
             Case{"oversized head",
                  "GET / HTTP/1.1\r\nX: " + QByteArray(HttpConnection::kLargestHead, 'a') + "\r\n\r\n", "HTTP/1.1 431"},
             Case{"oversized target", "GET /" + QByteArray(HttpConnection::kLargestHead, 'a') + " HTTP/1.1\r\n\r\n",
                  "HTTP/1.1 414"},
             Case{"no length", "POST / HTTP/1.1\r\n\r\nabc", "HTTP/1.1 411"},
             Case{"chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
                  "HTTP/1.1 501"},
             Case{"two lengths", "POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd",
                  "HTTP/1.1 400"},
             Case{"negative length", "POST / HTTP/1.1\r\nContent-Length: -3\r\n\r\n", "HTTP/1.1 400"},
             Case{"bare line feeds", "GET / HTTP/1.1\nHost: x\n\n", "HTTP/1.1 400"},
             Case{"folded field", "GET / HTTP/1.1\r\nX: a\r\n b\r\n\r\n", "HTTP/1.1 400"},
             Case{"space before the colon", "GET / HTTP/1.1\r\nHost : x\r\n\r\n", "HTTP/1.1 400"},
             Case{"unknown method", "BREW / HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
             Case{"unknown version", "GET / HTTP/2.0\r\n\r\n", "HTTP/1.1 400"},
             Case{"raw byte in the target", "GET /\xc5\xbc HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
             Case{"whole body", "POST /f?a=1 HTTP/1.1\r\nContent-Length: 1000\r\n\r\n" + body + "ignored",
                  "HTTP/1.1 200", "POST /f?a=1 " + body},
             Case{"body too large", "POST /f HTTP/1.1\r\nContent-Length: 1001\r\n\r\n" + body + 'x', "HTTP/1.1 200",
                  "POST /f? too large"},
             Case{"body too large to wait for", "POST /f HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\nabc",
                  "HTTP/1.1 200", "POST /f? too large"},
             Case{"old version", "GET /f HTTP/1.0\r\n\r\n", "HTTP/1.1 200", "GET /f? "},
             Case{"no body for HEAD", "HEAD /f HTTP/1.1\r\n\r\n", "HTTP/1.1 200", "Content-Length: 9\r\n\r\n"},
         }) {
        const QByteArray reply = Ask({request});
        EXPECT_TRUE(reply.startsWith(start)) << name << ": " << reply.left(100).toStdString();
        EXPECT_TRUE(reply.endsWith(end)) << name << ": " << reply.right(100).toStdString();
        EXPECT_TRUE(reply.contains("\r\nConnection: close\r\n")) << name;
    }
}

TEST_F(HttpServerTest, ARequestArrivesWholeFromSingleBytes) {
    QByteArrayList bytes;
    for (const char byte : QByteArray("POST /f?m=1 HTTP/1.1\r\nHost: x\r\nContent-Length: 7\r\n\r\na=1&b=2")) {
        bytes.append(QByteArray(1, byte));
    }
    EXPECT_THAT(Ask(bytes).toStdString(), testing::EndsWith("\r\n\r\nPOST /f?m=1 a=1&b=2"));
}

TEST_F(HttpServerTest, AClientThatAsksLeaveToSendTheBodyIsGivenIt) {
    QTcpSocket& socket = Connect();
    // The body is held back until the interim reply has been read, which also leaves just the
    // final reply for Receive.
    Send(socket, "POST /f HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    ASSERT_TRUE(socket.waitForReadyRead(kWaitMs));
    EXPECT_EQ(socket.readAll(), "HTTP/1.1 100 Continue\r\n\r\n");
    Send(socket, "ab");
    EXPECT_TRUE(Receive(socket).endsWith("POST /f? ab"));
}

TEST_F(HttpServerTest, StalledClientsAndASlowAnswerHoldUpNoOther) {
    QTcpSocket& slow = Connect();
    Send(slow, "GET /slow HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(entered.try_acquire_for(std::chrono::milliseconds(kWaitMs)));
    const QByteArrayList starts{"", "GET / HT", "GET / HTTP/1.1\r\nHost: x\r\n",
                                "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc"};
    // All the room there is, but for this request and the next.
    QList<QTcpSocket*> stalled;
    for (int i = 0; i < HttpServer::kMostConnections - 2; ++i) {
        stalled.append(&Connect());
        Send(*stalled.back(), starts[i % starts.size()]);
    }

    EXPECT_TRUE(Ask({"GET /f HTTP/1.1\r\n\r\n"}).endsWith("GET /f? "));
    for (QTcpSocket* socket : stalled) {
        EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
    }
    // One permit frees the one slow answer. Once its reply has arrived the permit is used up, so
    // the destructor's full release stays within the semaphore's maximum.
    release.release();
    EXPECT_TRUE(Receive(slow).endsWith("GET /slow? "));
}

TEST_F(HttpServerTest, WhenTheRoomIsFullTheLongestWithoutAHeadMakesWay) {
    QList<QTcpSocket*> idle;
    for (int i = 0; i < HttpServer::kMostConnections; ++i) {
        idle.append(&Connect());
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(Ask({"GET /f HTTP/1.1\r\n\r\n"}).endsWith("GET /f? "));
    // Finishing in half the head time shows that the place was given up for the new request, not
    // freed by an idle client running out of time.
    EXPECT_LT(clock.elapsed(), HttpConnection::kHeadTime.count() / 2);
    EXPECT_TRUE(IsDropped(*idle.takeFirst()));
    for (QTcpSocket* socket : idle) {
        EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
    }
    for (QTcpSocket* socket : idle) {
        EXPECT_TRUE(IsDropped(*socket));
    }
    EXPECT_LT(clock.elapsed(), HttpConnection::kHeadTime.count() * 2);
}

TEST_F(HttpServerTest, ABurstOfClientsLosesNoRequestWhileTheirHeadsAreOnTheWay) {
    // Each has connected and found room, and none has had its turn to send its request yet.
    QList<QTcpSocket*> burst;
    for (int i = 0; i < HttpServer::kMostConnections; ++i) {
        burst.append(&Connect());
    }
    QTcpSocket& waiting = Connect();
    Send(waiting, "GET /w HTTP/1.1\r\n\r\n");
    // A fifth of the grace gives the server time to notice the waiting client, yet leaves the
    // burst enough of it to send their heads.
    std::this_thread::sleep_for(HttpConnection::kHeadGrace / 5);
    for (qsizetype i = 0; i < burst.size(); ++i) {
        Send(*burst[i], "GET /b" + QByteArray::number(i) + " HTTP/1.1\r\n\r\n");
    }
    for (qsizetype i = 0; i < burst.size(); ++i) {
        EXPECT_TRUE(Receive(*burst[i]).endsWith("GET /b" + QByteArray::number(i) + "? ")) << i;
    }
    EXPECT_TRUE(Receive(waiting).endsWith("GET /w? "));
}

TEST_F(HttpServerTest, AHeadHasItsTimeAndABodyTimeByItsLength) {
    QTcpSocket& trickling = Connect();
    QTcpSocket& uploading = Connect();
    // Longer than a head's time at this pace, and within the body's.
    constexpr qint64 kLength = 2 * HttpConnection::kSlowestBody;
    // Has to divide kLength evenly, or the pieces add up to less than the declared length.
    constexpr int kPieces = 32;
    Send(uploading, "POST /up HTTP/1.1\r\nContent-Length: " + QByteArray::number(kLength) + "\r\n\r\n");
    QElapsedTimer clock;
    clock.start();
    for (int piece = 0; piece < kPieces; ++piece) {
        Send(uploading, QByteArray(kLength / kPieces, 'b'));
        // A byte now and then must not extend the time for a head. The server closes this
        // connection part way through, so the state is checked before each send.
        if (trickling.state() == QAbstractSocket::ConnectedState) {
            Send(trickling, "G");
        }
        // 32 waits of 3/64 of the head time make about one and a half head times. Unlike a plain
        // sleep, qWait runs the event loop, which is how the trickling socket learns that it was
        // closed.
        QTest::qWait(static_cast<int>(HttpConnection::kHeadTime.count() * 3 / 2 / kPieces));
    }
    EXPECT_GT(clock.elapsed(), HttpConnection::kHeadTime.count() * 5 / 4);
    const QByteArray got = Receive(uploading);
    EXPECT_TRUE(got.endsWith("POST /up? too large")) << got.toStdString() << " " << clock.elapsed();
    EXPECT_EQ(trickling.state(), QAbstractSocket::UnconnectedState);
}

TEST_F(HttpServerTest, StopsWithConnectionsOpenAndAnAnswerUnderWay) {
    QTcpSocket& slow = Connect();
    Send(slow, "GET /slow HTTP/1.1\r\n\r\n");
    QTcpSocket& idle = Connect();
    QTcpSocket& started = Connect();
    Send(started, "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc");
    ASSERT_TRUE(entered.try_acquire_for(std::chrono::milliseconds(kWaitMs)));

    // Destroying the server blocks until the handler returns, and the handler waits for a permit
    // from this thread, so the reset needs a thread of its own.
    auto stopping = std::async(std::launch::async, [this] { server.reset(); });
    // What the answer uses must outlive it.
    EXPECT_EQ(stopping.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.release();
    ASSERT_EQ(stopping.wait_for(std::chrono::milliseconds(kWaitMs)), std::future_status::ready);
    for (QTcpSocket* socket : {&slow, &idle, &started}) {
        EXPECT_TRUE(IsDropped(*socket));
    }
}

}  // namespace
}  // namespace ovra::test

/*
 * Times 50 clients that each upload a table, look up its address and download it again, 20 times
 * over, first against a real `ovra-service` process and then against a bare socket server in this
 * process. Both probes build their requests with the same functions and run them through
 * `RunClients`, so only the server differs. Every request opens its own connection, and the client
 * takes the closing of that connection as the end of the answer. The figure divides the service's
 * time by the bare one and reports failed rounds in a row of their own.
 */
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "bench/Bench.h"

// Many clients moving tables through one `ovra-service` at once, beside the same bytes over a bare local socket.
namespace ovra::bench {
namespace {

constexpr int kClients = 50;
constexpr int kRounds = 20;
constexpr qsizetype kTable = 1024 * 1024;
// Limits each single wait on a socket or process, not a whole exchange.
constexpr int kWaitMs = 60'000;
// Handed to the service through its environment and sent with each upload and listing, so both
// sides must use this one constant.
constexpr const char* kKey = "bench-service-key";
/// The service stores each upload and reads it back from its disk; a bare socket only copies.
constexpr double kMostSlowdown = 20;

/// One exchange on a connection of its own; the body of the answer, or none when it failed.
std::optional<QByteArray> Exchange(quint16 port, const QByteArray& request) {
    // Made, used and destroyed on the calling thread. The waiting calls need no event loop, which
    // the plain client threads do not have.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(kWaitMs)) {
        return std::nullopt;
    }
    socket.write(request);
    // One wait may send only part of a 1 MB request, so this repeats until the buffer is empty, or
    // a wait fails or times out.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWaitMs)) {
    }
    QByteArray reply;
    // Content-Length is not looked at: the loop ends when the server closes the connection. A
    // server that kept it open would cost the full wait on every exchange.
    while (socket.waitForReadyRead(kWaitMs)) {
        reply += socket.readAll();
    }
    reply += socket.readAll();
    const qsizetype end = reply.indexOf("\r\n\r\n");
    if (!reply.startsWith("HTTP/1.1 200") || end < 0) {
        return std::nullopt;
    }
    // The 4 skips the blank line after the head: in "HTTP/1.1 200 OK", blank line, "abc", `end` is
    // 15 and the body starts at 19.
    return reply.sliced(end + 4);
}

QByteArray Upload(int account, const QByteArray& table) {
    QByteArray body;
    // Adds one part of the form, with its value as raw bytes. The table cannot hold the delimiter
    // by chance: that begins with two equal characters, while neighbouring bytes of the table
    // always differ.
    const auto field = [&](const QByteArray& name, const QByteArray& value, bool isFile = false) {
        body += "--b7MA4YWxk\r\nContent-Disposition: form-data; name=\"" + name + '"' +
                (isFile ? "; filename=\"" + name + ".dat\"" : "") + "\r\n\r\n" + value + "\r\n";
    };
    field("id", QByteArray::number(account));
    field("name", "Tablica");
    field("description", "");
    field("type", "1");
    field("resource", table, true);
    field("fileName", "Tablica");
    field("fileType", "4");
    field("resourceSize", QByteArray::number(table.size()));
    field("apikey", kKey);
    body += "--b7MA4YWxk--\r\n";
    // The length is taken only now, when the closing delimiter is in the body as well.
    return "POST /ruvo/api/get?method=AddSingleResource HTTP/1.1\r\nContent-Type: multipart/form-data; "
           "boundary=b7MA4YWxk\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// How each client finds the address of what it uploaded last.
QByteArray Listing(int account) {
    // Digits, letters and hyphens need no percent-encoding, so the form is joined as it is.
    const QByteArray body = "id=" + QByteArray::number(account) + "&apikey=" + kKey;
    return "POST /ruvo/api/get?method=GetMyResources HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Wall-clock time of all clients together, and the number of failed rounds; a round counts once,
// whichever of its exchanges failed.
struct Outcome {
    double seconds = 0;
    int errors = 0;
};

/// Every client at once, each on a thread of its own, `kRounds` times: an upload, then a download.
Outcome RunClients(const std::function<bool(int client, const QByteArray& table)>& round) {
    QByteArray table(kTable, 0);
    for (qsizetype i = 0; i < table.size(); ++i) {
        // The bytes run 0, 138, 25, 163 and so on, and repeat only after 251. As that divides no
        // power of two, a block of such a size that was lost or put in the wrong place changes the
        // comparison. The product passes 32 bits, hence the wide index.
        table[i] = static_cast<char>((i * 7919) % 251);
    }
    std::atomic<int> errors = 0;
    QElapsedTimer clock;
    clock.start();
    {
        // The inner block matters: its end destroys the threads, which joins them, so the clock
        // below is read after the last client finished.
        std::vector<std::jthread> clients;
        for (int client = 1; client <= kClients; ++client) {
            // `client` is copied because the loop goes on changing it; what is taken by reference
            // outlives the threads.
            clients.emplace_back([&, client] {
                for (int i = 0; i < kRounds; ++i) {
                    errors += round(client, table) ? 0 : 1;
                }
            });
        }
    }
    return {static_cast<double>(clock.nsecsElapsed()) / 1e9, errors};
}

Report Service(const QStringList&) {
    QTemporaryDir folder;
    // Port 0 lets the system choose a free one, which is read from the output below. The space
    // allowed, 2^40 bytes, is far above the 1000 MB that all rounds upload.
    QStringList arguments{"--port", "0", "--dir", folder.path(), "--max-space", QString::number(qint64{1} << 40)};
    for (int client = 1; client <= kClients; ++client) {
        arguments << "--account"
                  << "client" + QString::number(client);
    }
    QProcess service;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OVRA_API_KEY", kKey);
    service.setProcessEnvironment(environment);
    service.start(QCoreApplication::applicationDirPath() + "/ovra-service", arguments);
    QByteArray printed;
    // The line may come in pieces, so the output is gathered until the words appear, or until a
    // wait fails or the process ends.
    while (!printed.contains("Listening on") && service.waitForReadyRead(kWaitMs)) {
        printed += service.readAllStandardOutput();
    }
    const QRegularExpressionMatch listening =
        QRegularExpression(R"(Listening on http://127\.0\.0\.1:(\d+))").match(QString::fromUtf8(printed));
    if (!listening.hasMatch()) {
        throw std::runtime_error("ovra-service did not start");
    }
    const auto port = static_cast<quint16>(listening.captured(1).toUInt());
    static const QRegularExpression kUrl(R"re("url":"([^"]+)")re");

    // Accounts are numbered in the order they were named.
    const Outcome outcome = RunClients([&](int client, const QByteArray& table) {
        if (!Exchange(port, Upload(client, table))) {
            return false;
        }
        const std::optional<QByteArray> listed = Exchange(port, Listing(client));
        QRegularExpressionMatchIterator urls = kUrl.globalMatch(QString::fromUtf8(listed.value_or("")));
        // Keeps the last address of the listing. A failed listing is read as empty text, which
        // leaves this empty too.
        QString last;
        while (urls.hasNext()) {
            last = urls.next().captured(1);
        }
        const std::optional<QByteArray> file =
            Exchange(port, "GET /ruvo/" + last.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return file && *file == table;
    });
    // The process is waited for before the function returns; its folder, declared first, is
    // removed last.
    service.terminate();
    service.waitForFinished(kWaitMs);
    return {{"seconds", outcome.seconds}, {"errors", outcome.errors}};
}

/// Reads a request up to the end of its body and answers `reply` after a head, on a blocking socket.
void Answer(int connection, const QByteArray& reply) {
    QByteArray received;
    char buffer[64 * 1024];
    qsizetype end = -1;
    qint64 length = 0;
    // Until the head is complete `end` is -1; then the total is known. With a head of 200 bytes
    // and a body of 1000, reading stops at 1204.
    while (end < 0 || received.size() < end + 4 + length) {
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        received.append(buffer, got);
        if (end < 0 && (end = received.indexOf("\r\n\r\n")) >= 0) {
            const QRegularExpressionMatch match =
                QRegularExpression("Content-Length: (\\d+)").match(QString::fromLatin1(received.first(end)));
            // A request without the field, such as the GET, ends with its head.
            length = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        }
    }
    const QByteArray bytes =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(reply.size()) + "\r\n\r\n" +
        reply;
    // A write may take fewer bytes than offered, so the next one goes on where it stopped.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t put = ::write(connection, bytes.constData() + written, bytes.size() - written);
        if (put <= 0) {
            break;
        }
        written += put;
    }
    ::close(connection);
}

/// The same requests to a server that only reads them and answers the same bytes: an upload gets a short answer, a
/// download the table, each on a thread of its own.
Report BareSockets(const QStringList&) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The zeroed address asks for any free port, and `getsockname` then writes the chosen one into
    // it. The queue of 128 holds all 50 clients, as each has one connection open at a time.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener, 128) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("No local socket");
    }
    const quint16 port = ntohs(address.sin_port);
    // Must follow the same formula as the table in `RunClients`, or each download would count as
    // an error.
    QByteArray table(kTable, 0);
    for (qsizetype i = 0; i < table.size(); ++i) {
        table[i] = static_cast<char>((i * 7919) % 251);
    }
    std::atomic<bool> stopping = false;
    std::jthread acceptor([&] {
        std::vector<std::jthread> answers;
        while (!stopping) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0 || stopping) {
                break;
            }
            // The descriptor is copied, as each turn has its own. The threads are joined when
            // `answers` goes, before the table does.
            answers.emplace_back([connection, &table] {
                char first[4];
                // A download is a GET; the short answer stands for the service's envelope.
                const bool isGet =
                    ::recv(connection, first, sizeof first, MSG_PEEK) == 4 && QByteArrayView(first, 3) == "GET";
                Answer(connection, isGet ? table : QByteArray(R"({"Code":100,"Message":"OK","Data":null})"));
            });
        }
    });
    // A failed download is an empty optional, which never equals the table. All clients send
    // account 1, since this server does not read the fields.
    const Outcome outcome = RunClients([&](int, const QByteArray& bytes) {
        return Exchange(port, Upload(1, bytes)) && Exchange(port, Listing(1)) &&
               Exchange(port, "GET /f HTTP/1.1\r\n\r\n") == bytes;
    });
    // Set before the shutdown, so that the acceptor, once woken from `accept`, finds it and leaves
    // its loop.
    stopping = true;
    ::shutdown(listener, SHUT_RDWR);
    ::close(listener);
    return {{"seconds", outcome.seconds}, {"errors", outcome.errors}};
}

const ProbeRegistration kService("service-transfer", Service);
const ProbeRegistration kBare("service-transfer-bare", BareSockets);

const FigureRegistration kFigure(14, [](Driver& driver) -> QList<Row> {
    const Report service = driver.Run("service-transfer");
    const Report bare = driver.Run("service-transfer-bare");
    // Each table travels up and down: 2 x 50 x 20 x 1 MB is 2000 MB, so a run of 10 s gives 200
    // MB/s.
    const double megabytes = 2.0 * kClients * kRounds * kTable / (1024 * 1024);
    return {Row{.figure = "50 clients each uploading and downloading a 1 MB table 20 times, one ovra-service",
                .value = service.value("seconds"),
                .floor = bare.value("seconds"),
                .unit = "s",
                .limit = kMostSlowdown,
                .goal = "no error, at most 20 x the time of a bare transfer of the same bytes",
                .note = QString("%1 MB/s against %2 MB/s over the bare socket, which had %3 errors")
                            .arg(megabytes / service.value("seconds"), 0, 'f', 0)
                            .arg(megabytes / bare.value("seconds"), 0, 'f', 0)
                            .arg(bare.value("errors"))},
            Row{.figure = "Failed transfers of those clients",
                .value = service.value("errors"),
                .unit = "transfers",
                .limit = 0,
                .goal = "none"}};
});

}  // namespace
}  // namespace ovra::bench

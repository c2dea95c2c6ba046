#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include "support/platform/ProjectFiles.h"
#include "support/web/ServiceProgram.h"

namespace ovra::test {
namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kReopenMs = 50;

TEST(ServiceProgramTest, AShortKeyIsRefusedWithWhatToDo) {
    for (const QString& key : {QString(), QString("k"), QString(15, u'k')}) {
        SCOPED_TRACE(key.toStdString());
        const QTemporaryDir folder;
        QProcess service;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("OVRA_API_KEY");
        if (!key.isEmpty()) {
            environment.insert("OVRA_API_KEY", key);
        }
        service.setProcessEnvironment(environment);
        service.start(ProgramPath("ovra-service"), {"--port", "0", "--dir", folder.path()});
        ASSERT_TRUE(service.waitForFinished(kPatienceMs));
        EXPECT_EQ(service.exitCode(), 2);
        const QString told = QString::fromUtf8(service.readAllStandardError());
        EXPECT_THAT(told.toStdString(), testing::HasSubstr("at least 16"));
        EXPECT_THAT(told.toStdString(), testing::Not(testing::HasSubstr("Listening")));
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

/// Holds connections open as a hostile process of this machine would: each one that the service closes is opened
/// again, for as long as this lives.
class Attack {
public:
    /// `pace` 0 sends nothing; otherwise one byte of a head at that pace.
    Attack(quint16 port, int count, std::chrono::milliseconds pace) : port_(port) {
        for (int i = 0; i < count; ++i) {
            auto& socket = *sockets_.emplace_back(std::make_unique<QTcpSocket>());
            QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [this, &socket] {
                ++closed_;
                // Soon, and not from within the socket's own signal.
                QTimer::singleShot(kReopenMs, &socket, [this, &socket] { Open(socket); });
            });
            Open(socket);
        }
        if (pace.count() > 0) {
            QObject::connect(&trickle_, &QTimer::timeout, [this] {
                for (const auto& socket : sockets_) {
                    if (socket->state() == QAbstractSocket::ConnectedState) {
                        socket->write("G");
                    }
                }
            });
            trickle_.start(pace);
        }
    }

    [[nodiscard]] int Closed() const { return closed_; }

private:
    void Open(QTcpSocket& socket) {
        socket.abort();
        socket.connectToHost(QHostAddress::LocalHost, port_);
    }

    quint16 port_;
    std::vector<std::unique_ptr<QTcpSocket>> sockets_;
    QTimer trickle_;
    int closed_ = 0;
};

TEST(ServiceProgramTest, NeitherTricklingNorIdleConnectionsKeepOthersOut) {
    ServiceProgram service;
    const auto port = static_cast<quint16>(QUrl(service.Url()).port());
    HttpClient client;
    // How long a request took to be answered whole; a refused or dropped one never is.
    const auto answered = [&](const QString& url) {
        QElapsedTimer clock;
        clock.start();
        const RequestHandle request = client.Get(url);
        std::ignore = QTest::qWaitFor([&] { return request->IsDone(); }, kPatienceMs / 10);
        return request->IsDone() && request->Error().isEmpty() && request->Bytes().startsWith("\x89PNG")
                   ? clock.elapsed()
                   : std::numeric_limits<qint64>::max();
    };
    // One of the pictures that it ships, so that only a whole answer counts.
    const QStringList shipped =
        QDir(QFileInfo(ProgramPath("ovra-service")).path() + "/../share/ovra/vocabulary/images/150")
            .entryList({"*.png"}, QDir::Files);
    ASSERT_FALSE(shipped.isEmpty());
    const QString picture = service.Url() + "/images/150/" + shipped.first();
    ASSERT_LT(answered(picture), 1000);

    const Attack trickling(port, 16, std::chrono::seconds(4));
    QTest::qWait(500);
    const Attack idle(port, 200, {});
    constexpr int kRequests = 30;
    constexpr int kPauseMs = 200;
    for (int i = 0; i < kRequests; ++i) {
        ASSERT_LT(answered(picture), 1000) << "request " << i;
        QTest::qWait(kPauseMs);
    }
    // Both went on all the while.
    EXPECT_GT(trickling.Closed(), 16);
    EXPECT_GT(idle.Closed(), 200);
    EXPECT_TRUE(service.IsRunning());
}

}  // namespace
}  // namespace ovra::test

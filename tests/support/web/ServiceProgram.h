#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include "platform/HttpClient.h"
#include "platform/Json.h"

namespace ovra::test {

/// The built `ovra-service`, run as its users run it: in a folder of its own, on a free port of loopback, with the
/// accounts it was told to make. It is stopped when this goes, also after a failed test, and it ends with the test
/// program should that die first.
class ServiceProgram {
public:
    struct Account {
        QString login;
        QString id;
        QString friendKey;
    };

    static constexpr const char* kApiKey = "journey-service-key";

    /// Starts it and waits until it answers; the test fails when it does not.
    explicit ServiceProgram(const QStringList& logins = {});
    ~ServiceProgram();
    Q_DISABLE_COPY_MOVE(ServiceProgram)

    [[nodiscard]] bool IsRunning() const { return process_.state() == QProcess::Running; }
    /// For the app's "--service-url".
    [[nodiscard]] const QString& Url() const { return url_; }
    /// One of the accounts that it made at the start, as it printed it.
    [[nodiscard]] Account Named(const QString& login) const;
    /// The account of a new login, made as the app makes it at its first sign-in. It is nobody's friend.
    [[nodiscard]] Account SignUp(const QString& login);
    /// Ends it as its users do, with SIGTERM. The test fails unless it ends at once and cleanly.
    void Stop();

private:
    /// The "Data" of the answer; none when the service did not answer, or refused.
    [[nodiscard]] std::optional<Json> Post(const QString& method, const Form& fields);

    QTemporaryDir folder_;
    QProcess process_;
    QString url_;
    QList<Account> accounts_;
    HttpClient client_;
    bool stopped_ = false;
};

}  // namespace ovra::test

/*
 * Starts the service as a separate process, learns its address and accounts from what it prints,
 * and talks to it over HTTP. The constructor returns only after a first request was answered or a
 * failure was recorded. From then on `url_` and `accounts_` stay as they are. `stopped_` makes
 * sure that the process is ended once, either by the test through `Stop` or by the destructor.
 */
#include "support/web/ServiceProgram.h"

#include <csignal>

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "framework/net/ServerAnswer.h"
#include "support/platform/ProjectFiles.h"

namespace ovra::test {
namespace {

/// A build under the sanitizers starts slowly.
constexpr int kPatienceMs = 60'000;

}  // namespace

ServiceProgram::ServiceProgram(const QStringList& logins) {
    // Port 0 lets the system pick a free port, so test programs can run side by side; the real
    // port is read from the output below.
    QStringList arguments{"--port", "0", "--dir", folder_.path()};
    for (const QString& login : logins) {
        arguments << "--account" << login;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OVRA_API_KEY", kApiKey);
    process_.setProcessEnvironment(environment);
    // What it says of its faults, the sanitizers' reports among them, goes into the test's output.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken before the fork, for the child to compare with its parent.
    const pid_t tests = getpid();
    process_.setChildProcessModifier([tests] {
        // Killed when the test program dies, even by a signal that leaves it no destructors to run.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the test program died before the line above took effect, the signal would never come;
        // the child then has another parent already and leaves by itself. `_exit` skips the exit
        // handlers that the child has inherited from the test program.
        if (getppid() != tests) {
            _exit(1);
        }
    });
    process_.start(ProgramPath("ovra-service"), arguments);

    QString printed;
    // The output can arrive in pieces, so it is collected until the line is there. The loop also
    // ends when the process ends or stays silent for the whole patience.
    while (!printed.contains("Listening on") && process_.waitForReadyRead(kPatienceMs)) {
        printed += QString::fromUtf8(process_.readAllStandardOutput());
    }
    // The line "Account ala: id 7, friend key k9" gives the login "ala", the id "7" and the key
    // "k9". The multiline option lets ^ and $ match at each line.
    static const QRegularExpression kAccount(R"(^Account (.+): id (\d+), friend key (\w+)$)",
                                             QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator lines = kAccount.globalMatch(printed); lines.hasNext();) {
        const QRegularExpressionMatch line = lines.next();
        accounts_.append({line.captured(1), line.captured(2), line.captured(3)});
    }
    url_ = QRegularExpression(R"(Listening on (http://127\.0\.0\.1:\d+))").match(printed).captured(1);
    // Fewer accounts than logins is a failed start as well, as `Named` could not answer for the
    // missing ones.
    if (url_.isEmpty() || accounts_.size() != logins.size()) {
        ADD_FAILURE() << "ovra-service did not start: " << process_.errorString().toStdString() << "\n"
                      << printed.toStdString();
        // Keeps the destructor from calling `Stop`, which would report a second failure for the
        // same cause.
        stopped_ = true;
        process_.kill();
        process_.waitForFinished();
        return;
    }
    // Listening is not yet answering: this is the first request that it serves.
    EXPECT_TRUE(Post("CheckVersion", {{"apk_version", "1"}})) << "ovra-service does not answer";
}

ServiceProgram::~ServiceProgram() {
    if (!stopped_) {
        Stop();
    }
}

ServiceProgram::Account ServiceProgram::Named(const QString& login) const {
    const auto found = std::ranges::find(accounts_, login, &Account::login);
    EXPECT_NE(found, accounts_.end()) << login.toStdString();
    // The expectation above does not end the test, so an unknown login gives an empty account and
    // not a read past the end.
    return found == accounts_.end() ? Account{} : *found;
}

ServiceProgram::Account ServiceProgram::SignUp(const QString& login) {
    // A refused request becomes a null value here, whose members read as empty texts, so the one
    // check below covers this case too.
    const Json account = Post("GetMyInfo", {{"login", login}}).value_or(Json());
    const Account made{AsText(Member(account, "name")).value_or(""), AsText(Member(account, "id")).value_or(""),
                       AsText(Member(account, "friend_key")).value_or("")};
    EXPECT_FALSE(made.id.isEmpty() || made.friendKey.isEmpty()) << login.toStdString();
    return made;
}

void ServiceProgram::Stop() {
    // Set first, so that the destructor does not stop it again, whichever way this method is left.
    stopped_ = true;
    if (process_.state() == QProcess::NotRunning) {
        ADD_FAILURE() << "ovra-service ended before it was stopped, with " << process_.exitCode();
        return;
    }
    process_.terminate();
    if (!process_.waitForFinished(kPatienceMs)) {
        ADD_FAILURE() << "ovra-service did not end on SIGTERM";
        process_.kill();
        process_.waitForFinished();
        return;
    }
    // A process that SIGTERM itself brings down counts as crashed in Qt, so the service has to
    // catch the signal and return 0.
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0) << "ovra-service ended with a fault";
}

std::optional<Json> ServiceProgram::Post(const QString& method, const Form& fields) {
    Form form = fields;
    form.append({QString("apikey"), QString(kApiKey)});
    const RequestHandle request = client_.Post(url_ + "/api/get?method=" + method, form);
    if (!QTest::qWaitFor([&] { return request->IsDone(); }, kPatienceMs) || !request->Error().isEmpty()) {
        return std::nullopt;
    }
    const std::optional<ServerAnswer> answer = ServerAnswer::Parse(QString::fromUtf8(request->Bytes()));
    // Both codes count as success; any other is a refusal and gives none, like a timeout, a
    // network error or an unreadable answer.
    if (!answer || (answer->code != ServerAnswer::kDone && answer->code != ServerAnswer::kFound)) {
        return std::nullopt;
    }
    return answer->data;
}

}  // namespace ovra::test

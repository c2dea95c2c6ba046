#pragma once

#include <QTcpServer>

#include "support/stress/Stress.h"

namespace ovra::test {

/// Stands between the app and the real web service and passes every request on, except those to one method or one
/// kind of file, which it answers badly. It runs on the test's own event loop.
class CommunityProxy {
public:
    enum class Fault { Refuses, Stalls, ClosesMidAnswer, AnswersNonsense };

    /// `service` as "http://127.0.0.1:<port>".
    CommunityProxy(const QString& service, Chance& chance);

    [[nodiscard]] QString Url() const { return "http://127.0.0.1:" + QString::number(server_.serverPort()); }

    /// A method's name, or a part of the address of the files that a GET fetches, such as "files/icons/". Empty for
    /// none.
    QString faulty;
    Fault fault = Fault::Refuses;
    /// How many requests it answered badly.
    int faults = 0;
    /// How many answers of nonsense the app has not yet read to their end and let go.
    int unread = 0;

private:
    void Serve(QTcpSocket& socket);
    [[nodiscard]] bool IsFaulty(const QByteArray& target) const;
    /// The service's whole answer, or an empty one when it did not give one.
    [[nodiscard]] QByteArray Forward(QByteArray request) const;
    [[nodiscard]] QByteArray Nonsense(const QByteArray& answer);

    QTcpServer server_;
    quint16 servicePort_ = 0;
    Chance& chance_;
    /// Kept open, unanswered.
    QList<QTcpSocket*> stalled_;
};

[[nodiscard]] const char* NameOf(CommunityProxy::Fault fault);

}  // namespace ovra::test

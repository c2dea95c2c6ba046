#pragma once

#include <QQmlEngine>

#include "ui/shell/View.h"
#include "web/messages/chat/ChatMethods.h"

namespace ovra {

/// The simple way to write to a friend: a title and a text, and the send button lists the friends to choose the one
/// it goes to.
class View_SendMessage : public ovra::View, public Published<View_SendMessage> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString title MEMBER title NOTIFY fieldsChanged)
    Q_PROPERTY(QString message MEMBER message NOTIFY fieldsChanged)

public:
    View_SendMessage();

    /// The send button.
    Q_INVOKABLE void Accept() { GetUsers(); }
    void GetUsers();
    void GetClientsCallback(const CommunityReply& reply);
    /// Sends to the friend of the chosen row, and closes the screen at once.
    void SendMessage(const QString& userID);
    /// Shows the screen over the one that opened it; `back` brings that one again once the screen is left by its own
    /// buttons.
    void Open(VoidMethod back);
    Q_INVOKABLE void Back();
    Q_INVOKABLE void Reply() {}

    QString title;
    QString message;

signals:
    void fieldsChanged();

private:
    VoidMethod back_;
};

}  // namespace ovra

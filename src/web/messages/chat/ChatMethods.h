#pragma once

#include "web/community/CommunityMethods.h"

namespace ovra {

/// The collections of the chat's requests.
inline constexpr auto kChatCollection = "chat";

/// What a message being sent is made of.
struct OutgoingMessage {
    QString title;
    QString content;
    QList<int> recipients;
    /// Ids of resources of the user's cloud, in the order they were attached.
    QStringList resources;
    /// A JPEG, or empty.
    QByteArray picture;
};

/// The web methods of the chat, the mail composer and the simple message screen. Each hands the reply to `callback`
/// on a later frame, unless its collection was disposed.
class ChatMethods {
public:
    /// What "AddMessage" answers when the sender's cloud has no room for the message.
    static constexpr int kNoSpace = -1;

    /// The page of `range` messages that starts `counter` messages before the newest, newest first.
    static void GetMessagesFromConversation(const QObject* owner, const QString& partner, int range, int counter,
                                            CommunityMethod callback);
    /// The form of the chat and the composer, in "cloud".
    /// Answers also when its collection is disposed (`CommunityReply::WasDisposed`).
    static void AddMessage(const QObject* owner, const OutgoingMessage& message, CommunityMethod callback);
    /// The simple screen's form, on the friends service, in no collection.
    static void AddSimpleMessage(const QObject* owner, int recipient, const QString& title, const QString& content,
                                 CommunityMethod callback);
    /// In the message's own collection, which `MessageCollection` names.
    static void ForceDeleteMessage(const QObject* owner, int messageID, CommunityMethod callback);
    [[nodiscard]] static QString MessageCollection(int messageID) { return "msg" + QString::number(messageID); }
};

}  // namespace ovra

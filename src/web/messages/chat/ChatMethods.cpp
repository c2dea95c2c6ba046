/*
 * Builds the form of each chat request and hands it to ServerManager, with the callback wrapped by
 * CommunityMethods::Reading. The collection in a request's options decides which DisposeCollection
 * call can cut it short: the chat's, the cloud's, or that of one message. Nothing is kept between
 * calls, so paging and the state of a draft belong to the callers.
 */
#include "web/messages/chat/ChatMethods.h"

#include "framework/net/ServerManager.h"

namespace ovra {

// With `range` 10 and `counter` 20 this asks for the third page: the messages 20 to 29, counted
// from the newest as 0.
void ChatMethods::GetMessagesFromConversation(const QObject* owner, const QString& partner, int range, int counter,
                                              CommunityMethod callback) {
    ServerManager::SendForm(owner,
                            {{"from", CommunityMethods::OwnId()},
                             {"to", partner},
                             {"range", QString::number(range)},
                             {"counter", QString::number(counter)}},
                            CommunityMethods::MainUrl("GetMessagesFromConversation"),
                            CommunityMethods::Reading(std::move(callback)), {.collection = kChatCollection});
}

void ChatMethods::AddMessage(const QObject* owner, const OutgoingMessage& message, CommunityMethod callback) {
    MultipartForm form{{.name = "title", .value = message.title.toUtf8()},
                       {.name = "content", .value = message.content.toUtf8()},
                       {.name = "from_user", .value = CommunityMethods::OwnId().toUtf8()}};
    // A list travels as repeated parts of one name: recipients 4 and 9 give two "to_user[]" parts.
    // An empty list adds none.
    for (const int recipient : message.recipients) {
        form.append({.name = "to_user[]", .value = QByteArray::number(recipient)});
    }
    for (const QString& resource : message.resources) {
        form.append({.name = "resources[]", .value = resource.toUtf8()});
    }
    // Without a picture the form has no "file" part at all, rather than an empty one.
    if (!message.picture.isEmpty()) {
        form.append({.name = "file", .value = message.picture, .isFile = true});
    }
    // A send cut short by leaving the panel still answers, so that the reply bar does not wait for it for ever.
    ServerManager::SendMultipartForm(owner, std::move(form), CommunityMethods::MainUrl("AddMessage"),
                                     CommunityMethods::Reading(std::move(callback)),
                                     {.collection = kCloudCollection, .disposedCallback = true});
}

// Named in no collection, so disposing the chat's or the cloud's requests does not stop it.
void ChatMethods::AddSimpleMessage(const QObject* owner, int recipient, const QString& title, const QString& content,
                                   CommunityMethod callback) {
    ServerManager::SendForm(owner,
                            {{"id", CommunityMethods::OwnId()},
                             {"to_user", QString::number(recipient)},
                             {"title", title},
                             {"content", content},
                             {"type", "1"}},
                            CommunityMethods::FriendsUrl("AddMessage"), CommunityMethods::Reading(std::move(callback)));
}

// Message 42 is deleted in the collection "msg42", so a caller can dispose that one request
// without touching other deletions.
void ChatMethods::ForceDeleteMessage(const QObject* owner, int messageID, CommunityMethod callback) {
    ServerManager::SendField(
        owner, "id", QString::number(messageID), CommunityMethods::FriendsUrl("ForceDeleteMessage"),
        CommunityMethods::Reading(std::move(callback)), {.collection = MessageCollection(messageID)});
}

}  // namespace ovra

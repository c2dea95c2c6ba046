#pragma once

#include "web/community/CloudRecords.h"

namespace ovra {

/// One message of a conversation, as the web service sends it.
struct MessageServer {
    /// Ids grow with time.
    int id = 0;
    QString title;
    QString content;
    /// "yyyy-MM-dd HH:mm:ss", in the service's local time.
    QString date;
    /// The sender's name for display. (In the check for new messages it holds the sender's id.)
    QString from_user;
    /// The sender's id, in decimal.
    QString from_user_id;
    /// Below the main base: the picture of a symbol sentence sent with the message, or empty.
    QString sentenceFile;
    /// Attached resources; the records that cannot be read are left out.
    QList<ServerResource> resources;

    /// None for an element that is no object or has no whole number for "id".
    [[nodiscard]] static std::optional<MessageServer> FromJson(const Json& json);
    /// Empties the attachments and takes those of `json` when it is an array.
    void InitializeResources(const Json& json);
    /// The record holds no picture or request, so there is nothing to free.
    void Clear() {}

    /// Where its sentence picture is fetched from; empty when it has none.
    [[nodiscard]] QString SentencePictureUrl() const;
    [[nodiscard]] bool IsFrom(int userID) const;
};

/// One conversation of the user, with one partner.
struct ConversationRecord {
    /// The partner's user id in decimal, which names the conversation everywhere.
    QString id;
    /// The partner's name.
    QString client;
    /// How many messages the conversation holds, both ways.
    int counter = 0;
    /// The file name of the partner's picture, or empty. Only a plain file name is taken, as it names a local file.
    QString avatar;
    /// Empty when the service gives none.
    QString pushid;

    /// None for an element without a decimal "id" and "counter" or without a "client" text.
    [[nodiscard]] static std::optional<ConversationRecord> FromJson(const Json& json);
    /// The records of an array, without those that cannot be read; empty for anything else.
    [[nodiscard]] static QList<ConversationRecord> ListFromJson(const Json& json);
    /// In the service's shape, with ids and counts as decimal texts.
    [[nodiscard]] Json ToJson() const;
};

/// A path whose last segment has no extension, with ".dat" added, as the service stores such files.
[[nodiscard]] QString WithStoredExtension(const QString& path);

}  // namespace ovra

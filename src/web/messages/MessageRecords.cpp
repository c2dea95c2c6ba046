/*
 * Turns the web service's JSON into message and conversation records, and conversations back into
 * JSON. A few required fields decide whether a record exists at all, while the other texts fall
 * back to empty. The list reader drops the elements that the single reader refuses, so one bad
 * element does not cost the others.
 */
#include "web/messages/MessageRecords.h"

#include "platform/Log.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

/// The service sends ids and counts as decimal texts; a number is taken too.
std::optional<int> WholeOf(const Json& json) {
    // Both 12 and "12" pass; 12.5, true and null give none.
    return json.is_string() || json.is_number_integer() ? AsInt(json) : std::nullopt;
}

QString TextOf(const Json& json) {
    return json.is_string() ? *AsText(json) : QString();
}

}  // namespace

std::optional<MessageServer> MessageServer::FromJson(const Json& json) {
    const auto id = WholeOf(Member(json, "id"));
    if (!json.is_object() || !id) {
        return std::nullopt;
    }
    MessageServer message{.id = *id,
                          .title = TextOf(Member(json, "title")),
                          .content = TextOf(Member(json, "content")),
                          .date = TextOf(Member(json, "date")),
                          .from_user = TextOf(Member(json, "from_user")),
                          .from_user_id = TextOf(Member(json, "from_user_id")),
                          .sentenceFile = TextOf(Member(json, "sentenceFile"))};
    // The attachments are not part of the initializer above, so a new message has them only after
    // this call.
    message.InitializeResources(Member(json, "resources"));
    return message;
}

void MessageServer::InitializeResources(const Json& json) {
    resources = ServerResource::ListFromJson(json);
}

QString MessageServer::SentencePictureUrl() const {
    // The empty case has to be caught first, as WithStoredExtension would turn an empty path into
    // ".dat".
    return sentenceFile.isEmpty() ? QString() : UserConfig::ServerURL() + WithStoredExtension(sentenceFile);
}

bool MessageServer::IsFrom(int userID) const {
    // A sender id that is no integer gives an empty optional, which equals no user id.
    return IntFromText(from_user_id.toStdString()) == userID;
}

std::optional<ConversationRecord> ConversationRecord::FromJson(const Json& json) {
    const Json& id = Member(json, "id");
    const Json& client = Member(json, "client");
    const auto counter = WholeOf(Member(json, "counter"));
    // A count of 0 is accepted, a negative one refuses the whole record.
    if (!WholeOf(id) || !client.is_string() || !counter || *counter < 0) {
        return std::nullopt;
    }
    // The id is rebuilt from its number, so 12 and "12" both end as the text "12".
    ConversationRecord record{.id = QString::number(*WholeOf(id)),
                              .client = *AsText(client),
                              .counter = *counter,
                              .avatar = TextOf(Member(json, "avatar")),
                              .pushid = TextOf(Member(json, "pushid"))};
    // The name later becomes part of a local path and of a download address. An unfit one costs
    // only the picture; the conversation stays.
    if (!record.avatar.isEmpty() && !IsPlainFileName(record.avatar)) {
        Log::Info("An avatar's name was left out: " + record.avatar);
        record.avatar.clear();
    }
    return record;
}

QList<ConversationRecord> ConversationRecord::ListFromJson(const Json& json) {
    QList<ConversationRecord> records;
    if (json.is_array()) {
        for (const Json& element : json) {
            if (auto record = FromJson(element)) {
                records.append(std::move(*record));
            }
        }
    }
    return records;
}

Json ConversationRecord::ToJson() const {
    return {
        {"id", id}, {"client", client}, {"counter", QString::number(counter)}, {"avatar", avatar}, {"pushid", pushid}};
}

QString WithStoredExtension(const QString& path) {
    // Only the last segment counts: "v1.2/abc" becomes "v1.2/abc.dat", while "v1/abc.png" stays as
    // it is.
    const QString last = path.section(u'/', -1);
    return last.contains(u'.') ? path : path + ".dat";
}

}  // namespace ovra

#include "web/messages/chat/ChatMessages.h"

#include <QFileInfo>

namespace ovra {

std::optional<ChatMessage> ChatMessage::FromJson(const Json& json) {
    const std::optional<int> id = AsInt(Member(json, "id"));
    if (!json.is_object() || !id) {
        return std::nullopt;
    }
    const auto text = [&json](std::string_view key) { return AsText(Member(json, key)).value_or(QString()); };
    return ChatMessage{.id = *id,
                       .title = text("title"),
                       .content = text("content"),
                       .date = text("date"),
                       .fromUser = text("from_user"),
                       .fromUserID = AsInt(Member(json, "from_user_id")).value_or(0),
                       .sentenceFile = text("sentenceFile")};
}

QString ChatMessage::PicturePath() const {
    const QString name = sentenceFile.section(u'/', -1);
    return QFileInfo(name).suffix().isEmpty() ? sentenceFile + ".dat" : sentenceFile;
}

void ChatMessages::Reset(QList<ChatMessage> messages) {
    beginResetModel();
    messages_ = std::move(messages);
    endResetModel();
    emit countChanged();
}

void ChatMessages::SetPicture(int messageID, const QImage& picture) {
    for (qsizetype row = 0; row < messages_.size(); ++row) {
        if (messages_[row].id == messageID) {
            messages_[row].picture = picture;
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed, {PictureRole});
        }
    }
}

const ChatMessage* ChatMessages::At(int row) const {
    return row >= 0 && row < messages_.size() ? &messages_[row] : nullptr;
}

int ChatMessages::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant ChatMessages::data(const QModelIndex& index, int role) const {
    const ChatMessage* message = At(index.row());
    if (!message) {
        return {};
    }
    switch (role) {
        case TitleRole:
            return message->title;
        case ContentRole:
            return message->content;
        case DateRole:
            return message->date;
        case SenderRole:
            return message->fromUser;
        case OwnRole:
            return message->fromUserID == ownID_;
        case HasPictureRole:
            return !message->sentenceFile.isEmpty();
        case PictureRole:
            return message->picture;
        default:
            return {};
    }
}

QHash<int, QByteArray> ChatMessages::roleNames() const {
    return {{TitleRole, "title"}, {ContentRole, "content"},       {DateRole, "date"},      {SenderRole, "sender"},
            {OwnRole, "own"},     {HasPictureRole, "hasPicture"}, {PictureRole, "picture"}};
}

}  // namespace ovra

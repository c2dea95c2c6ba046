/*
 * Serves one page of messages to a Qt view: Reset swaps the whole list, SetPicture adds a picture
 * that came later, and data answers each role from the stored row.
 */
#include "web/messages/chat/ChatMessages.h"

namespace ovra {

void ChatMessages::Reset(QList<ChatMessage> messages) {
    beginResetModel();
    messages_ = std::move(messages);
    endResetModel();
    emit countChanged();
}

// The row is looked up by message id, so a picture for a message no longer listed changes nothing.
// Only PictureRole is announced, which spares the view reading the other roles again.
void ChatMessages::SetPicture(int messageID, const QImage& picture) {
    for (qsizetype row = 0; row < messages_.size(); ++row) {
        if (messages_[row].record.id == messageID) {
            messages_[row].picture = picture;
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed, {PictureRole});
        }
    }
}

// The pointer leads into messages_ and is good only until the next Reset; a row out of range, such
// as -1, gives null.
const ChatMessage* ChatMessages::At(int row) const {
    return row >= 0 && row < messages_.size() ? &messages_[row] : nullptr;
}

int ChatMessages::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, being a message itself, has no children.
    return parent.isValid() ? 0 : Count();
}

QVariant ChatMessages::data(const QModelIndex& index, int role) const {
    const ChatMessage* message = At(index.row());
    if (!message) {
        return {};
    }
    const MessageServer& record = message->record;
    switch (role) {
        case TitleRole:
            return record.title;
        case ContentRole:
            return record.content;
        case DateRole:
            return record.date;
        case SenderRole:
            return record.from_user;
        case OwnRole:
            return record.IsFrom(ownID_);
        case HasPictureRole:
            // True from the start when a picture is named, while PictureRole gives a null image
            // until it has arrived.
            return !record.sentenceFile.isEmpty();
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

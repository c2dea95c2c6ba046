#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QQmlEngine>

#include "web/messages/MessageRecords.h"

namespace ovra {

/// One bubble of the chat: a message, and its sentence picture once that has arrived.
struct ChatMessage {
    MessageServer record;
    QImage picture;
};

/// The messages of the page on show, newest first, as the service answers them. The list lays them out from the
/// bottom up, so the newest is at the bottom. The bubbles are made and dropped while scrolling, so whatever a bubble
/// shows lives here.
class ChatMessages : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chat's messages")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        ContentRole,
        DateRole,
        SenderRole,
        OwnRole,
        HasPictureRole,
        PictureRole,
    };

    explicit ChatMessages(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    /// Whose messages are the user's own.
    void SetOwnID(int id) { ownID_ = id; }
    void Reset(QList<ChatMessage> messages);
    void SetPicture(int messageID, const QImage& picture);

    [[nodiscard]] const QList<ChatMessage>& All() const { return messages_; }
    [[nodiscard]] const ChatMessage* At(int row) const;
    [[nodiscard]] int Count() const { return static_cast<int>(messages_.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<ChatMessage> messages_;
    int ownID_ = 0;
};

}  // namespace ovra

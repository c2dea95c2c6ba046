#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QQmlEngine>

#include "platform/Json.h"

namespace ovra {

/// One bubble of the chat: a message as the page shows it.
struct ChatMessage {
    int id = 0;
    QString title;
    QString content;
    QString date;
    /// The sender's name.
    QString fromUser;
    int fromUserID = 0;
    /// Below the main base; empty when no sentence picture came with it.
    QString sentenceFile;
    /// Arrives after the page.
    QImage picture;

    /// None for an element that is no message with an id.
    [[nodiscard]] static std::optional<ChatMessage> FromJson(const Json& json);
    /// Where its sentence picture is fetched from, below the main base.
    [[nodiscard]] QString PicturePath() const;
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

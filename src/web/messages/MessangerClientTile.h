#pragma once

#include <QImage>
#include <QQmlEngine>

#include "framework/scene/Callbacks.h"
#include "web/messages/MessageRecords.h"

namespace ovra {

/// A conversation row of the mailbox: the partner's name with the count of messages, the partner's picture once it
/// is there, and the sign of messages not yet seen.
class MessangerClientTile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row of the mailbox")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QImage avatar READ Avatar NOTIFY avatarChanged)
    Q_PROPERTY(bool hasAvatar READ HasAvatar NOTIFY avatarChanged)
    /// Whether it holds messages that the user has not seen.
    Q_PROPERTY(bool marked READ IsMarked NOTIFY markedChanged)
    Q_PROPERTY(bool current READ IsCurrent NOTIFY currentChanged)

public:
    MessangerClientTile(ConversationRecord record, VoidMethod onClick, QObject* parent = nullptr);

    /// "Anna [12]"
    [[nodiscard]] static QString TitleOf(const ConversationRecord& record);

    /// Shows the picture from the avatars' folder, fetching it into that folder first when it is not there.
    void LoadAvatar(const QString& avatar);
    /// Shows the picture if the file is there.
    void LoadFile(const QString& avatar);
    void SetClick(VoidMethod onClick) { onClick_ = std::move(onClick); }
    void Sign();
    void UnSign();

    Q_INVOKABLE void OnClick();

    [[nodiscard]] const ConversationRecord& Record() const { return record_; }
    [[nodiscard]] const QString& Title() const { return title_; }
    [[nodiscard]] const QImage& Avatar() const { return avatar_; }
    [[nodiscard]] bool HasAvatar() const { return !avatar_.isNull(); }
    [[nodiscard]] bool IsMarked() const { return marked_; }
    [[nodiscard]] bool IsCurrent() const { return current_; }
    void SetCurrent(bool current);

    /// The folder of the partners' pictures.
    [[nodiscard]] static QString AvatarPath(const QString& avatar);

signals:
    void avatarChanged();
    void markedChanged();
    void currentChanged();

private:
    ConversationRecord record_;
    QString title_;
    VoidMethod onClick_;
    QImage avatar_;
    bool marked_ = false;
    bool current_ = false;
};

}  // namespace ovra

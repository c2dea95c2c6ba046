#pragma once

#include "web/community/UniversalBreak.h"
#include "web/messages/MessageRecords.h"

namespace ovra {

/// A conversation row of the mailbox: the partner's name with the count of messages, the partner's picture once it
/// is there, and the sign of messages not yet seen. Its data is the partner's id.
class MessangerClientTile : public ovra::UniversalBreak {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row of the mailbox")
    /// Whether it holds messages that the user has not seen.
    Q_PROPERTY(bool marked READ IsMarked NOTIFY markedChanged)
    /// Whether its conversation is the one open beside the list.
    Q_PROPERTY(bool current READ IsCurrent NOTIFY currentChanged)

public:
    /// Without a picture until an avatar arrives.
    MessangerClientTile(ConversationRecord record, VoidMethod onClick, QObject* parent = nullptr);

    /// "Anna [12]"
    [[nodiscard]] static QString TitleOf(const ConversationRecord& record);
    /// Where a partner's picture is kept.
    [[nodiscard]] static QString AvatarPath(const QString& avatar);

    /// Shows the picture from the avatars' folder, fetching it into that folder first when it is not there.
    void LoadAvatar(const QString& avatar);
    /// Shows the picture if the file is there.
    void LoadFile(const QString& avatar);
    void Sign();
    void UnSign();

    [[nodiscard]] const ConversationRecord& Record() const { return record_; }
    [[nodiscard]] bool IsMarked() const { return marked_; }
    [[nodiscard]] bool IsCurrent() const { return current_; }
    void SetCurrent(bool current);

signals:
    void markedChanged();
    void currentChanged();

private:
    ConversationRecord record_;
    bool marked_ = false;
    bool current_ = false;
};

}  // namespace ovra

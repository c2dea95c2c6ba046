#pragma once

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "framework/scene/Garbage.h"
#include "platform/Json.h"
#include "web/community/CommunityMethods.h"
#include "web/community/cloud/IMessangerUnit.h"

namespace ovra {

class Resources_Mine;

/// One friend on the friends list of the cloud panel: the name and picture, whether the friend is chosen to share
/// with, and the way to end the friendship.
class ContactUnit : public QObject, public IClear, public IMessangerUnit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tile of the friends list")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QImage avatar READ Avatar NOTIFY avatarChanged)
    Q_PROPERTY(bool chosen READ IsChosen NOTIFY changed)
    Q_PROPERTY(bool newMessage READ HasNewMessage NOTIFY changed)

public:
    ContactUnit(Resources_Mine& panel, QObject* parent);

    /// The two flags are kept by the caller's form and mean nothing to a friend's tile.
    void Initialize(const Json& record, bool newMessage, bool newContact);
    /// Reads the picture from the avatars folder, when there is one.
    void LoadAvatar();
    /// Chooses the friend, or takes the choice back.
    Q_INVOKABLE void OnClick();
    void Unmark();
    /// Asks, then ends the friendship.
    Q_INVOKABLE void DeleteContact();
    /// The answer of the friends service, which may come after the tile has gone.
    static void DeleteCallback(Resources_Mine& panel, const CommunityReply& reply);
    /// Lets the picture go.
    void Clear() override;
    void ReceiveNew() override;

    [[nodiscard]] int ID() const { return id_; }
    [[nodiscard]] const QString& PushID() const { return pushid_; }
    [[nodiscard]] const QString& Title() const { return title_; }
    [[nodiscard]] const QImage& Avatar() const { return avatar_; }
    [[nodiscard]] bool IsChosen() const { return chosen_; }
    [[nodiscard]] bool HasNewMessage() const { return newMessage_; }
    [[nodiscard]] bool AvatarGenerated() const { return avatarGenerated_; }
    [[nodiscard]] const Json& Record() const { return json_; }

signals:
    void changed();
    void avatarChanged();

private:
    Resources_Mine& panel_;
    int id_ = 0;
    QString pushid_;
    QString title_;
    QImage avatar_;
    bool chosen_ = false;
    bool newMessage_ = false;
    Json json_;
    /// A plain file name, or empty.
    QString avatarName_;
    bool avatarGenerated_ = false;
    bool cleared_ = false;
};

}  // namespace ovra

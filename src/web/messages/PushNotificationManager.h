#pragma once

#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include "framework/scene/Callbacks.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"

namespace ovra {

/// The kind of a notice to another user's device.
enum class NotifyType { Message = 0, NewFriend = 1, SharedResource = 2 };

/// The one way by which the community would notify other users' devices: of a message, a new friend or a shared
/// resource. The app has no push service, so a notice goes nowhere and the user's own push id stays "1"; the callers
/// keep their calls, so that a service can be put behind them.
class PushNotificationManager : public ovra::SefuBehaviour, public Published<PushNotificationManager> {
    Q_OBJECT

public:
    enum class Picture { NotSet = 0, Logo = 1 };
    enum class Sound { NotSet = 0, Alarm = 1 };

    /// The app's identifier at a push service.
    QString appID;
    int defaultSound = 0;
    int defaultPicture = 0;

    [[nodiscard]] static PushNotificationManager* Self() { return Instance(); }
    [[nodiscard]] static QString UserID();

    void OnLateAppStart() override;

    /// Would ask the push service for the user's id; there is none, so `callback` is never called.
    static void GetUserID(const StringMethod& callback);
    static void CatchUserID(const QString& uid);

    /// Sends nothing and calls nothing back. `content` is the text by language code; `toUsers` are push ids.
    static void SendNotification(const QHash<QString, QString>& content, NotifyType type, const QStringList& toUsers,
                                 const QVariantMap& parameters, const ResponseMethod& log = {},
                                 Picture smallIcon = Picture::Logo, Picture largeIcon = Picture::Logo,
                                 Picture bigPicture = Picture::NotSet, Sound sound = Sound::NotSet,
                                 const QString& ledColor = "00FF00FF");

private:
    QString userID_ = "1";
};

}  // namespace ovra

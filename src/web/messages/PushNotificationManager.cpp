/*
 * Keeps one push id in the shared instance and accepts notices without delivering them: start-up
 * asks for an id with CatchUserID as the callback, but GetUserID never runs it, so this path
 * leaves the id at "1".
 */
#include "web/messages/PushNotificationManager.h"

#include "platform/Log.h"

namespace ovra {

// Without an instance the answer is the same "1" that a new instance starts with, so callers need
// no null check.
QString PushNotificationManager::UserID() {
    return Instance() ? Instance()->userID_ : QStringLiteral("1");
}

void PushNotificationManager::OnLateAppStart() {
    Log::Info("Push notifications: initialised");
    GetUserID([](const QString& uid) { CatchUserID(uid); });
}

void PushNotificationManager::GetUserID(const StringMethod& /*callback*/) {
    Log::Info("Push notifications: no service to ask for the user's id");
}

void PushNotificationManager::CatchUserID(const QString& uid) {
    if (Instance()) {
        Instance()->userID_ = uid;
    }
}

void PushNotificationManager::SendNotification(const QHash<QString, QString>& /*content*/, NotifyType /*type*/,
                                               const QStringList& /*toUsers*/, const QVariantMap& /*parameters*/,
                                               const ResponseMethod& /*log*/, Picture /*smallIcon*/,
                                               Picture /*largeIcon*/, Picture /*bigPicture*/, Sound /*sound*/,
                                               const QString& /*ledColor*/) {}

}  // namespace ovra

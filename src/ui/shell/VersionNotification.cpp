/*
 * Asks until the answer is yes. It is the key's presence that counts, not the value stored under
 * it.
 */
#include "ui/shell/VersionNotification.h"

#include "framework/scene/CommonManager.h"
#include "platform/Preferences.h"
#include "ui/dialogs/PopUpYesNo.h"

namespace ovra::VersionNotification {

void DisplayCriticalMessage(const QString& key, const QString& message) {
    if (!Preferences::HasKey(key)) {
        PopUpYesNo::Create(message, CommonManager::TurnOff, [key] { Preferences::SetInt(key, 1); });
    }
}

}  // namespace ovra::VersionNotification

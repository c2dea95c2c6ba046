#pragma once

#include <QString>

namespace ovra::VersionNotification {

/// A notice that must be accepted once: yes is remembered under the preference `key`, no quits the app.
void DisplayCriticalMessage(const QString& key, const QString& message);

}  // namespace ovra::VersionNotification

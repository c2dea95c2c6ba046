#pragma once

#include <QString>

#include "platform/system/Opener.h"

// The system's folders, settings screens and viewers. Whatever cannot be opened is logged.
namespace ovra::AndroidJavaUti {

/// Where the user finds exports such as backups and printed boards.
[[nodiscard]] QString Storage();
[[nodiscard]] QString DownloadsStorage();

/// -1 when it is unknown, which callers take for an old system.
[[nodiscard]] int GetSDKInt();

void GoToSettings(SettingsPage page);

namespace URL {

/// Shows a file in a program that suits its extension. False when none was started.
bool Open(const QString& path);
/// Hands an app package to the system's installer.
void OpenAPK(const QString& path);
/// Shows a web page. Addresses come from the service too, so no other kind is opened.
void OpenAddress(const QString& address);

}  // namespace URL
}  // namespace ovra::AndroidJavaUti

namespace ovra::AndroidSettings {

/// Asks first, as it leaves the app.
void OpenAccessibilitySettings();

}  // namespace ovra::AndroidSettings

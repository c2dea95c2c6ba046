#pragma once

#include <QObject>

#include "framework/scene/Callbacks.h"
#include "platform/InstallerLauncher.h"

namespace ovra {

/// Updates the app on Windows: downloads a version's installer, and runs it once its signature has been checked.
class InstallerWIN : public QObject {
public:
    InstallerWIN(QString endpoint, InstallerLauncher& launcher) : endpoint_(std::move(endpoint)), launcher_(launcher) {}

    /// Deletes the installers of other versions. `callback` runs once the file is there; `log` gets the percentage.
    void DownloadInstaller(const QString& version, VoidMethod callback, StringMethod log = {});
    /// Downloads first when needed. The app quits when the installer has started.
    void Install();

    [[nodiscard]] const QString& InstallerPath() const { return path_; }

private:
    void InstallContinue();

    QString endpoint_;
    InstallerLauncher& launcher_;
    QString version_;
    QString path_;
    bool downloading_ = false;
};

}  // namespace ovra

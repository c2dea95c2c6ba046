#pragma once

#include <QString>

namespace ovra {

/// The operating system's part in running a downloaded installer.
class InstallerLauncher {
public:
    virtual ~InstallerLauncher() = default;

    /// Whether the file carries a valid code signature of the app's publisher.
    [[nodiscard]] virtual bool IsSignedByPublisher(const QString& path) const = 0;
    /// Starts it with an administrator's rights.
    virtual bool StartElevated(const QString& path) = 0;
};

/// For systems that cannot check the signature: nothing that was downloaded is ever run there.
class RefusingInstallerLauncher : public InstallerLauncher {
public:
    [[nodiscard]] bool IsSignedByPublisher(const QString& /*path*/) const override { return false; }
    bool StartElevated(const QString& /*path*/) override { return false; }
};

}  // namespace ovra

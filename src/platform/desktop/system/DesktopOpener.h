#pragma once

#include "platform/system/Opener.h"

namespace ovra {

/// Opens things in the desktop's default programs.
class DesktopOpener : public Opener {
public:
    /// `fileOpener` is the program that hands a file to the desktop's program for its type.
    explicit DesktopOpener(QString fileOpener = "xdg-open") : fileOpener_(std::move(fileOpener)) {}

    /// False also when the desktop has no program for the file, so that the user can be told where it is.
    bool OpenFile(const QString& path, const QString& mimeType) override;
    bool OpenAddress(const QUrl& address) override;
    bool OpenSettings(SettingsPage page) override;

private:
    QString fileOpener_;
};

}  // namespace ovra

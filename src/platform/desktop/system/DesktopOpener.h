#pragma once

#include "platform/system/Opener.h"

namespace ovra {

/// Opens things in the desktop's default programs.
class DesktopOpener : public Opener {
public:
    bool OpenFile(const QString& path, const QString& mimeType) override;
    bool OpenAddress(const QUrl& address) override;
    bool OpenSettings(SettingsPage page) override;
};

}  // namespace ovra

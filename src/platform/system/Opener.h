#pragma once

#include <QString>
#include <QUrl>

namespace ovra {

enum class SettingsPage { Application, Accessibility };

/// Hands files, addresses and settings to the system's other programs. Each call answers whether one was started.
class Opener {
public:
    virtual ~Opener() = default;

    /// `mimeType` is empty when it is not known. False when no program takes the file.
    virtual bool OpenFile(const QString& path, const QString& mimeType) = 0;
    virtual bool OpenAddress(const QUrl& address) = 0;
    virtual bool OpenSettings(SettingsPage page) = 0;
};

}  // namespace ovra

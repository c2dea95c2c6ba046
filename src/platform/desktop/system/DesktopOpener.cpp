#include "platform/desktop/system/DesktopOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace ovra {

bool DesktopOpener::OpenFile(const QString& path, const QString& /*mimeType*/) {
    const QFileInfo file(path);
    return file.exists() && OpenAddress(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool DesktopOpener::OpenAddress(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

bool DesktopOpener::OpenSettings(SettingsPage page) {
    // Desktops share no address for their settings, so the two common ones are tried.
    const bool accessibility = page == SettingsPage::Accessibility;
    return QProcess::startDetached("gnome-control-center", {accessibility ? "universal-access" : "applications"}) ||
           QProcess::startDetached("systemsettings", accessibility ? QStringList{"kcm_access"} : QStringList{});
}

}  // namespace ovra

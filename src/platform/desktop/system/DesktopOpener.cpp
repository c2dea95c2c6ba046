#include "platform/desktop/system/DesktopOpener.h"

#include <memory>

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace ovra {
namespace {

/// How long the opener may take to say that it found no program. One that runs longer is showing the file.
constexpr int kAnswerMs = 1500;

}  // namespace

bool DesktopOpener::OpenFile(const QString& path, const QString& /*mimeType*/) {
    const QFileInfo file(path);
    if (!file.exists()) {
        return false;
    }
    // Asking the desktop services would only tell whether the opener started, not whether it found a program.
    auto opening = std::make_unique<QProcess>();
    opening->setProcessChannelMode(QProcess::ForwardedChannels);
    opening->start(fileOpener_, {file.absoluteFilePath()});
    if (!opening->waitForStarted()) {
        return false;
    }
    // The opener hands the file on and ends, or runs the viewer itself until the user closes it.
    if (!opening->waitForFinished(kAnswerMs)) {
        QProcess* running = opening.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        return true;
    }
    return opening->exitStatus() == QProcess::NormalExit && opening->exitCode() == 0;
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

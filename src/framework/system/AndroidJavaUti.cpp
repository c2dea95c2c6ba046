/*
 * Looks up the system's folders and version, and opens files, web pages and settings screens
 * through the devices that Native holds, so Native must exist before anything is opened. Both ways
 * of opening a file meet in OpenAs, which logs a failure; Open alone also returns it to the
 * caller.
 */
#include "framework/system/AndroidJavaUti.h"

#include <QFileInfo>
#include <QHash>

#include "framework/scene/Notices.h"
#include "framework/system/Native.h"
#include "platform/Log.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

const QString kPackageType = "application/vnd.android.package-archive";

QString MimeTypeOf(const QString& extension) {
    static const QHash<QString, QString> types{
        {"bmp", "image/*"}, {"png", "image/*"}, {"gif", "image/*"},         {"jpg", "image/*"}, {"jpeg", "image/*"},
        {"mp4", "video/*"}, {"flv", "video/*"}, {"avi", "video/*"},         {"mkv", "video/*"}, {"mp3", "audio/*"},
        {"wav", "audio/*"}, {"ogg", "audio/*"}, {"pdf", "application/pdf"},
    };
    // An extension outside the table gives an empty type, which Open passes on as it is.
    return types.value(extension);
}

bool OpenAs(const QString& path, const QString& mimeType) {
    const bool opened = Native::System().opener->OpenFile(path, mimeType);
    if (!opened) {
        Log::Info(QString("Cannot open \"%1\"").arg(path));
    }
    return opened;
}

}  // namespace

QString AndroidJavaUti::Storage() {
    return Profile::Paths().storage;
}

QString AndroidJavaUti::DownloadsStorage() {
    return Profile::Paths().downloads;
}

int AndroidJavaUti::GetSDKInt() {
    return Native::System().apiLevel;
}

void AndroidJavaUti::GoToSettings(SettingsPage page) {
    if (!Native::System().opener->OpenSettings(page)) {
        Log::Warning("Cannot open the system's settings");
    }
}

bool AndroidJavaUti::URL::Open(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    return OpenAs(path, extension == "apk" ? kPackageType : MimeTypeOf(extension));
}

void AndroidJavaUti::URL::OpenAPK(const QString& path) {
    OpenAs(path, kPackageType);
}

void AndroidJavaUti::URL::OpenAddress(const QString& address) {
    const QUrl url(address);
    // QUrl lowers the scheme's case, so "HTTPS" passes too. An address without a scheme, or with
    // one such as "file", is logged and never reaches the opener.
    const bool isWebPage = url.isValid() && (url.scheme() == "https" || url.scheme() == "http");
    if (!isWebPage || !Native::System().opener->OpenAddress(url)) {
        Log::Info(QString("Cannot open \"%1\"").arg(address));
    }
}

void AndroidSettings::OpenAccessibilitySettings() {
    // Going back does nothing, as its callback is empty.
    Notices::Instance()->AskYesNo(
        "Więcej opcji i instalacja kolejnych lektorów dostępne w ustawieniach systemu. "
        "Otworzyć ustawienia dostępności systemu?"_pl,
        {}, [] { AndroidJavaUti::GoToSettings(SettingsPage::Accessibility); });
}

}  // namespace ovra

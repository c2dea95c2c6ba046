/*
 * Sends the installation's details to the web service and, when the answer names a different
 * version with a web link, stores the link and emits `newVersionKnown`. Until then the link is
 * empty and `OpenDownloadLink` does nothing. A failed or unusable answer ends without a signal.
 */
#include "data/sync/VersionCheck.h"

#include <QUrl>

#include "framework/net/ServerAnswer.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/CommonManager.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

/// The system's opener would also start a local file or another program.
bool IsWebAddress(const QString& link) {
    // QUrl gives the scheme in lower case, so `HTTPS` passes as well. A link without a scheme
    // gives an empty string and is refused.
    const QString scheme = QUrl(link).scheme();
    return scheme == u"https" || scheme == u"http";
}

}  // namespace

void VersionCheck::Check(const ClientInfo& client) {
    const Form form{{"user_id", QString::number(UserConfig::Instance()->USER_ID)},
                    {"device_id", client.deviceID},
                    {"apk_version", client.appVersion},
                    {"os_version", QString::number(client.osVersion)},
                    {"os", "AND"}};
    const auto onReply = [this, ownVersion = client.appVersion](bool success, const QString& text) {
        const auto answer = success ? ServerAnswer::Parse(text) : std::nullopt;
        // `front()` below needs an array with at least one element.
        if (!answer || !answer->IsCode100() || !answer->data.is_array() || answer->data.empty()) {
            return;
        }
        const Json& latest = answer->data.front();
        const QString link = AsText(Member(latest, "link")).value_or(QString());
        // Versions are compared for being different, not for being higher: to an app at 2.1, both
        // 2.2 and 2.0 are news. An answer without a version falls back to the app's own and so is
        // none.
        if (AsText(Member(latest, "version")).value_or(ownVersion) != ownVersion && IsWebAddress(link)) {
            // Stored before the signal, so that a slot run by it can open the link directly.
            downloadLink_ = link;
            emit newVersionKnown();
        }
    };
    ServerManager::SendForm(this, form, ServerManager::MethodUrl("CheckVersion"), onReply);
}

void VersionCheck::OpenDownloadLink() const {
    if (!downloadLink_.isEmpty()) {
        CommonManager::OpenURL(downloadLink_);
    }
}

}  // namespace ovra

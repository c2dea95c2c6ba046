#pragma once

#include <QObject>

namespace ovra {

/// How this installation introduces itself to the web service.
struct ClientInfo {
    QString deviceID;
    QString appVersion;
    /// The Android API level; 0 on any other system.
    int osVersion = 0;
};

/// Asks the web service whether it offers another version of the app.
class VersionCheck : public QObject {
    Q_OBJECT

public:
    void Check(const ClientInfo& client);
    /// Opens the new version's address in the browser.
    void OpenDownloadLink() const;

signals:
    void newVersionKnown();

private:
    QString downloadLink_;
};

}  // namespace ovra

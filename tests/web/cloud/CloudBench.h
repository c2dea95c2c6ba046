#pragma once

#include <QTemporaryDir>

#include "framework/net/DownloadQueue.h"
#include "framework/net/ServerManager.h"
#include "service/Service.h"
#include "settings/UserConfig.h"
#include "support/ui/ShellBench.h"
#include "web/community/View_Resources.h"
#include "web/community/cloud/Resources_Mine.h"

namespace ovra::test {

/// The community screen with its cloud panel, before a real service of its own with three accounts: Ala and Bob are
/// friends, Ewa knows nobody. The device is Ala's until `Become` says otherwise.
class CloudBench : public ShellBench {
protected:
    CloudBench();

    void Build(Scene& built) override;

    /// The device now speaks for that account; the panel opens anew when it was open.
    static void Become(const service::Account& account);
    /// From the home menu, and waits for the cloud list.
    void OpenCloud();
    /// Reopens the panel as a reload does, and waits for the cloud list.
    void Reload();
    /// A table with phrases, stored as the user's.
    static void AddTable(const QString& name, const QStringList& phrases);
    [[nodiscard]] static QStringList TableNames();
    /// The titles of the tiles of a list, in order.
    [[nodiscard]] static QStringList Titles(const QList<QObject*>& tiles);
    /// Taps "Tak" on the question, which must be on show.
    void Confirm(const QString& question) const;
    /// Waits for the information dialog with that text and closes it.
    void Acknowledge(const QString& message) const;

    [[nodiscard]] static Resources_Mine& Panel() { return *Resources_Mine::Instance(); }

    QTemporaryDir serviceFolder;
    std::optional<service::Service> service;
    service::Account ala;
    service::Account bob;
    service::Account ewa;
};

}  // namespace ovra::test

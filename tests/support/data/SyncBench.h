#pragma once

#include "data/sync/DataSync.h"
#include "framework/net/ServerManager.h"
#include "support/data/DataBench.h"

namespace ovra::test {

/// A scene whose model stays empty until it is loaded as in the app, from the profile or from `webService`.
class SyncBench : public DataBench {
protected:
    void Build(Scene& scene) override;
    void LoadDatabase() override {}

    /// Restarts, waits until the synchronisation is over, and answers what the start-up screen was told.
    bool Start();
    /// Waits for the running request and its pictures.
    void Settle();

    /// Set it in the fixture's constructor.
    ServiceAccess webService;
    DataSync* sync = nullptr;
    QList<bool> answers;
};

}  // namespace ovra::test

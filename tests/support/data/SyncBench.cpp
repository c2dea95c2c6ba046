/*
 * Places the loader, the server manager and the download queue in the scene ahead of the data
 * components, then drives a start-up synchronisation to its end by stepping until the answer is
 * in.
 */
#include "support/data/SyncBench.h"

#include "framework/net/DownloadQueue.h"
#include "framework/net/TransferStatus.h"

namespace ovra::test {

void SyncBench::Build(Scene& scene) {
    scene.Add<SynchLoaderCtrl>();
    scene.Add<ServerManager>(webService);
    scene.Add<DownloadQueue>();
    DataBench::Build(scene);
    sync = &scene.Add<DataSync>(ClientInfo{.deviceID = "device", .appVersion = "1.0"});
}

bool SyncBench::Start() {
    Restart();
    // An answer kept from an earlier start would satisfy the wait below too soon.
    answers.clear();
    DataSync::AppStart(&owner, [this](bool success) { answers.append(success); });
    EXPECT_TRUE(StepUntil([this] { return !answers.isEmpty() && !sync->IsActualizing(); }, Seconds{120}));
    EXPECT_EQ(answers.size(), 1);
    return answers.value(0);
}

void SyncBench::Settle() {
    ASSERT_TRUE(StepUntil([this] { return !sync->IsActualizing(); }));
}

}  // namespace ovra::test

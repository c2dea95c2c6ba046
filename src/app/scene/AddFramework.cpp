#include "app/scene/SceneBuilders.h"
#include "framework/AndroidJavaUti.h"
#include "framework/Garbage.h"
#include "framework/Native.h"
#include "framework/net/DownloadQueue.h"
#include "framework/net/ServerManager.h"
#include "framework/net/TransferStatus.h"
#include "platform/Preferences.h"

namespace ovra {

void AddFramework(const SceneContext& context) {
    Scene& scene = context.scene;
    QObject::connect(Preferences::Instance(), &Preferences::saveFailed, IO::Instance(),
                     [](const WriteResult& failure) { IO::Report(failure); });
    scene.Add<Garbage>();
    scene.Add<Native>(context.devices.system);
    QObject::connect(CommonManager::Instance(), &CommonManager::openUrlRequested, Native::Instance(),
                     AndroidJavaUti::URL::OpenAddress);
    scene.Add<DownloadUploadStatus>();
    scene.Add<SynchLoaderCtrl>();
    scene.Add<ServerManager>(context.service);
    scene.Add<DownloadQueue>();
}

}  // namespace ovra

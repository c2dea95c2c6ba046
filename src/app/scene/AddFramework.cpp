#include "app/scene/SceneBuilders.h"
#include "framework/net/DownloadQueue.h"
#include "framework/net/ServerManager.h"
#include "framework/net/TransferStatus.h"
#include "framework/scene/Garbage.h"
#include "framework/system/AndroidJavaUti.h"
#include "framework/system/Native.h"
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

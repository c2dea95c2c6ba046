/*
 * Adds the system and network components and routes two signals, failed preference saves to IO and
 * requested addresses to a tutorial clip or the system.
 */
#include "app/scene/SceneBuilders.h"
#include "framework/net/DownloadQueue.h"
#include "framework/net/ServerManager.h"
#include "framework/net/TransferStatus.h"
#include "framework/scene/Garbage.h"
#include "framework/system/AndroidJavaUti.h"
#include "framework/system/Native.h"
#include "personal/tutorials/Tutorial.h"
#include "platform/Preferences.h"

namespace ovra {

void AddFramework(const SceneContext& context) {
    Scene& scene = context.scene;
    // Having IO as the context ends the connection with that object.
    QObject::connect(Preferences::Instance(), &Preferences::saveFailed, IO::Instance(),
                     [](const WriteResult& failure) { IO::Report(failure); });
    scene.Add<Garbage>();
    scene.Add<Native>(context.devices.system);
    // Native is the context here, so it has to be added before this line.
    QObject::connect(CommonManager::Instance(), &CommonManager::openUrlRequested, Native::Instance(),
                     [](const QString& address) {
                         // A screen's help names one of the app's own clips, which plays inside the app, where every
                         // access method can close it again.
                         if (Tutorial* tutorials = Tutorial::Instance(); tutorials && tutorials->PlayAddress(address)) {
                             // Without this return, a clip that already plays inside would be
                             // opened outside as well. Tutorials are looked up on each request,
                             // and while there are none the address goes straight out.
                             return;
                         }
                         AndroidJavaUti::URL::OpenAddress(address);
                     });
    scene.Add<DownloadUploadStatus>();
    scene.Add<SynchLoaderCtrl>();
    scene.Add<ServerManager>(context.service);
    scene.Add<DownloadQueue>();
}

}  // namespace ovra

/*
 * Adds the data components and runs the sync actions each time the application becomes active.
 */
#include <QGuiApplication>

#include "app/scene/SceneBuilders.h"
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "data/images/OwnPictures.h"
#include "data/packages/Packages.h"
#include "data/sync/DataSync.h"

namespace ovra {

void AddData(const SceneContext& context) {
    Scene& scene = context.scene;
    scene.Add<ImageUtility>();
    scene.Add<OwnPictures>();
    scene.Add<Data>();
    scene.Add<Packages>();

    // Application sets the version before it builds a scene, so it is filled in by now.
    auto& sync = scene.Add<DataSync>(
        ClientInfo{.deviceID = context.devices.info.identifier, .appVersion = QCoreApplication::applicationVersion()});
    // The application object outlives the scene, so sync is the context: the connection ends when
    // it is destroyed.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &sync, [&sync](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            sync.RunSynchActions();
        }
    });
}

}  // namespace ovra

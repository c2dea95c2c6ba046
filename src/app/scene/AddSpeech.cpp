#include <QGuiApplication>

#include "app/scene/SceneBuilders.h"
#include "communication/speech/AudioController.h"
#include "communication/speech/SpeakerController.h"

namespace ovra {

void AddSpeech(const SceneContext& context) {
    auto& speaker = context.scene.Add<SpeakerController>(*context.devices.speech);
    // A window that has only lost the focus is not paused.
    QObject::connect(
        qGuiApp, &QGuiApplication::applicationStateChanged, &speaker,
        [&speaker](Qt::ApplicationState state) { speaker.OnApplicationPause(state == Qt::ApplicationSuspended); });
    context.scene.Add<AudioController>(*context.devices.audio);
}

}  // namespace ovra

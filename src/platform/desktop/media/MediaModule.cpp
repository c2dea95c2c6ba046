/*
 * Offers Qt Multimedia's sound output, microphone, camera and video player through one factory
 * object, reached by an exported C entry.
 */
#include "platform/desktop/media/MediaModule.h"

#include "platform/desktop/media/DesktopAudio.h"
#include "platform/desktop/media/DesktopCamera.h"
#include "platform/desktop/media/DesktopVideo.h"

namespace ovra {
namespace {

class QtMediaDevices : public MediaDevices {
public:
    std::unique_ptr<AudioOutput> NewAudioOutput() override { return std::make_unique<DesktopAudioOutput>(); }
    std::unique_ptr<Microphone> NewMicrophone() override { return std::make_unique<DesktopMicrophone>(); }
    std::unique_ptr<Camera> NewCamera() override { return std::make_unique<DesktopCamera>(); }
    std::unique_ptr<VideoOutput> NewVideoOutput() override { return std::make_unique<DesktopVideoOutput>(); }
};

}  // namespace
}  // namespace ovra

extern "C" __attribute__((visibility("default"))) ovra::MediaDevices* ovra_MediaDevices() {
    // Built at the first call and shared by later ones. The library keeps the factory, so callers
    // must not delete it, while they own the devices it makes.
    static ovra::QtMediaDevices devices;
    return &devices;
}

#pragma once

#include <memory>

#include <QString>

#include "platform/AudioDevices.h"
#include "platform/VideoDevices.h"
#include "platform/system/Camera.h"

// Sound, the microphone, the camera and the tutorial clips through the app's media module, which is loaded at the
// first sound, recording, photo or clip: the board has no use for the pages of Qt Multimedia and of the sound system's
// libraries. Without the module each of them fails as it does on a machine without the device, and says so in the log.
namespace ovra {

class MediaDevices;

/// Where the app's media module lies: `lib/ovra` beside the program's folder.
[[nodiscard]] QString MediaModulePath();

/// The devices of the module at `path`, loaded at the first call for it; null, with a warning, when it cannot be.
[[nodiscard]] MediaDevices* LoadMediaDevices(const QString& path);

class LoadedAudioOutput : public AudioOutput {
public:
    explicit LoadedAudioOutput(QString module = MediaModulePath());
    ~LoadedAudioOutput() override;

    /// The module is not loaded before the player's first sound.
    [[nodiscard]] std::unique_ptr<AudioPlayer> NewPlayer() override;

private:
    class Player;

    /// Null without the module.
    AudioOutput* Output();

    QString module_;
    std::unique_ptr<AudioOutput> output_;
};

class LoadedMicrophone : public Microphone {
public:
    explicit LoadedMicrophone(QString module = MediaModulePath());
    ~LoadedMicrophone() override;

    bool Start(int seconds, int frequency, bool loop) override;
    void Stop() override;
    [[nodiscard]] bool IsRecording() const override;
    [[nodiscard]] AudioClip Recorded(std::optional<qsizetype> lastFrames) const override;

private:
    QString module_;
    std::unique_ptr<Microphone> microphone_;
};

class LoadedCamera : public Camera {
public:
    explicit LoadedCamera(QString module = MediaModulePath());
    ~LoadedCamera() override;

    [[nodiscard]] std::unique_ptr<Stream> Start(FrameHandler onFrame, FailureHandler onFailure) override;

private:
    QString module_;
    std::unique_ptr<Camera> camera_;
};

class LoadedVideoOutput : public VideoOutput {
public:
    explicit LoadedVideoOutput(QString module = MediaModulePath());
    ~LoadedVideoOutput() override;

    /// Without the module, a player whose clip fails as on a system without a media player.
    [[nodiscard]] std::unique_ptr<VideoPlayer> NewPlayer(VideoPlayer::Handlers handlers) override;

private:
    QString module_;
    std::unique_ptr<VideoOutput> output_;
};

}  // namespace ovra

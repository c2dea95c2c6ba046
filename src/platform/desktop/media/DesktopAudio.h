#pragma once

#include <QAudioFormat>

#include "platform/AudioDevices.h"

class QAudioSource;

namespace ovra {

/// The default output of Qt Multimedia.
class DesktopAudioOutput : public AudioOutput {
public:
    [[nodiscard]] std::unique_ptr<AudioPlayer> NewPlayer() override;
};

/// The default input of Qt Multimedia. It records at the device's own rate and resamples.
class DesktopMicrophone : public Microphone {
public:
    DesktopMicrophone();
    ~DesktopMicrophone() override;

    bool Start(int seconds, int frequency, bool loop) override;
    void Stop() override;
    [[nodiscard]] bool IsRecording() const override;
    [[nodiscard]] AudioClip Recorded(std::optional<qsizetype> lastFrames) const override;

private:
    void Take(const QByteArray& bytes);

    std::unique_ptr<QAudioSource> source_;
    QAudioFormat format_;
    QByteArray captured_;
    qsizetype capacity_ = 0;
    int frequency_ = 1;
    bool loop_ = false;
};

}  // namespace ovra

#pragma once

#include "platform/AudioDevices.h"
#include "platform/FrameLoop.h"

namespace ovra {

/// Measures how loud the microphone is in every frame, and notices a click.
class MicInput : public QObject {
public:
    static constexpr int kSampleWindow = 128;

    explicit MicInput(Microphone& microphone) : microphone_(microphone) {}
    ~MicInput() override { Disable(); }

    void Enable();
    void Disable();

    /// The largest square among the newest samples.
    [[nodiscard]] float MicLoudness() const { return micLoudness_; }
    [[nodiscard]] bool IsClickDetected() const { return clickDetected_; }

private:
    [[nodiscard]] float LevelMax() const;
    void Update();

    Microphone& microphone_;
    std::optional<FrameLoop::Handle> listening_;
    float micLoudness_ = 0;
    bool clickDetected_ = false;
};

}  // namespace ovra

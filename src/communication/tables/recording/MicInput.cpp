/*
 * Polls the microphone once a frame between Enable and Disable and keeps the latest level.
 * listening_ is set only when the microphone has started, so a failed Enable can be repeated and a
 * second Disable does nothing.
 */
#include "communication/tables/recording/MicInput.h"

#include "platform/Log.h"

namespace ovra {
namespace {

/// Only the newest samples are read, so a short loop does.
constexpr int kLoopSeconds = 1;
constexpr int kFrequency = 44'100;
// Held against a squared sample, so it stands for an amplitude of about 0.00003.
constexpr float kClickLevel = 1e-9F;

}  // namespace

void MicInput::Enable() {
    if (!listening_ && microphone_.Start(kLoopSeconds, kFrequency, true)) {
        listening_ = FrameLoop::Instance()->EachFrame(this, [this] {
            Update();
            return true;
        });
    }
}

void MicInput::Disable() {
    if (const auto listening = std::exchange(listening_, std::nullopt)) {
        FrameLoop::Instance()->Stop(*listening);
        microphone_.Stop();
    }
}

float MicInput::LevelMax() const {
    // The very last sample may still be being written.
    const QList<float> samples = microphone_.Recorded(kSampleWindow + 1).samples;
    float level = 0;
    // Until 129 samples exist, the level stays 0.
    if (samples.size() > kSampleWindow) {
        for (const float value : samples.first(kSampleWindow)) {
            level = std::max(level, value * value);
        }
    }
    return level;
}

void MicInput::Update() {
    micLoudness_ = LevelMax();
    const bool wasClick = std::exchange(clickDetected_, micLoudness_ > kClickLevel);
    if (!wasClick) {
        Log::Info(QString::number(micLoudness_));
    }
    // Logged only in the frame in which the level rises above the limit; clickDetected_ stays true
    // while it remains there.
    if (!wasClick && clickDetected_) {
        Log::Info("Clicked");
    }
}

}  // namespace ovra

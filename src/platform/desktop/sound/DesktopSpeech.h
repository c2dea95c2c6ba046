#pragma once

#include <QThread>
#include <QTimer>

#include "platform/SpeechEngine.h"
#include "platform/desktop/sound/EspeakSpeech.h"

namespace ovra {

class NativeSpeech;

/// Speech on a Linux desktop: speech-dispatcher is the native path and the eSpeak NG program the fallback.
class DesktopSpeech : public SpeechEngine {
public:
    DesktopSpeech();
    ~DesktopSpeech() override;

    [[nodiscard]] bool IsStarting() const override;
    [[nodiscard]] bool IsAvailable() const override { return !Voices().isEmpty(); }
    [[nodiscard]] QList<Voice> Voices() const override;

    void SpeakNative(const SpeechRequest& request) override;
    void SpeakFallback(const SpeechRequest& request) override { fallback_.Speak(request); }
    void Stop() override;

private:
    [[nodiscard]] bool HasNativeVoices() const { return nativeVoices_ && !nativeVoices_->isEmpty(); }

    std::unique_ptr<QThread> thread_;
    /// Lives on `thread_` and is deleted when that ends.
    NativeSpeech* native_;
    EspeakSpeech fallback_;
    std::optional<QList<Voice>> nativeVoices_;
    std::optional<QList<Voice>> fallbackVoices_;
    /// Runs from a request to the native path until that begins to speak.
    QTimer patience_;
    int awaited_ = 0;
};

}  // namespace ovra

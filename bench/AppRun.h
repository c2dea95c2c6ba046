#pragma once

#include <QQuickWindow>

#include "app/Application.h"
#include "bench/Waiting.h"
#include "platform/SpeechEngine.h"
#include "ui/controls/Selectable.h"

namespace ovra::bench {

/// The desktop's speech, and the moment that the last request was handed to it.
class TimedSpeech : public SpeechEngine {
public:
    TimedSpeech(std::unique_ptr<SpeechEngine> engine, const FrameClock*& clock);

    [[nodiscard]] bool IsStarting() const override { return engine_->IsStarting(); }
    [[nodiscard]] bool IsAvailable() const override { return engine_->IsAvailable(); }
    [[nodiscard]] QList<Voice> Voices() const override { return engine_->Voices(); }
    void SpeakNative(const SpeechRequest& request) override;
    void SpeakFallback(const SpeechRequest& request) override;
    void Stop() override { engine_->Stop(); }

    /// On the frame clock; -1 before any.
    qint64 lastRequest = -1;

private:
    void Note();

    std::unique_ptr<SpeechEngine> engine_;
    const FrameClock*& clock_;
};

/// The whole app on a profile in this process: the desktop's devices, the real frame loop, a 1280 x 800 window.
class AppRun {
public:
    explicit AppRun(const QString& profile);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    [[nodiscard]] QQuickWindow& Window() { return app_->Window(); }
    [[nodiscard]] FrameClock& Frames() { return *frames_; }
    [[nodiscard]] TimedSpeech& Speech() { return *speech_; }

    /// Until the home menu is active and a frame has shown it. A fresh profile is signed in first.
    bool WaitForHome();

    /// The frontmost enabled control of that name that a tap can reach, scrolled into view; null when there is none.
    [[nodiscard]] Selectable* Find(const QString& name);
    /// Taps that control; false when there is none.
    bool Tap(const QString& name);
    void TapAt(QPointF point);
    void Type(const QString& text);
    /// Whether every symbol picture on show has arrived or is known to be missing.
    [[nodiscard]] bool PicturesReady();
    /// Waits for a frame drawn after this call.
    bool WaitForNextFrame(Seconds limit = Seconds{10});

    /// Restarts the scene as the app does for a reload, and waits for the home menu.
    bool Reload();

private:
    const FrameClock* clockForSpeech_ = nullptr;
    TimedSpeech* speech_ = nullptr;
    std::optional<Application> app_;
    std::unique_ptr<FrameClock> frames_;
};

}  // namespace ovra::bench

#pragma once

#include "framework/scene/SefuBehaviour.h"
#include "platform/FrameLoop.h"
#include "platform/SpeechEngine.h"

namespace ovra {

/// The app's one speech service. It waits for the device's voices, offers them as a setting, and speaks one text at a
/// time.
class SpeakerController : public SefuBehaviour, public Published<SpeakerController> {
    Q_OBJECT

public:
    explicit SpeakerController(SpeechEngine& engine);
    ~SpeakerController() override;

    void OnAppStart() override;
    /// Coming back from a pause looks for the voices again.
    void OnApplicationPause(bool paused);

    /// Another text interrupts the one being spoken; the same text stops it with `stopIfTheSame`, and else changes
    /// nothing. A text read while the voices are still awaited is spoken when they come.
    static void Read(const QString& text, bool stopIfTheSame);
    static void Silencio();
    /// From the request until the speech has ended.
    [[nodiscard]] static bool IsReading() { return Instance()->isReading_; }
    /// Whether it is this text that is being read.
    [[nodiscard]] static bool IsReading(const QString& text);
    /// An estimate, at the current rate.
    [[nodiscard]] static Seconds GetSpeakTime(const QString& text);

signals:
    /// Speech has begun or ended.
    void readingChanged();

private:
    enum class State { Checking, Ready, NoVoices };

    void StartChecking();
    void CheckLater(int triesLeft);
    [[nodiscard]] bool CheckAvaibility() const;
    void InitializeSpeaker();
    void GiveUp();
    void FollowLanguage();
    void Speak();
    void OnFailed(int id);
    void SetReading(bool reading);

    SpeechEngine& engine_;
    State state_ = State::Checking;
    QList<Voice> voices_;
    QString language_;
    SpeechRequest request_;
    bool isReading_ = false;
    bool onFallback_ = false;
    bool wasBackground_ = false;
    bool showedMessageNoTTS_ = false;
    bool showeMessageNoAudio_ = false;
    FrameLoop::Handle check_ = 0;
};

}  // namespace ovra

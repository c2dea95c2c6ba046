#pragma once

#include "platform/AudioDevices.h"

namespace ovra {

/// The rules of a free-standing recorder with record, play, pause and duration buttons. No screen shows one yet.
class RecorderPanel {
public:
    enum class Duration { FiveSeconds, FiveMinutes, QuarterHour, HalfHour, Hour, TwoHours, FourHours, EightHours };

    RecorderPanel(Microphone& microphone, AudioOutput& output) : microphone_(microphone), player_(output.NewPlayer()) {}
    ~RecorderPanel();
    Q_DISABLE_COPY_MOVE(RecorderPanel)

    void SelectTime(Duration duration);
    /// Needs a duration.
    void Record();
    void StopRecord();
    void Play();
    void StopPlay();
    void Stop();
    /// Pauses or resumes playing, and ends a recording.
    void Pause();
    /// False when nothing is recorded or it could not be written.
    bool SaveToDisk();

    // What the panel shows. A button is lit while it is not the one at work.
    [[nodiscard]] bool IsRecording() const { return ownsMicrophone_ && microphone_.IsRecording(); }
    [[nodiscard]] bool IsPlaying() const { return player_->IsPlaying(); }
    [[nodiscard]] bool IsPaused() const { return paused_; }
    [[nodiscard]] bool IsSelected(Duration duration) const { return duration_ == duration; }
    [[nodiscard]] QString TimeText() const;
    /// The time text is red then.
    [[nodiscard]] bool IsTimeRequired() const { return timeRequired_; }

private:
    Microphone& microphone_;
    std::unique_ptr<AudioPlayer> player_;
    AudioClip clip_;
    std::optional<Duration> duration_;
    bool timeRequired_ = false;
    bool ownsMicrophone_ = false;
    bool paused_ = false;
};

}  // namespace ovra

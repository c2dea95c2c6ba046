/*
 * Replaces speech, playback and the microphone with objects that touch no device. The code under
 * test calls the interfaces; the test sets public fields to choose the answers and reads others to
 * see what was asked. No time passes here: an utterance completes only through `Finish`, and a
 * clip plays until a player or the test changes the shared flag.
 */
#pragma once

#include "platform/AudioDevices.h"
#include "platform/SpeechEngine.h"

namespace ovra::test {

/// Keeps what it was asked to say. An utterance lasts until the test calls `Finish`.
class FakeSpeech : public SpeechEngine {
public:
    [[nodiscard]] bool IsStarting() const override { return starting; }
    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] QList<Voice> Voices() const override { return voices; }

    void SpeakNative(const SpeechRequest& request) override { Speak(request, nativeWorks); }
    void SpeakFallback(const SpeechRequest& request) override { Speak(request, fallbackWorks); }
    void Stop() override { ++stops; }

    void Finish() { emit completed(last.id); }

    bool starting = false;
    bool nativeWorks = true;
    bool fallbackWorks = true;
    QList<Voice> voices{{"German", "de-DE"}, {"English", "en-US"}, {"Polish", "pl-PL"}};
    QStringList spoken;
    SpeechRequest last;
    int stops = 0;

private:
    // Text and `last` are stored before the signal goes out, so a directly connected slot already
    // sees them. A failed request changes neither, and `Finish` still reports the latest one that
    // worked.
    void Speak(const SpeechRequest& request, bool works) {
        if (works) {
            spoken.append((last = request).text);
        }
        works ? emit started(request.id) : emit failed(request.id);
    }
};

/// Keeps what was played. A clip plays until the test clears `playing`.
class FakeAudioOutput : public AudioOutput {
public:
    [[nodiscard]] std::unique_ptr<AudioPlayer> NewPlayer() override { return std::make_unique<Player>(*this); }

    QList<AudioClip> played;
    bool playing = false;

private:
    struct Player : AudioPlayer {
        explicit Player(FakeAudioOutput& output) : output(output) {}

        bool Play(const AudioClip& clip) override {
            output.played.append(clip);
            return output.playing = true;
        }
        void SetPaused(bool paused) override { output.playing = !paused; }
        void Stop() override { output.playing = false; }
        [[nodiscard]] bool IsPlaying() const override { return output.playing; }

        // Players of one output share its `playing` flag, so stopping one stops them all. The
        // output must outlive them.
        FakeAudioOutput& output;
    };
};

/// Hears whatever the test puts into `sound`.
class FakeMicrophone : public Microphone {
public:
    bool Start(int /*seconds*/, int frequency, bool /*loop*/) override {
        frequency_ = frequency;
        // Two calls without `Stop` between them give true, then false. Without a microphone the
        // recording flag stays as it was.
        return present && !std::exchange(recording_, true);
    }
    void Stop() override { recording_ = false; }
    [[nodiscard]] bool IsRecording() const override { return recording_; }
    [[nodiscard]] AudioClip Recorded(std::optional<qsizetype> lastFrames) const override {
        // Capped at what there is: of five samples, a request for three gets the last three, and
        // one for eight or without a number gets all five.
        return {sound.last(std::min(sound.size(), lastFrames.value_or(sound.size()))), 1, frequency_};
    }

    bool present = true;
    QList<float> sound;

private:
    int frequency_ = 1;
    bool recording_ = false;
};

}  // namespace ovra::test

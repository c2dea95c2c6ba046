#pragma once

#include "platform/AudioDevices.h"
#include "ui/controls/UiSounds.h"

namespace ovra {

/// The short sounds of the interface. It is also how the screens below this layer reach speech.
class AudioController : public UiSounds {
public:
    enum class Sound { Help, Ding, Click };

    explicit AudioController(AudioOutput& output) : player_(output.NewPlayer()) {}

    /// Only when the setting "clickSound" says yes.
    static void ClickSound() { Click(); }
    void Play(Sound sound);

protected:
    void OnRead(const QString& text) override;
    void OnSilence() override;
    void OnClick() override;

private:
    std::unique_ptr<AudioPlayer> player_;
};

}  // namespace ovra

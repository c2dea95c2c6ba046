/*
 * Plays the interface's short WAV sounds through one player and hands read and silence requests on
 * to SpeakerController, where asking for the text already being read stops it.
 */
#include "communication/speech/AudioController.h"

#include "communication/speech/SpeakerController.h"
#include "framework/files/IO.h"
#include "settings/Settings.h"

namespace ovra {

void AudioController::Play(Sound sound) {
    // In the order of the enum Sound, whose value is the index: Sound::Click is 2 and gives
    // "click".
    static const QStringList files{"help", "ding", "click"};
    player_->Play(
        DecodeWav(IO::GetImageFileBytes(":/content/sounds/" + files[static_cast<int>(sound)] + ".wav")).value());
}

void AudioController::OnRead(const QString& text) {
    SpeakerController::Read(text, true);
}

void AudioController::OnSilence() {
    SpeakerController::Silencio();
}

void AudioController::OnClick() {
    if (Settings::CheckVariantYesNo("clickSound")) {
        Play(Sound::Click);
    }
}

}  // namespace ovra

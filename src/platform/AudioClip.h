#pragma once

#include <optional>

#include <QByteArray>
#include <QList>

namespace ovra {

/// Sound in memory: values from -1 to 1, the channels interleaved.
struct AudioClip {
    QList<float> samples;
    int channels = 1;
    int frequency = 44100;

    [[nodiscard]] qsizetype Frames() const { return samples.size() / channels; }
    [[nodiscard]] double Length() const { return static_cast<double>(Frames()) / frequency; }
};

/// The same sound at another rate and with another number of channels.
[[nodiscard]] AudioClip Resample(const AudioClip& clip, int channels, int frequency);

/// A WAV file with a 44-byte header and 16-bit samples. Values beyond -1 to 1 are clamped.
[[nodiscard]] QByteArray EncodeWav(const AudioClip& clip);
/// None unless the bytes are a WAV file of 8-bit or 16-bit PCM that holds some sound.
[[nodiscard]] std::optional<AudioClip> DecodeWav(QByteArrayView bytes);

}  // namespace ovra

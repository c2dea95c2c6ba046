/*
 * Converts clips between float samples and WAV bytes, and between channel counts and rates.
 * Samples lie interleaved, frame after frame, and full scale is 1.0. EncodeWav writes 16-bit PCM;
 * DecodeWav also takes 8-bit, finds its chunks by name through FindChunk and answers none for what
 * it does not support. Resample reads its source through ValueAt, which mixes channels and guards
 * the end of the clip.
 */
#include "platform/AudioClip.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace ovra {
namespace {

constexpr float kFullScale = 32767;
constexpr quint16 kPcm = 1;
constexpr quint32 kFormatChunkSize = 16;
constexpr qsizetype kChunkHeaderSize = 8;
constexpr qsizetype kRiffHeaderSize = 12;
constexpr int kMostChannels = 8;
constexpr quint32 kLowestRate = 4'000;
constexpr quint32 kHighestRate = 192'000;

/// One channel of a frame; the mean of all channels when the two layouts differ.
float ValueAt(const AudioClip& clip, qsizetype frame, int channel, int channels) {
    // Interpolation reads past the last frame, so the index is held there and the final value
    // repeats. The clip must have at least one frame.
    const auto first = clip.samples.begin() + std::min(frame, clip.Frames() - 1) * clip.channels;
    if (channels == clip.channels) {
        return first[channel];
    }
    return std::accumulate(first, first + clip.channels, 0.0F) / static_cast<float>(clip.channels);
}

template <typename T>
T Read(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.data() + offset);
}

/// A chunk's content, cut short where the file is.
QByteArrayView FindChunk(QByteArrayView file, QByteArrayView name) {
    for (qsizetype at = kRiffHeaderSize; at + kChunkHeaderSize <= file.size();) {
        // The size follows the name directly, so `name` must be four bytes long for this offset to
        // hold.
        const qsizetype size = Read<quint32>(file, at + name.size());
        const QByteArrayView rest = file.sliced(at + kChunkHeaderSize);
        if (file.sliced(at).startsWith(name)) {
            return rest.first(std::min(size, rest.size()));
        }
        // Chunks are padded to an even length, and the pad byte is not in the size: one of 5 bytes
        // moves on by 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClip Resample(const AudioClip& clip, int channels, int frequency) {
    const double step = static_cast<double>(clip.frequency) / frequency;
    // Going down, each value is the mean of those it replaces; otherwise high tones would fold back as noise.
    const int taps = std::max(1, qRound(step));
    // The clip's own frequency divides here and must not be zero. 4800 frames at 48000 become 1600
    // at 16000.
    const qsizetype frames = clip.Frames() * frequency / clip.frequency;

    AudioClip result{.channels = channels, .frequency = frequency};
    result.samples.reserve(frames * channels);
    for (qsizetype frame = 0; frame < frames; ++frame) {
        // From 48000 to 16000 the step is 3 with 3 taps, so frame 1 averages sources 3, 4 and 5.
        // From 16000 to 48000 the step is 1/3 with one tap, so frame 2 lies two thirds of the way
        // from source 0 to source 1.
        const double position = static_cast<double>(frame) * step;
        const auto before = static_cast<qsizetype>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(before));
        for (int channel = 0; channel < channels; ++channel) {
            float sum = 0;
            for (qsizetype source = before; source < before + taps; ++source) {
                sum += std::lerp(ValueAt(clip, source, channel, channels), ValueAt(clip, source + 1, channel, channels),
                                 fraction);
            }
            result.samples.append(sum / static_cast<float>(taps));
        }
    }
    return result;
}

QByteArray EncodeWav(const AudioClip& clip) {
    const auto frameSize = static_cast<quint16>(clip.channels * sizeof(qint16));
    const auto dataSize = static_cast<quint32>(clip.samples.size() * sizeof(qint16));
    // What follows the RIFF size field besides the samples: 4 bytes of "WAVE", 8 + 16 for the
    // format chunk and 8 for the data chunk's header.
    constexpr quint32 kHeaderAfterRiffSize = 36;
    constexpr quint16 kBitsPerSample = 16;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw writing matters: the stream's `<<` would put a length before the text.
    const auto tag = [&out](QByteArrayView text) { out.writeRawData(text.data(), static_cast<int>(text.size())); };

    tag("RIFF");
    out << dataSize + kHeaderAfterRiffSize;
    tag("WAVEfmt ");
    out << kFormatChunkSize << kPcm << static_cast<quint16>(clip.channels) << static_cast<quint32>(clip.frequency)
        << static_cast<quint32>(clip.frequency * frameSize) << frameSize << kBitsPerSample;
    tag("data");
    out << dataSize;
    for (const float value : clip.samples) {
        // Values beyond full scale are clipped, as they would not fit 16 bits. The cast cuts
        // towards zero: 0.5 becomes 16383.
        out << static_cast<qint16>(qBound(-1.0F, value, 1.0F) * kFullScale);
    }
    return bytes;
}

std::optional<AudioClip> DecodeWav(QByteArrayView bytes) {
    if (bytes.size() < kRiffHeaderSize || !bytes.startsWith("RIFF") || !bytes.first(kRiffHeaderSize).endsWith("WAVE")) {
        return std::nullopt;
    }
    const QByteArrayView format = FindChunk(bytes, "fmt ");
    // The size test comes first, since the fields read below reach up to byte 16 of the chunk.
    if (format.size() < kFormatChunkSize || Read<quint16>(format, 0) != kPcm) {
        return std::nullopt;
    }
    const int channels = Read<quint16>(format, 2);
    const auto rate = Read<quint32>(format, 4);
    const int bits = Read<quint16>(format, 14);
    if (channels < 1 || channels > kMostChannels || rate < kLowestRate || rate > kHighestRate ||
        (bits != 8 && bits != 16)) {
        return std::nullopt;
    }

    const QByteArrayView data = FindChunk(bytes, "data");
    // Rounds down to whole frames: 10 bytes of 16-bit stereo hold 5 values, of which 4 are kept. A
    // missing data chunk gives 0, and so no clip.
    const qsizetype count = data.size() / (bits / 8) / channels * channels;
    AudioClip clip{.channels = channels, .frequency = static_cast<int>(rate)};
    clip.samples.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // 8-bit samples are unsigned with silence at 128, so they are centred and widened to the
        // 16-bit range: 255 becomes 127 * 256 = 32512, about 0.99.
        const int value = bits == 16 ? Read<qint16>(data, i * 2) : (Read<quint8>(data, i) - 128) * 256;
        clip.samples.append(static_cast<float>(value) / kFullScale);
    }
    return count > 0 ? std::optional(clip) : std::nullopt;
}

}  // namespace ovra

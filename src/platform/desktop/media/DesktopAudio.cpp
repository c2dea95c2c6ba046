/*
 * Plays clips and records the microphone as 16-bit samples in a format of the default device.
 * Playback converts the whole clip beforehand and lets the sink pull it from a memory buffer.
 * Recording gathers raw bytes as they arrive and converts them only when the clip is asked for.
 * Its capacity in bytes either ends a recording or, when it loops, limits it to the latest
 * stretch.
 */
#include "platform/desktop/media/DesktopAudio.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>

namespace ovra {
namespace {

/// 16-bit samples at the device's own rate, in one channel where it takes that.
QAudioFormat FormatFor(const QAudioDevice& device) {
    QAudioFormat format = device.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioFormat mono = format;
    mono.setChannelConfig(QAudioFormat::ChannelConfigMono);
    return device.isFormatSupported(mono) ? mono : format;
}

class DesktopAudioPlayer : public AudioPlayer {
public:
    bool Play(const AudioClip& clip) override {
        // The old sink must let go of the buffer first, and `QBuffer` takes new data only while it
        // is closed.
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = FormatFor(device);
        if (device.isNull() || !format.isValid()) {
            return false;
        }
        constexpr qsizetype kWavHeaderSize = 44;
        // The sink already knows the format and expects bare samples, so the header in front of
        // them is cut off.
        buffer_.setData(EncodeWav(Resample(clip, format.channelCount(), format.sampleRate())).sliced(kWavHeaderSize));
        buffer_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(&buffer_);
        return sink_->error() == QAudio::NoError;
    }

    void SetPaused(bool paused) override {
        if (sink_) {
            paused ? sink_->suspend() : sink_->resume();
        }
    }

    void Stop() override {
        if (sink_) {
            // `reset` drops what is still queued in the sink, so the sound breaks off instead of
            // playing out.
            sink_->reset();
            sink_.reset();
        }
        buffer_.close();
    }

    [[nodiscard]] bool IsPlaying() const override {
        // The sink is also idle for a moment before the first samples reach it.
        return sink_ &&
               (sink_->state() == QAudio::ActiveState || (sink_->state() == QAudio::IdleState && !buffer_.atEnd()));
    }

private:
    // Declared before the sink, so that it is destroyed after the sink that reads from it.
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace

std::unique_ptr<AudioPlayer> DesktopAudioOutput::NewPlayer() {
    return std::make_unique<DesktopAudioPlayer>();
}

DesktopMicrophone::DesktopMicrophone() = default;

DesktopMicrophone::~DesktopMicrophone() = default;

bool DesktopMicrophone::Start(int seconds, int frequency, bool loop) {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (IsRecording() || device.isNull()) {
        return false;
    }
    format_ = FormatFor(device);
    frequency_ = frequency;
    loop_ = loop;
    // In bytes: 10 seconds of mono 16-bit sound at 48000 Hz make 10 * 48000 * 2 = 960000. The cast
    // widens the product before it can overflow an `int`.
    capacity_ = qsizetype{seconds} * format_.sampleRate() * format_.bytesPerFrame();
    captured_.clear();

    source_ = std::make_unique<QAudioSource>(device, format_);
    QIODevice* input = source_->start();
    if (!input || source_->error() != QAudio::NoError) {
        source_.reset();
        return false;
    }
    // With the source as its context, the connection ends when the source is deleted, and `Take`
    // is not called after `Stop`.
    QObject::connect(input, &QIODevice::readyRead, source_.get(), [this, input] { Take(input->readAll()); });
    return true;
}

void DesktopMicrophone::Stop() {
    // The captured bytes and their format stay, so `Recorded` still works until the next start.
    source_.reset();
}

bool DesktopMicrophone::IsRecording() const {
    // Without looping, a full buffer counts as the end although the source still runs; `Take` cuts
    // off whatever it goes on delivering.
    return source_ && source_->state() != QAudio::StoppedState && (loop_ || captured_.size() < capacity_);
}

AudioClip DesktopMicrophone::Recorded(std::optional<qsizetype> lastFrames) const {
    if (captured_.isEmpty()) {
        return {.frequency = frequency_};
    }
    const qsizetype frames = captured_.size() / format_.bytesPerFrame();
    // `lastFrames` counts frames at the requested rate, so it is converted to the device's rate
    // and rounded up: 100 frames at 16000 Hz from a 44100 Hz device are 275.6, hence 276.
    const qsizetype wanted = lastFrames ? (*lastFrames * format_.sampleRate() + frequency_ - 1) / frequency_ : frames;

    AudioClip clip{.channels = format_.channelCount(), .frequency = format_.sampleRate()};
    // Asking for more than was captured starts at the beginning. The step is one sample, not one
    // frame, so the channels stay interleaved, and an incomplete frame at the end is left out.
    for (qsizetype at = std::max<qsizetype>(0, frames - wanted) * format_.bytesPerFrame();
         at < frames * format_.bytesPerFrame(); at += format_.bytesPerSample()) {
        clip.samples.append(format_.normalizedSampleValue(captured_.constData() + at));
    }
    return Resample(clip, 1, frequency_);
}

void DesktopMicrophone::Take(const QByteArray& bytes) {
    captured_.append(bytes);
    const qsizetype surplus = captured_.size() - capacity_;
    if (surplus > 0 && loop_) {
        // Only whole frames go, or the channels and bytes would shift: with 4-byte frames and a
        // surplus of 5, 4 bytes are removed and 1 stays over the capacity.
        captured_.remove(0, surplus - surplus % format_.bytesPerFrame());
    } else if (surplus > 0) {
        captured_.truncate(capacity_);
    }
}

}  // namespace ovra

/*
 * Writes clips as WAV files and cuts silence from their ends.
 */
#include "communication/tables/recording/AudioRecorder.h"

#include <QDir>

#include "framework/files/IO.h"
#include "platform/Log.h"
#include "settings/records/Recordings.h"

namespace ovra::AudioRecorder {

bool Save(QString filename, const AudioClip& clip) {
    if (!filename.endsWith(".wav", Qt::CaseInsensitive)) {
        filename += ".wav";
    }
    // An absolute name passes through unchanged; only a relative one is put into the recordings
    // folder.
    const QString path = QDir(recordings::Folder()).absoluteFilePath(filename);
    Log::Info(path);
    return IO::SaveToFile(path, EncodeWav(clip));
}

AudioClip TrimSilence(const AudioClip& clip, float min) {
    const auto isSilent = [&](qsizetype frame) {
        return std::all_of(clip.samples.begin() + frame * clip.channels,
                           clip.samples.begin() + (frame + 1) * clip.channels,
                           [min](float value) { return std::abs(value) <= min; });
    };
    qsizetype first = 0;
    qsizetype end = clip.Frames();
    while (first < end && isSilent(first)) {
        ++first;
    }
    // If the whole clip was silent, first has reached end and the result has no samples.
    while (first < end && isSilent(end - 1)) {
        --end;
    }
    // Frames become samples here: with two channels, first 1 and end 4 take six samples from index
    // 2.
    return {clip.samples.mid(first * clip.channels, (end - first) * clip.channels), clip.channels, clip.frequency};
}

}  // namespace ovra::AudioRecorder

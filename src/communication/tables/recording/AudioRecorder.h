#pragma once

#include <QString>

#include "platform/AudioClip.h"

// Sound on its way into a file.
namespace ovra::AudioRecorder {

/// Writes a WAV file, adding ".wav" to a name without it. A relative name lies among the user's recordings.
/// A failure is shown to the user.
bool Save(QString filename, const AudioClip& clip);

/// Without the frames at either end in which nothing is louder than `min`. A silent clip becomes empty.
[[nodiscard]] AudioClip TrimSilence(const AudioClip& clip, float min);

}  // namespace ovra::AudioRecorder

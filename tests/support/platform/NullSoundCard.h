#pragma once

#include <QProcess>

#include "platform/AudioClip.h"

namespace ovra::test {

/// A PulseAudio server and a speech-dispatcher of this test's own, which play into nothing and let the test listen.
class NullSoundCard {
public:
    NullSoundCard();
    ~NullSoundCard();

    /// Everything played so far.
    [[nodiscard]] AudioClip Heard();
    /// For how long it was clearly not silent, in seconds.
    [[nodiscard]] double LoudTime();

private:
    QProcess server_;
    QProcess dispatcher_;
    QProcess recorder_;
    QByteArray recorded_;
};

}  // namespace ovra::test

#include "personal/tutorials/ClipPlayer.h"

#include <QUrl>
#include <QVideoFrame>

#include "personal/tutorials/TutorialList.h"
#include "platform/Log.h"

namespace ovra {

ClipPlayer::ClipPlayer() {
    player_.setVideoSink(&sink_);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        // The last picture stays when the clip ends or stops.
        if (frame.isValid() && player_.source().isValid()) {
            frame_ = frame.toImage();
            emit frameChanged();
        }
    });
    connect(&player_, &QMediaPlayer::playbackStateChanged, this, &ClipPlayer::stateChanged);
    connect(&player_, &QMediaPlayer::positionChanged, this, &ClipPlayer::positionChanged);
    connect(&player_, &QMediaPlayer::durationChanged, this, &ClipPlayer::positionChanged);
    connect(&player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error /*error*/, const QString& message) { Fail(message); });
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia && error_.isEmpty()) {
            Fail("The clip cannot be played");
        }
    });
}

void ClipPlayer::Open(const QString& file) {
    Stop();
    if (!player_.isAvailable()) {
        Fail("There is no media player on this system");
        return;
    }
    player_.setSource(QUrl::fromLocalFile(file));
    player_.play();
}

void ClipPlayer::Stop() {
    player_.stop();
    player_.setSource({});
    frame_ = {};
    error_.clear();
    emit frameChanged();
    emit stateChanged();
    emit positionChanged();
}

void ClipPlayer::Fail(const QString& error) {
    Log::Warning("A tutorial clip failed: " + error);
    error_ = error.isEmpty() ? QStringLiteral("Unknown") : error;
    // Its controls show that nothing plays.
    player_.stop();
    emit stateChanged();
}

void ClipPlayer::PlayPause() {
    if (!error_.isEmpty() || player_.source().isEmpty()) {
        return;
    }
    IsPlaying() ? player_.pause() : player_.play();
}

void ClipPlayer::Seek(double fraction) {
    if (Duration() > 0) {
        player_.setPosition(static_cast<qint64>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(Duration())));
    }
}

void ClipPlayer::Skip(bool forward) {
    if (Duration() > 0) {
        player_.setPosition(std::clamp(Position() + (forward ? kSkipMs : -kSkipMs), qint64{0}, Duration()));
    }
}

double ClipPlayer::Progress() const {
    return Duration() > 0 ? std::clamp(static_cast<double>(Position()) / static_cast<double>(Duration()), 0.0, 1.0)
                          : 0.0;
}

QString ClipPlayer::Timer() const {
    return tutorials::ClockText(Position());
}

QString ClipPlayer::Length() const {
    return tutorials::ClockText(Duration());
}

}  // namespace ovra

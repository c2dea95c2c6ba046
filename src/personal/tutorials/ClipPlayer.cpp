#include "personal/tutorials/ClipPlayer.h"

#include <QUrl>
#include <QVideoFrame>

#include "personal/tutorials/TutorialList.h"
#include "platform/Log.h"

namespace ovra {

ClipPlayer::ClipPlayer() = default;

void ClipPlayer::Connect(Media& media) {
    media.player.setVideoSink(&media.sink);
    QMediaPlayer* player = &media.player;
    // The sink waits for this to return, so the frame only changes hands here.
    connect(&media.sink, &QVideoSink::videoFrameChanged, this,
            [player, converter = &media.converter](const QVideoFrame& frame) {
                // The last picture stays when the clip ends or stops.
                if (frame.isValid() && player->source().isValid()) {
                    converter->Convert(frame);
                }
            });
    connect(&media.converter, &FrameConverter::converted, this, [this, clip = opened_](const QImage& image) {
        if (clip == opened_ && media_) {
            frame_ = image;
            emit frameChanged();
        }
    });
    connect(player, &QMediaPlayer::playbackStateChanged, this, &ClipPlayer::stateChanged);
    connect(player, &QMediaPlayer::positionChanged, this, &ClipPlayer::positionChanged);
    connect(player, &QMediaPlayer::durationChanged, this, &ClipPlayer::positionChanged);
    connect(player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error /*error*/, const QString& message) { Fail(message); });
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia && error_.isEmpty()) {
            Fail("The clip cannot be played");
        }
    });
}

void ClipPlayer::Open(const QString& file) {
    Stop();
    file_ = file;
    ++opened_;
    media_ = std::make_unique<Media>();
    Connect(*media_);
    if (!media_->player.isAvailable()) {
        Fail("There is no media player on this system");
        return;
    }
    media_->player.setSource(QUrl::fromLocalFile(file));
    media_->player.play();
}

void ClipPlayer::Stop() {
    if (media_) {
        // Its signals are not wanted while it goes.
        disconnect(&media_->player, nullptr, this, nullptr);
        disconnect(&media_->sink, nullptr, this, nullptr);
        disconnect(&media_->converter, nullptr, this, nullptr);
        media_->player.stop();
        media_.reset();
    }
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
    if (media_) {
        media_->player.stop();
    }
    emit stateChanged();
}

bool ClipPlayer::IsPlaying() const {
    return media_ && media_->player.playbackState() == QMediaPlayer::PlayingState;
}

void ClipPlayer::PlayPause() {
    if (!error_.isEmpty() && !file_.isEmpty()) {
        Open(file_);
        return;
    }
    if (!media_ || media_->player.source().isEmpty()) {
        return;
    }
    IsPlaying() ? media_->player.pause() : media_->player.play();
}

void ClipPlayer::Seek(double fraction) {
    if (Duration() > 0) {
        media_->player.setPosition(
            static_cast<qint64>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(Duration())));
    }
}

void ClipPlayer::Skip(bool forward) {
    if (Duration() > 0) {
        media_->player.setPosition(std::clamp(Position() + (forward ? kSkipMs : -kSkipMs), qint64{0}, Duration()));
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

/*
 * Drives one system player and passes its pictures, state and position on as signals. Open
 * replaces the player and Stop destroys it, sending all three signals so that the controls fall
 * back to empty. Without a player the duration is 0, so the checks for a positive duration also
 * protect the uses of player_.
 */
#include "personal/tutorials/ClipPlayer.h"

#include "personal/tutorials/TutorialList.h"
#include "platform/Log.h"

namespace ovra {

ClipPlayer::ClipPlayer(VideoOutput& output) : output_(output) {}

void ClipPlayer::Open(const QString& file) {
    Stop();
    file_ = file;
    player_ = output_.NewPlayer({
        .picture =
            [this, clip = ++opened_](const QImage& image) {
                // A late picture of clip 1 carries 1 while opened_ is already 2, and is dropped.
                // Stop leaves the count alone, hence the test of player_.
                if (clip == opened_ && player_) {
                    frame_ = image;
                    emit frameChanged();
                }
            },
        .stateChanged = [this] { emit stateChanged(); },
        .positionChanged = [this] { emit positionChanged(); },
        .failed = [this](const QString& error) { Fail(error); },
    });
    player_->Open(file);
}

void ClipPlayer::Stop() {
    // Its handlers are not called while it goes.
    player_.reset();
    frame_ = {};
    error_.clear();
    emit frameChanged();
    emit stateChanged();
    emit positionChanged();
}

void ClipPlayer::Fail(const QString& error) {
    Log::Warning("A tutorial clip failed: " + error);
    // An empty error_ means that all is well, so a failure without words needs a text.
    error_ = error.isEmpty() ? QStringLiteral("Unknown") : error;
    // Its controls show that nothing plays.
    if (player_) {
        player_->Stop();
    }
    emit stateChanged();
}

bool ClipPlayer::IsPlaying() const {
    return player_ && player_->IsPlaying();
}

void ClipPlayer::PlayPause() {
    // Comes before the player is looked at, since a failed clip still has one.
    if (!error_.isEmpty() && !file_.isEmpty()) {
        Open(file_);
        return;
    }
    if (!player_) {
        return;
    }
    IsPlaying() ? player_->Pause() : player_->Play();
}

void ClipPlayer::Seek(double fraction) {
    if (Duration() > 0) {
        player_->SetPosition(static_cast<qint64>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(Duration())));
    }
}

void ClipPlayer::Skip(bool forward) {
    if (Duration() > 0) {
        // Kept within the clip: 10 seconds back from 4000 ms gives 0, not -6000.
        player_->SetPosition(std::clamp(Position() + (forward ? kSkipMs : -kSkipMs), qint64{0}, Duration()));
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

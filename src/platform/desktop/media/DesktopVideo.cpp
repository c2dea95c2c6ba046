/*
 * Plays a clip with Qt's media player and reports pictures, changes and failures through the
 * caller's handlers. Frames go from the player's sink to a converter with its own thread, and come
 * back as images on the thread of this player. The connections share one receiver, and deleting it
 * silences them all at once before the player is torn down.
 */
#include "platform/desktop/media/DesktopVideo.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/desktop/media/FrameConverter.h"

namespace ovra {
namespace {

class DesktopVideoPlayer : public VideoPlayer {
public:
    explicit DesktopVideoPlayer(Handlers handlers) : handlers_(std::move(handlers)) {
        player_.setVideoSink(&sink_);
        QObject* receiver = receiver_.get();
        // The sink waits for this to return, so the frame only changes hands here.
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, receiver, [this](const QVideoFrame& frame) {
            // The last picture stays when the clip ends or stops.
            if (frame.isValid() && player_.source().isValid()) {
                converter_.Convert(frame);
            }
        });
        // Emitted on the converter's thread but received on the receiver's, so Qt queues the image
        // and the handler runs on the latter.
        QObject::connect(&converter_, &FrameConverter::converted, receiver,
                         [this](const QImage& image) { handlers_.picture(image); });
        QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, receiver, [this] { handlers_.stateChanged(); });
        QObject::connect(&player_, &QMediaPlayer::positionChanged, receiver, [this] { handlers_.positionChanged(); });
        // The duration becomes known only as the clip loads. It shares the position's handler,
        // which can thus be called without the position having moved.
        QObject::connect(&player_, &QMediaPlayer::durationChanged, receiver, [this] { handlers_.positionChanged(); });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, receiver,
                         [this](QMediaPlayer::Error /*error*/, const QString& message) { Fail(message); });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, receiver,
                         [this](QMediaPlayer::MediaStatus status) {
                             // A broken clip can raise both an error and this status. The flag
                             // keeps the status from reporting a failure that the error has
                             // already reported with a better message.
                             if (status == QMediaPlayer::InvalidMedia && !failed_) {
                                 Fail("The clip cannot be played");
                             }
                         });
    }

    ~DesktopVideoPlayer() override {
        // Its signals are not wanted while it goes.
        receiver_.reset();
        player_.stop();
    }

    DesktopVideoPlayer(const DesktopVideoPlayer&) = delete;
    DesktopVideoPlayer& operator=(const DesktopVideoPlayer&) = delete;

    void Open(const QString& file) override {
        if (!player_.isAvailable()) {
            // The handler runs before `Open` returns here, so the caller must be ready for a
            // failure during the call.
            Fail("There is no media player on this system");
            return;
        }
        player_.setSource(QUrl::fromLocalFile(file));
        // Opening also starts the clip; there is no need to wait for it to load, as the player
        // begins once it can.
        player_.play();
    }

    void Play() override { player_.play(); }
    void Pause() override { player_.pause(); }
    void Stop() override { player_.stop(); }
    void SetPosition(qint64 position) override { player_.setPosition(position); }

    [[nodiscard]] qint64 Position() const override { return player_.position(); }
    [[nodiscard]] qint64 Duration() const override { return player_.duration(); }
    // False both when paused and when stopped, so it does not tell the two apart.
    [[nodiscard]] bool IsPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }

private:
    void Fail(const QString& error) {
        // Set before the handler is called, so that a status arriving during it is not reported as
        // a second failure.
        failed_ = true;
        handlers_.failed(error);
    }

    Handlers handlers_;
    QMediaPlayer player_;
    QVideoSink sink_;
    /// The context of every connection, let go first.
    std::unique_ptr<QObject> receiver_ = std::make_unique<QObject>();
    bool failed_ = false;
    /// Last, so that it stops before the sink and the player go.
    FrameConverter converter_;
};

}  // namespace

std::unique_ptr<VideoPlayer> DesktopVideoOutput::NewPlayer(VideoPlayer::Handlers handlers) {
    return std::make_unique<DesktopVideoPlayer>(std::move(handlers));
}

}  // namespace ovra

#pragma once

#include <memory>

#include <QImage>
#include <QObject>
#include <QtQmlIntegration>

#include "platform/VideoDevices.h"

namespace ovra {

/// Plays one clip at a time into a picture, which the software renderer can draw as any other. It says so when the
/// system cannot play it, and never pretends to. The system's media player is made for a clip and let go with it:
/// made at the start, it would load the whole media framework into every session for a screen few open.
class ClipPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the tutorials")
    Q_PROPERTY(QImage frame READ Frame NOTIFY frameChanged)
    Q_PROPERTY(bool hasFrame READ HasFrame NOTIFY frameChanged)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY stateChanged)
    /// The system's own words, or empty while all is well.
    Q_PROPERTY(QString error READ Error NOTIFY stateChanged)
    /// From 0 to 1.
    Q_PROPERTY(double progress READ Progress NOTIFY positionChanged)
    /// "mm:ss"
    Q_PROPERTY(QString timer READ Timer NOTIFY positionChanged)
    Q_PROPERTY(QString length READ Length NOTIFY positionChanged)

public:
    /// How far the buttons that skip go.
    static constexpr qint64 kSkipMs = 10'000;

    explicit ClipPlayer(VideoOutput& output);

    /// Starts `file` from its beginning.
    void Open(const QString& file);
    /// Stops and lets go of the clip and its last picture.
    void Stop();

    /// After a failure, tries the clip again from its beginning: a media framework under load may fail once.
    Q_INVOKABLE void PlayPause();
    /// To a part of the clip, from 0 to 1.
    Q_INVOKABLE void Seek(double fraction);
    Q_INVOKABLE void Skip(bool forward);

    [[nodiscard]] const QImage& Frame() const { return frame_; }
    [[nodiscard]] bool HasFrame() const { return !frame_.isNull(); }
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] const QString& Error() const { return error_; }
    [[nodiscard]] qint64 Position() const { return player_ ? player_->Position() : 0; }
    [[nodiscard]] qint64 Duration() const { return player_ ? player_->Duration() : 0; }
    [[nodiscard]] double Progress() const;
    [[nodiscard]] QString Timer() const;
    [[nodiscard]] QString Length() const;

signals:
    void frameChanged();
    void stateChanged();
    void positionChanged();

private:
    void Fail(const QString& error);

    VideoOutput& output_;
    std::unique_ptr<VideoPlayer> player_;
    QString file_;
    /// Counts the clips opened, so that a picture converted for one that has gone since is not shown.
    quint64 opened_ = 0;
    QImage frame_;
    QString error_;
};

}  // namespace ovra

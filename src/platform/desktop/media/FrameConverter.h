#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QVideoFrame>

namespace ovra {

/// Turns the frames of a clip into pictures on a thread of its own. The system's video output hands each frame to
/// the GUI thread and fails the whole clip when that thread keeps it long; the first picture of a session is the
/// slowest, as the conversion is set up for it. Only the newest frame waits: one not yet converted when the next comes
/// is dropped, as a player drops a frame that is late.
class FrameConverter : public QObject {
    Q_OBJECT

public:
    FrameConverter();
    ~FrameConverter() override;

    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    /// Returns at once; `converted` follows on this object's thread.
    void Convert(const QVideoFrame& frame);

signals:
    void converted(const QImage& image);

private:
    /// Runs on the worker until no frame waits.
    void Work();

    QThread thread_;
    QObject worker_;
    QMutex mutex_;
    QVideoFrame waiting_;
    bool working_ = false;
};

}  // namespace ovra

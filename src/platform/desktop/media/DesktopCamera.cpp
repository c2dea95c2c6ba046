/*
 * Streams the default camera: its frames pass through a capture session into a sink, and from
 * there to the caller's handler by queued signals. A stream films from its construction to its
 * destruction, so the caller stops the camera by letting the stream go.
 */
#include "platform/desktop/media/DesktopCamera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace ovra {
namespace {

class CameraStream : public Camera::Stream {
public:
    CameraStream(const QCameraDevice& device, Camera::FrameHandler onFrame, Camera::FailureHandler onFailure)
        : camera_(device) {
        const auto deliver = [this, onFrame = std::move(onFrame)](const QVideoFrame& frame) {
            // A machine that cannot keep up skips to the newest frame.
            if (frame.isValid() && frame == sink_.videoFrame()) {
                onFrame(frame.toImage());
            }
        };
        const auto fail = [onFailure = std::move(onFailure)](QCamera::Error /*error*/, const QString& text) {
            onFailure(text);
        };
        // Queued, so an error raised while the camera starts reaches the handler only after the
        // constructor has returned. Frames can pile up in the queue meanwhile, which the
        // comparison in `deliver` thins out.
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &receiver_, deliver, Qt::QueuedConnection);
        QObject::connect(&camera_, &QCamera::errorOccurred, &receiver_, fail, Qt::QueuedConnection);
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        camera_.start();
    }

    ~CameraStream() override { camera_.stop(); }

private:
    QCamera camera_;
    QVideoSink sink_;
    QMediaCaptureSession session_;
    // The context of both connections. Declared last and so destroyed first, it takes the queued
    // calls with it before the sink they use is gone.
    QObject receiver_;
};

}  // namespace

std::unique_ptr<Camera::Stream> DesktopCamera::Start(FrameHandler onFrame, FailureHandler onFailure) {
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        return nullptr;
    }
    return std::make_unique<CameraStream>(device, std::move(onFrame), std::move(onFailure));
}

}  // namespace ovra

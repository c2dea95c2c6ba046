#pragma once

#include "platform/system/Camera.h"
#include "ui/dialogs/Dialog.h"

namespace ovra {

/// A viewfinder with a shutter button. The camera runs only while it is open.
class CameraDialog : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QImage frame MEMBER frame_ NOTIFY frameChanged)

public:
    /// Answers once with the photo, or with a null image when the user closes the viewfinder. When there is no
    /// camera or it fails, it says so and does not answer, so that the caller adds no second message.
    static void Create(Camera& camera, Texture2DMethod answer);

    using Dialog::Dialog;

    Q_INVOKABLE void TakePhoto() { Answer(frame_); }
    Q_INVOKABLE void Cancel() { Answer({}); }

signals:
    void frameChanged();

private:
    void Show(const QImage& frame);
    void Fail(const QString& error);
    void Answer(const QImage& photo);

    Texture2DMethod answer_;
    QImage frame_;
    std::unique_ptr<Camera::Stream> stream_;
};

}  // namespace ovra

#pragma once

#include "framework/scene/Callbacks.h"
#include "imaging/crop/FrameCtrl.h"
#include "imaging/sheet/Sheet.h"
#include "platform/Published.h"
#include "platform/Shielded.h"
#include "ui/shell/LazyItem.h"

namespace ovra {

/// Cuts a picture to shape before it becomes a layer of the composer. Whoever opens it closes it; it has no way
/// out of its own but accepting.
class PictogramCrop : public ovra::Sheet, public Published<PictogramCrop> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(ovra::FrameCtrl* frame READ FrameForQml CONSTANT)
    /// Where the picture lies in the area, in the area's units.
    Q_PROPERTY(QRectF pictureRect READ PictureRect NOTIFY pictureRectChanged)

public:
    PictogramCrop();

    /// On a copy of `texture`, laid on white; the caller keeps its own.
    static void Open(const QImage& texture, Texture2DMethod callback);
    /// On a white picture.
    static void Open(int width, int height, Texture2DMethod callback);
    /// Hides the tool without an answer.
    static void Close();
    /// Lets the working picture go.
    static void Clear();

    /// What the frame holds, or the whole picture when the frame was never touched.
    Q_INVOKABLE void Accept();

    [[nodiscard]] bool IsOpen() const { return item_.IsShown(); }
    [[nodiscard]] FrameCtrl& Frame() { return frame_; }
    [[nodiscard]] QRectF PictureRect() const { return pictureRect_; }

signals:
    void pictureRectChanged();

protected:
    void OnRun() override;

private:
    [[nodiscard]] FrameCtrl* FrameForQml() { return &frame_; }
    void Next(const QImage& texture);
    /// `anew` forgets the frame that the user has drawn.
    void PlaceFrame(bool anew);

    Shielded<FrameCtrl> frame_;
    Texture2DMethod callback_;
    LazyItem item_;
    QRectF pictureRect_;
};

}  // namespace ovra

#pragma once

#include <memory>
#include <optional>

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include "framework/scene/Callbacks.h"
#include "imaging/painter/Brush.h"
#include "imaging/painter/PainterEvents.h"
#include "imaging/painter/PainterLayer.h"
#include "imaging/sheet/Sheet.h"
#include "platform/Published.h"
#include "ui/shell/LazyItem.h"
#include "ui/shell/View.h"

namespace ovra {

/// The painter: a picture drawn on with the pen and the rubber, lines, rectangles, squares and circles that are placed
/// before they become part of it, a bucket fill and a colour pick from the picture, with 50 steps of undo. It hands
/// the picture to whoever opened it when the user accepts a changed one.
///
/// The screen hands it the pointer's samples, in the coordinates in which it gave the room of the picture; each is
/// mapped through the picture's size and place of that moment.
class Painter : public ovra::Sheet, public Published<Painter> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(Tool tool READ CurrentTool NOTIFY toolChanged)
    Q_PROPERTY(QColor color READ Color NOTIFY colorChanged)
    Q_PROPERTY(QString sizeText READ SizeText NOTIFY sizeChanged)
    /// Across the brush, in the picture's pixels.
    Q_PROPERTY(int brushDiameter READ BrushDiameter NOTIFY sizeChanged)
    Q_PROPERTY(bool canUndo READ CanUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ CanRedo NOTIFY historyChanged)
    Q_PROPERTY(bool running READ IsRunning NOTIFY runningChanged)
    Q_PROPERTY(bool layerPending READ IsLayerPending NOTIFY layerChanged)
    /// Where the picture lies, in the pointer's coordinates.
    Q_PROPERTY(QRectF pictureRect READ PictureRect NOTIFY viewChanged)

public:
    /// A tool's number is also its button's place.
    enum class Tool { Pen, Rubber, Line, Rect, Quad, Circle, Fill, ColorPick, Hand };
    Q_ENUM(Tool)

    /// The height that imported photos are brought down to.
    static constexpr int kImportHeight = 1000;
    /// How far the sheet zooms, and one press of a zoom button.
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 5;
    static constexpr double kZoomStep = 1.25;

    Painter();

    /// On a copy of `texture` laid on white; the caller keeps its own.
    static void Open(const QImage& texture, Texture2DMethod callback);
    /// On a white picture.
    static void Open(int width, int height, Texture2DMethod callback);
    /// Hides the painter and lets its picture and history go, without an answer.
    static void Close();
    static void Clear();

    Q_INVOKABLE void SetTool(ovra::Painter::Tool tool);
    Q_INVOKABLE void SetColor(const QColor& color);
    /// The brush's radius; the chooser offers those of `Brush::kChoices`.
    Q_INVOKABLE void ChangeSize(int size);
    Q_INVOKABLE void Undo();
    Q_INVOKABLE void Redo();
    /// Every pixel white; a step of its own.
    Q_INVOKABLE void ClearWorkspaceAccepted();
    /// The answer is a copy of the picture when it changed, and none when it did not.
    Q_INVOKABLE void Accept();
    /// The answer is none.
    Q_INVOKABLE void Canceled();
    /// Asks first when something was changed.
    Q_INVOKABLE void Cancel();
    /// Asks first.
    Q_INVOKABLE void ClearWorkspace();
    /// The colour picker takes the painter's place until it has a colour.
    Q_INVOKABLE void ColorChange();
    /// The list of brush sizes.
    Q_INVOKABLE void ChooseSize();
    Q_INVOKABLE void GetImageFromCamera();
    Q_INVOKABLE void GetImageFromGallery();
    Q_INVOKABLE void LayerAccept();
    Q_INVOKABLE void LayerCancel();

    /// One sample of the pointer, held down, for the current tool.
    Q_INVOKABLE void Painting(QPointF pointer);
    /// The pointer was lifted.
    Q_INVOKABLE void StopPainting();
    /// A gesture on the sheet (a pinch) begins: the tool's gesture is abandoned, and painting waits until it ends.
    Q_INVOKABLE void DisableTools();
    Q_INVOKABLE void EnableTools();

    /// A picture from the camera or the gallery replaces the one on show, as a step; one taller than
    /// `kImportHeight` is scaled down to it. False when nothing arrived.
    bool DeviceCallback(const QImage& picture);
    /// Replaces the picture by `texture`, as a step.
    void Set(const QImage& texture);

    /// The room of the picture, in the pointer's coordinates.
    Q_INVOKABLE void SetAreaRect(const QRectF& area);
    /// The sheet moved by `pan` from the middle of its room and zoomed by `zoom`.
    void SetView(QPointF pan, double zoom);
    Q_INVOKABLE void ViewReset() { SetView({}, 1); }
    /// About the middle of the room, within the zoom's bounds.
    void ZoomBy(double factor);
    Q_INVOKABLE void ZoomIn() { ZoomBy(kZoomStep); }
    Q_INVOKABLE void ZoomOut() { ZoomBy(1 / kZoomStep); }
    /// About a point of the room: what lies under it stays there.
    void ZoomAbout(QPointF point, double factor);
    [[nodiscard]] QPointF Pan() const { return pan_; }
    [[nodiscard]] double Zoom() const { return zoom_; }

    [[nodiscard]] QRectF PictureRect() const;
    /// The pointer in the picture's pixels, through its size and place of this moment.
    [[nodiscard]] QPointF ScreenToTexture(QPointF pointer) const;

    [[nodiscard]] Tool CurrentTool() const { return tool_; }
    [[nodiscard]] QColor Color() const { return color_; }
    [[nodiscard]] const Brush& CurrentBrush() const { return brush_; }
    [[nodiscard]] QString SizeText() const { return brush_.SizeText(); }
    [[nodiscard]] int BrushDiameter() const { return brush_.Diameter(); }
    [[nodiscard]] int ToolRadius() const { return brush_.Size(); }
    [[nodiscard]] bool CanUndo() const { return history_ && history_->UndoMovesEnabled(); }
    [[nodiscard]] bool CanRedo() const { return history_ && history_->RedoMovesEnabled(); }
    [[nodiscard]] bool HasChanges() const { return history_ && history_->AreThereAnyMoves(); }
    [[nodiscard]] bool IsRunning() const { return running_; }
    [[nodiscard]] bool IsLayerPending() const { return layer_.has_value(); }
    /// The shape being drawn or placed, if any.
    [[nodiscard]] const PainterLayer* Layer() const;
    /// The history of this opening; null while the painter is closed.
    [[nodiscard]] const PainterEvents* History() const { return history_.get(); }
    /// Counts every change of the picture, so that work started on an older one can tell.
    [[nodiscard]] quint64 Revision() const { return revision_; }

    /// The pending layer follows a finger, a pinch or the layer's buttons; the offset is in the picture's pixels.
    void MoveLayer(QPointF offset);
    void ScaleLayer(double factor);
    void RotateLayer(double degrees);
    /// The layer's buttons. Directions are -1, 0 or 1.
    Q_INVOKABLE void MoveLayerStep(int dx, int dy);
    Q_INVOKABLE void ScaleLayerStep(int steps);
    Q_INVOKABLE void TurnLayerStep(int steps);

signals:
    void toolChanged();
    void colorChanged();
    void sizeChanged();
    void historyChanged();
    void runningChanged();
    void layerChanged();
    void viewChanged();
    /// A tool, undo or redo was asked for while a layer waits to be accepted or cancelled.
    void layerNudged();

protected:
    void OnRun() override;

private:
    void CloseNow();
    /// The back key cancels while it is open.
    void TakeBackSlot();
    void ClearNow();
    void SetRunning(bool running);
    /// The picture changed where it lies.
    void Edited();
    /// The picture became `picture`, as a step of the history.
    void Replace(QImage picture);
    void AddEvent(QRect changed = {});
    void CancelCurrentMove();
    // Undo or redo, which both leave the picture of another step on show.
    void StepThroughHistory(bool (PainterEvents::*step)(QImage&));
    /// The buttons that a pending layer blocks.
    [[nodiscard]] bool Blocked();

    void PenDrawing(QPointF q, QRgb colour);
    void ShapeDrawing(QPointF q);
    void FillAt(QPointF q);
    void FillDone(const QImage& filled, quint64 revision);
    void ColorPickAt(QPointF q);
    /// The shape's thickness, as the brush's in the picture, plus a shown pixel.
    [[nodiscard]] double ShapeThickness() const;

    LazyItem item_;
    /// The screen under the painter, whose tools the bar leaves out meanwhile.
    QPointer<View> host_;
    Texture2DMethod callback_;
    Tool tool_ = Tool::Pen;
    QColor color_ = Qt::black;
    Brush brush_;
    bool running_ = false;
    bool gotStart_ = false;
    QPointF firstDrawPos_;
    std::optional<PenStroke> stroke_;
    std::optional<PainterLayer> preview_;
    std::optional<PainterLayer> layer_;
    std::unique_ptr<PainterEvents> history_;
    QRectF area_;
    QPointF pan_;
    double zoom_ = 1;
    quint64 revision_ = 0;
};

}  // namespace ovra

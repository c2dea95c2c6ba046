#pragma once

#include <vector>

#include <QPointer>

#include "framework/scene/Callbacks.h"
#include "imaging/composer/ImageLayer.h"
#include "imaging/composer/ImageLayerListElement.h"
#include "imaging/sheet/LayerSteps.h"
#include "imaging/sheet/Sheet.h"
#include "platform/Published.h"

namespace ovra {

/// Edits a symbol's picture beside the symbol editor: further pictures lie over the base picture as layers that
/// are moved, scaled, turned, reordered and finally merged into it; the base itself turns by quarters and mirrors.
/// It hands the picture and the name from its name field to whoever opened it.
///
/// It has no screen of its own: the symbol editor shows ComposerPane.qml with `composer` set to this object, so that
/// both are one surface for a switch. The pane shows while the sheet does.
class PictogramComposer : public ovra::Sheet, public Published<PictogramComposer> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// The name field's text.
    Q_PROPERTY(QString name MEMBER name_ NOTIFY nameChanged)
    /// In drawing order, the lowest first.
    Q_PROPERTY(QList<ovra::ImageLayer*> layers READ Layers NOTIFY layersChanged)
    /// The topmost layer's row first.
    Q_PROPERTY(QList<ovra::ImageLayerListElement*> rows READ Rows NOTIFY layersChanged)
    /// No layer is pending.
    Q_PROPERTY(bool merged READ IsMerged NOTIFY layersChanged)
    /// The layer that the buttons work on; null when none is.
    Q_PROPERTY(ovra::ImageLayer* selected READ Selected NOTIFY selectedChanged)

public:
    /// Where the layers' pictures may grow to before they are merged: the top level of the image store.
    static constexpr int kTopLevel = 1000;
    /// What one press of a layer button does.
    static constexpr double kMoveStep = LayerSteps::kMove;
    static constexpr double kScaleStep = LayerSteps::kScale;
    static constexpr double kTurnStep = LayerSteps::kTurn;

    PictogramComposer();

    /// On a copy of `texture` laid on white, or on `texture` itself.
    static void Open(const QString& name, const QImage& texture, Texture2DObjMethod callback, bool createNewTexture);
    /// On a white picture.
    static void Open(const QString& name, int width, int height, Texture2DObjMethod callback);
    [[nodiscard]] static bool HasChanges();
    /// Also closes the symbol editor, through `closedWithEditor`.
    static void Close();
    static void CloseComposerOnly();
    /// Lets the picture and the layers go.
    static void Clear();
    /// Whether the symbol's grammar forms were edited by hand since it opened; a rename then leaves them.
    [[nodiscard]] static bool FormsChanged();
    static void SetFormsChanged(bool changed);

    void LayerUp(ImageLayerListElement* row);
    void LayerDown(ImageLayerListElement* row);
    /// Asks first.
    void DeleteLayer(ImageLayerListElement* row);

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Cancel();
    Q_INVOKABLE void Change() { used_ = true; }
    Q_INVOKABLE void Rotate(bool clockwise);
    Q_INVOKABLE void Flip(bool horizontally);
    /// Merges the pending layers into the base picture.
    Q_INVOKABLE void RenderCurrent();
    Q_INVOKABLE void GetImageFromCamera();
    Q_INVOKABLE void GetImageFromGallery();
    Q_INVOKABLE void GetImageFromPictograms();
    /// A new drawing, which becomes a layer.
    Q_INVOKABLE void GetImageFromPainter();
    /// Paints on the base picture itself, while no layer is pending.
    Q_INVOKABLE void EditImageInPainter();

    /// A finger, the mouse or a held pointer came down on a layer. While a gesture runs it only gets chosen.
    Q_INVOKABLE void TouchLayer(ovra::ImageLayer* layer);
    /// The gesture's layer follows; the distances are on the screen.
    Q_INVOKABLE void MoveLayer(QPointF shown);
    /// Two fingers, or the grip: scale and turn relative to where the gesture began.
    Q_INVOKABLE void PinchLayer(double scale, double degrees);
    Q_INVOKABLE void ReleaseLayer();
    /// The buttons for the chosen layer. Directions are -1, 0 or 1.
    Q_INVOKABLE void MoveSelected(int dx, int dy);
    Q_INVOKABLE void ScaleSelected(int steps);
    Q_INVOKABLE void TurnSelected(int steps);

    [[nodiscard]] bool IsOpen() const { return IsShown(); }
    [[nodiscard]] const QString& Name() const { return name_; }
    [[nodiscard]] QList<ImageLayer*> Layers() const;
    [[nodiscard]] QList<ImageLayerListElement*> Rows() const;
    [[nodiscard]] bool IsMerged() const { return layers_.empty(); }
    [[nodiscard]] ImageLayer* Selected() const { return selected_; }

signals:
    /// The symbol editor closes with it.
    void closedWithEditor();

    void nameChanged();
    void layersChanged();
    void selectedChanged();

protected:
    void OnRun() override;

private:
    void Start(const QString& name, Texture2DObjMethod callback);
    void Shut();
    void Acceped();
    void AcceptedCallback(const QImage& texture);
    void Canceled();
    /// Runs the caller's callback, and then closes unless that has opened the composer anew.
    void Answer(const QImage& picture, const QString& name);
    void RenderCurrent(const Texture2DMethod& callback);
    void RenderCurrentContinue(const Texture2DMethod& callback);
    void RenderCallback(const QImage& texture);
    void DeviceCallback(const QImage& texture);
    void GetImageFromPicCallback(const std::optional<QList<int>>& ids);
    void CallbackOpen(const QImage& texture);
    void CropTool(const QImage& texture);
    void CreateLayer(const QImage& texture);
    void ClearLayers();
    void Select(ImageLayer* layer);
    [[nodiscard]] std::vector<ImageLayer*>::iterator Find(const ImageLayerListElement* row);
    /// After the screen has let go of it.
    void Remove(std::vector<ImageLayer*>::iterator layer);
    void SwapLayers(std::size_t lower);
    /// The back key cancels while it is open.
    void TakeBackSlot();

    int openings_ = 0;
    QString name_;
    Texture2DObjMethod callback_;
    bool used_ = false;
    /// Children, deleted later, since the screen shows them until it hears they are gone.
    std::vector<ImageLayer*> layers_;
    QPointer<ImageLayer> selected_;
    /// The layer that a gesture moves, and its scale and turn when the gesture began.
    QPointer<ImageLayer> gesture_;
    double gestureScale_ = 1;
    double gestureRotation_ = 0;
};

}  // namespace ovra

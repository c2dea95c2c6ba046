/*
 * Runs a composing session on one base picture with layers above it, held in layers_ from the
 * lowest to the topmost. Open starts the session; the camera, the gallery, the symbols and the
 * painter deliver pictures that pass through the crop and become layers. Accept draws the layers
 * into the base and answers the callback with the result, while Cancel answers with an empty
 * picture. used_ decides whether the user is asked first. Whatever takes over the way back must
 * end in TakeBackSlot, so that going back means Cancel again.
 */
#include "imaging/composer/PictogramComposer.h"

#include <cmath>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/pictures/Blending.h"
#include "framework/scene/CommonManager.h"
#include "framework/system/Native.h"
#include "imaging/composer/LayerPixels.h"
#include "imaging/crop/PictogramCrop.h"
#include "imaging/painter/Painter.h"
#include "settings/language/Lang.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/grid/Pickers.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

PictogramComposer::PictogramComposer() {
    // Going home drops the callback unanswered and does not emit closedWithEditor.
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [] { CloseComposerOnly(); });
    AskBeforeGoingHome([this] { return used_; });
    // A copy of a standard symbol made while it is open takes the picture as it is being composed.
    connect(this, &Sheet::textureChanged, this, [this] { Data::Composer().tex = Texture(); });
}

void PictogramComposer::Open(const QString& name, const QImage& texture, Texture2DObjMethod callback,
                             bool createNewTexture) {
    PictogramComposer& self = *Instance();
    // Start goes first, so the callback, the name and the cleared change flags are in place before
    // the picture arrives.
    self.Start(name, std::move(callback));
    self.OpenSelf(texture, createNewTexture);
}

void PictogramComposer::Open(const QString& name, int width, int height, Texture2DObjMethod callback) {
    PictogramComposer& self = *Instance();
    self.Start(name, std::move(callback));
    self.OpenSelf(width, height);
}

bool PictogramComposer::HasChanges() {
    return Instance()->used_;
}

void PictogramComposer::Close() {
    // The callback is dropped here without a call, so an answer has to be given before closing;
    // Answer keeps to that order.
    CloseComposerOnly();
    emit Instance()->closedWithEditor();
}

void PictogramComposer::CloseComposerOnly() {
    PictogramComposer* self = Instance();
    if (!self) {
        return;
    }
    Clear();
    self->Shut();
    // The crop and the painter are opened from here and would otherwise stay open without their
    // composer.
    PictogramCrop::Close();
    Painter::Close();
}

void PictogramComposer::Clear() {
    if (PictogramComposer* self = Instance()) {
        self->ClearTexture();
        self->ClearLayers();
    }
}

bool PictogramComposer::FormsChanged() {
    return Data::Composer().formsChanged;
}

void PictogramComposer::SetFormsChanged(bool changed) {
    // Kept with the symbols, whose rename reads it.
    Data::Composer().formsChanged = changed;
}

void PictogramComposer::LayerUp(ImageLayerListElement* row) {
    // Up means later in layers_, and so drawn over the next one. With three layers, raising the
    // middle one swaps places 1 and 2; the topmost has no next and stays.
    if (const auto found = Find(row); found != layers_.end() && std::next(found) != layers_.end()) {
        SwapLayers(found - layers_.begin());
    }
}

void PictogramComposer::LayerDown(ImageLayerListElement* row) {
    if (const auto found = Find(row); found != layers_.end() && found != layers_.begin()) {
        // The lower place of the pair is the one before the row: lowering the middle of three
        // swaps places 0 and 1.
        SwapLayers(found - layers_.begin() - 1);
    }
}

void PictogramComposer::DeleteLayer(ImageLayerListElement* row) {
    const QString question = Lang::Get("doYouWantTo") + " " + Lang::Get("deleteLayer") + "?";
    // The layer may go while the question is open. The guarded pointer then turns null, and the
    // place is looked up only after the answer, since an iterator kept from now could be stale.
    const QPointer<ImageLayerListElement> asked = row;
    PopUpYesNo::Create(question, WhileAlive(this, [this] { TakeBackSlot(); }), WhileAlive(this, [this, asked] {
                           if (const auto found = Find(asked); asked && found != layers_.end()) {
                               Remove(found);
                           }
                           TakeBackSlot();
                       }));
}

void PictogramComposer::Accept() {
    if (!callback_) {
        return;
    }
    // Nothing was changed, so there is no question and no rendering, and the empty picture tells
    // the host so.
    if (!used_) {
        // The host closes the composer.
        callback_({}, {});
        return;
    }
    PopUpYesNo::Create(Lang::Get("acceptChanges"), WhileAlive(this, [this] { TakeBackSlot(); }),
                       WhileAlive(this, [this] { Acceped(); }));
}

void PictogramComposer::Cancel() {
    if (!used_) {
        Canceled();
        return;
    }
    PopUpYesNo::Create(Lang::Get("dismiss"), WhileAlive(this, [this] { TakeBackSlot(); }),
                       WhileAlive(this, [this] { Canceled(); }));
}

void PictogramComposer::Rotate(bool clockwise) {
    if (Texture().isNull()) {
        return;
    }
    used_ = true;
    SetTexture(RotateQuarter(Texture(), clockwise));
}

void PictogramComposer::Flip(bool horizontally) {
    if (Texture().isNull()) {
        return;
    }
    used_ = true;
    // Qualified, because inside the class the plain name finds this method and not the function
    // for whole pictures.
    SetTexture(ovra::Flip(Texture(), horizontally));
}

void PictogramComposer::RenderCurrent() {
    RenderCurrent([this](const QImage& rendered) { RenderCallback(rendered); });
}

void PictogramComposer::GetImageFromCamera() {
    Native::LoadImage::FromCamera(this, [this](const QImage& texture) { DeviceCallback(texture); });
}

void PictogramComposer::GetImageFromGallery() {
    Native::LoadImage::FromGallery(this, [this](const QImage& texture) { DeviceCallback(texture); });
}

void PictogramComposer::GetImageFromPictograms() {
    SymbolPicker* picker = SymbolPicker::Instance();
    if (!picker) {
        return;
    }
    InitEntries everything;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        everything.append(symbol);
    }
    // The picker lies over the symbol editor; the bar gets the editor's tools back afterwards.
    const QPointer<View> host = View_LeftMenu::Instance()->GetCurrentView();
    picker->Pick({.categories = {{.myGroup = everything,
                                  .name = "Piktogramy"_pl,
                                  .activeColor = ColorsController::kPictogramColor}},
                  .callback = WhileAlive(this,
                                         [this, host](const std::optional<QList<int>>& ids) {
                                             GetImageFromPicCallback(ids);
                                             if (host) {
                                                 View_LeftMenu::Instance()->SetActiveMenu(host);
                                             }
                                             TakeBackSlot();
                                         }),
                  .title = "Wybierz piktogram"_pl,
                  .catalogMode = true,
                  .pictogramMode = true,
                  .addCatalogs = true});
}

void PictogramComposer::GetImageFromPainter() {
    // The size of a new drawing wherever the painter starts on a blank sheet.
    constexpr int kBlank = 1024;
    Painter::Open(kBlank, kBlank, WhileAlive(this, [this](const QImage& texture) {
                      // Before CropTool, which sets its own way back; the other way round, going
                      // back during the crop would cancel the whole composer.
                      TakeBackSlot();
                      if (!texture.isNull()) {
                          CropTool(texture);
                      }
                  }));
}

void PictogramComposer::EditImageInPainter() {
    // The painter receives the base picture alone, so layers have to be merged before it opens.
    if (!Texture().isNull() && IsMerged()) {
        Painter::Open(Texture(), WhileAlive(this, [this](const QImage& texture) { CallbackOpen(texture); }));
    }
}

void PictogramComposer::CallbackOpen(const QImage& texture) {
    // A visit counts as a change, whatever came of it.
    used_ = true;
    TakeBackSlot();
    // An empty picture from the painter leaves the base untouched.
    if (!texture.isNull()) {
        SetTexture(texture);
    }
}

void PictogramComposer::TouchLayer(ImageLayer* layer) {
    if (!layer) {
        return;
    }
    Select(layer);
    // The first layer touched keeps the gesture until ReleaseLayer; touching another one meanwhile
    // changes only the selection. The scale and turn noted here are what PinchLayer counts from.
    if (!gesture_) {
        gesture_ = layer;
        gestureScale_ = layer->Scale();
        gestureRotation_ = layer->Rotation();
    }
}

void PictogramComposer::MoveLayer(QPointF shown) {
    if (gesture_ && ScaleFactor() > 0) {
        // Layers are placed in the base's pixels: at a factor of 0.5, a move of 10 shown pixels is
        // 20 in the picture. A factor of 0 would divide by zero and is passed over.
        gesture_->MoveBy(shown / ScaleFactor());
        used_ = true;
    }
}

void PictogramComposer::PinchLayer(double scale, double degrees) {
    if (gesture_) {
        // Both values count from the start of the gesture, not from the last call. From a scale of
        // 2, reports of 1.1 and then 1.2 give 2.4, where multiplying the current scale would give
        // 2.64.
        gesture_->SetScale(gestureScale_ * scale);
        gesture_->SetRotation(gestureRotation_ + degrees);
        used_ = true;
    }
}

void PictogramComposer::ReleaseLayer() {
    gesture_ = nullptr;
}

void PictogramComposer::MoveSelected(int dx, int dy) {
    if (selected_) {
        // A share of the longer side, so a press moves equally far across and down, and in
        // proportion on small and large pictures.
        const double step = kMoveStep * std::max(Texture().width(), Texture().height());
        selected_->MoveBy(QPointF(dx, dy) * step);
        used_ = true;
    }
}

void PictogramComposer::ScaleSelected(int steps) {
    if (selected_) {
        // Steps multiply, so one up and one down cancel out unless a scale limit was reached in
        // between.
        selected_->SetScale(selected_->Scale() * std::pow(kScaleStep, steps));
        used_ = true;
    }
}

void PictogramComposer::TurnSelected(int steps) {
    if (selected_) {
        // SetRotation wraps the sum: 170 degrees and 20 more become -170.
        selected_->SetRotation(selected_->Rotation() + steps * kTurnStep);
        used_ = true;
    }
}

QList<ImageLayer*> PictogramComposer::Layers() const {
    QList<ImageLayer*> layers;
    for (ImageLayer* layer : layers_) {
        layers.append(layer);
    }
    return layers;
}

QList<ImageLayerListElement*> PictogramComposer::Rows() const {
    QList<ImageLayerListElement*> rows;
    for (const ImageLayer* layer : layers_) {
        // Prepended, so the list shows the topmost layer first, the reverse of the drawing order.
        rows.prepend(layer->Row());
    }
    return rows;
}

void PictogramComposer::OnRun() {
    TakeBackSlot();
}

void PictogramComposer::Start(const QString& name, Texture2DObjMethod callback) {
    // Lets Answer notice that its callback has opened the composer again.
    ++openings_;
    callback_ = std::move(callback);
    name_ = name.isEmpty() ? Lang::Get("new", Lang::CaseType::Firstletter) : name;
    emit nameChanged();
    used_ = false;
    SetFormsChanged(false);
}

void PictogramComposer::Shut() {
    callback_ = {};
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
    Hide();
}

void PictogramComposer::Acceped() {
    RenderCurrent([this](const QImage& rendered) { AcceptedCallback(rendered); });
}

void PictogramComposer::AcceptedCallback(const QImage& texture) {
    // Must come first: it merges the layers into Texture(), which is then copied so that the host
    // has pixels of its own.
    RenderCallback(texture);
    Answer(Texture().copy(), name_);
}

void PictogramComposer::Canceled() {
    Answer({}, {});
}

void PictogramComposer::Answer(const QImage& picture, const QString& name) {
    const int opening = openings_;
    // A copy, because the callback may close the composer, and Shut would then empty callback_
    // while it is running.
    if (const Texture2DObjMethod callback = callback_) {
        callback(picture, name);
    }
    // If the callback started a new session, openings_ has gone from, say, 4 to 5, and closing now
    // would shut the new one.
    if (opening == openings_) {
        Close();
    }
}

// Without a base picture the callback is not called. Otherwise it is called at once when the base
// can keep its size, or from a later frame when it has to be enlarged first, so callers must not
// count on the result being there on return.
void PictogramComposer::RenderCurrent(const Texture2DMethod& callback) {
    if (Texture().isNull()) {
        return;
    }
    std::vector<QSize> sizes;
    for (const ImageLayer* layer : layers_) {
        sizes.push_back(layer->Texture().size());
    }
    const std::optional<QSize> enlarged = MergeSize(Texture().size(), sizes, kTopLevel);
    if (!enlarged) {
        RenderCurrentContinue(callback);
        return;
    }
    // Scaling a large picture takes a moment, so the busy bar comes first and the work a frame later.
    const QString scaling = Lang::Get("scaling");
    LoadBar::Run(scaling);
    CommonManager::Schedule(
        this,
        [this, callback, scaling, size = *enlarged] {
            // Taken before SetTexture replaces the old picture. From 800 to 1000 wide it is 1.25,
            // and a layer centred at 400, 300 moves to 500, 375, the same spot on the enlarged
            // base.
            const double factor = static_cast<double>(size.width()) / Texture().width();
            QImage scaled = Texture().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            for (ImageLayer* layer : layers_) {
                layer->Rescale(factor);
            }
            SetTexture(std::move(scaled));
            LoadBar::Stop();
            RenderCurrentContinue(callback);
        },
        Frames{1});
}

void PictogramComposer::RenderCurrentContinue(const Texture2DMethod& callback) {
    // Kept in a local, as RenderLayers only views the list through a span and needs it alive
    // during the call.
    const QList<ImageLayer*> layers = Layers();
    callback(RenderLayers(Texture().size(), {layers.constData(), static_cast<std::size_t>(layers.size())}));
}

void PictogramComposer::RenderCallback(const QImage& texture) {
    // With no layers the rendered picture is merely transparent, so the base is left alone.
    if (!layers_.empty()) {
        SetTexture(Merge(Texture(), texture));
    }
    // The layers are now part of the base and would be drawn a second time if they stayed.
    ClearLayers();
}

void PictogramComposer::DeviceCallback(const QImage& texture) {
    if (!texture.isNull()) {
        CropTool(texture);
    }
}

void PictogramComposer::GetImageFromPicCallback(const std::optional<QList<int>>& ids) {
    if (!ids || ids->isEmpty()) {
        return;
    }
    // Just the first picked symbol is used, and an id that no longer has a symbol ends here.
    const PictogramPtr symbol = Data::GetPictogram(ids->first());
    if (!symbol) {
        return;
    }
    // Always in colour: the layer becomes part of an own picture.
    ImageUtility::GetTextureSeparated(
        this, *symbol,
        [this](const std::optional<QByteArray>& bytes, IO::Tag /*tag*/) {
            // No bytes means no crop and no new layer.
            if (bytes) {
                DeviceCallback(QImage::fromData(*bytes));
            }
        },
        ImageSize::_1000);
}

void PictogramComposer::CropTool(const QImage& texture) {
    PictogramCrop::Open(texture, WhileAlive(this, [this](const QImage& cut) {
                            CreateLayer(cut);
                            TakeBackSlot();
                        }));
    // The crop has no way back of its own; here it only closes.
    View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(this,
                                                          [this] {
                                                              PictogramCrop::Close();
                                                              TakeBackSlot();
                                                          }),
                                               this);
}

void PictogramComposer::CreateLayer(const QImage& texture) {
    // The base is needed because a new layer is sized and centred by it; an empty cut adds
    // nothing.
    if (texture.isNull() || Texture().isNull()) {
        return;
    }
    layers_.push_back(
        new ImageLayer(texture.convertToFormat(QImage::Format_ARGB32_Premultiplied), Texture().size(), this));
    used_ = true;
    emit layersChanged();
    // After the push, since Select highlights only what is already in layers_.
    Select(layers_.back());
}

void PictogramComposer::ClearLayers() {
    // The gesture and the selection let go first, so neither points at a layer about to be
    // deleted.
    gesture_ = nullptr;
    Select(nullptr);
    if (!layers_.empty()) {
        // Emptied before the signal, so whoever reads the layers in answer to it finds none.
        // Deletion waits for the event loop, as the interface may still hold the old ones until
        // then.
        const std::vector<ImageLayer*> gone = std::exchange(layers_, {});
        emit layersChanged();
        for (ImageLayer* layer : gone) {
            layer->deleteLater();
        }
    }
}

void PictogramComposer::Select(ImageLayer* layer) {
    // Runs even when the selection is unchanged; null takes the highlight from every layer.
    for (ImageLayer* each : layers_) {
        each->SetHighlighted(each == layer);
    }
    if (std::exchange(selected_, layer) != layer) {
        emit selectedChanged();
    }
}

std::vector<ImageLayer*>::iterator PictogramComposer::Find(const ImageLayerListElement* row) {
    // A null row, or one whose layer has left the list, gives the end, which callers must check
    // before use.
    return std::ranges::find_if(layers_, [row](const ImageLayer* layer) { return row && layer->Row() == row; });
}

void PictogramComposer::Remove(std::vector<ImageLayer*>::iterator layer) {
    // Kept aside because erase makes the iterator invalid, while the layer is still needed for the
    // deletion at the end.
    ImageLayer* gone = *layer;
    if (gesture_ == gone) {
        gesture_ = nullptr;
    }
    if (selected_ == gone) {
        Select(nullptr);
    }
    layers_.erase(layer);
    emit layersChanged();
    gone->deleteLater();
}

void PictogramComposer::SwapLayers(std::size_t lower) {
    // Needs a layer above `lower`; LayerUp and LayerDown check this before they call.
    std::swap(layers_[lower], layers_[lower + 1]);
    emit layersChanged();
}

void PictogramComposer::TakeBackSlot() {
    // Answers can arrive after the composer has closed, and must not then claim the way back from
    // another screen.
    if (IsShown()) {
        View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(this, [this] { Cancel(); }), this);
    }
}

}  // namespace ovra

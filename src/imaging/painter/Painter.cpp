/*
 * Runs the painting screen from opening to answer: pointer samples go through Painting to the tool
 * in hand, and StopPainting ends the gesture or CancelCurrentMove drops it. Strokes write straight
 * into the picture, while a shape stays a preview, then a layer, until LayerAccept merges it.
 * gotStart_ marks a gesture under way, running_ says whether the tools may act, and history_
 * exists only while a picture is open. revision_ rises with changes to the picture, so that a fill
 * worked out from an older one is dropped.
 */
#include "imaging/painter/Painter.h"

#include <cmath>

#include "framework/scene/CommonManager.h"
#include "framework/scene/Notices.h"
#include "framework/system/Native.h"
#include "imaging/colour/ColorPicker.h"
#include "imaging/painter/FloodFill.h"
#include "imaging/sheet/LayerSteps.h"
#include "platform/SourceText.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/ListController.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

constexpr QRgb kRubber = 0xFFFFFFFF;
/// Samples closer than this to the last are the same point.
constexpr double kSamePoint = 1e-10;

// kSamePoint is held against this square, so 1e-10 there means a distance of 0.00001.
double SquaredDistance(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

std::optional<PainterLayer::Shape> ShapeOf(Painter::Tool tool) {
    switch (tool) {
        case Painter::Tool::Line:
            return PainterLayer::Shape::Line;
        case Painter::Tool::Rect:
            return PainterLayer::Shape::Rect;
        case Painter::Tool::Quad:
            return PainterLayer::Shape::Quad;
        case Painter::Tool::Circle:
            return PainterLayer::Shape::Circle;
        default:
            return std::nullopt;
    }
}

}  // namespace

Painter::Painter() : item_(this, Layer::Panel, "Ovra/Imaging/painter/PainterScreen.qml") {
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        connect(bar, &View_LeftMenu::wentHome, this, [] { Close(); });
    }
    AskBeforeGoingHome([this] { return HasChanges(); });
}

void Painter::Open(const QImage& texture, Texture2DMethod callback) {
    Instance()->OpenSelf(texture, true);
    Instance()->callback_ = std::move(callback);
}

void Painter::Open(int width, int height, Texture2DMethod callback) {
    Instance()->OpenSelf(width, height);
    Instance()->callback_ = std::move(callback);
}

void Painter::Close() {
    if (Painter* self = Instance()) {
        self->CloseNow();
    }
}

void Painter::Clear() {
    if (Painter* self = Instance()) {
        self->ClearNow();
    }
}

// Does not touch callback_: Accept and Canceled take it out beforehand, while Close, as used on
// going home, ends without an answer.
void Painter::CloseNow() {
    ViewReset();
    if (item_.IsShown()) {
        item_.Hide();
        View_LeftMenu::Instance()->ReleaseReturnMethod(this);
        if (const QPointer<View> host = std::exchange(host_, nullptr)) {
            View_LeftMenu::Instance()->SetActiveMenu(host);
        }
    }
    Hide();
    ClearNow();
}

// Run again after a dialog or the colour picker opened from here, so that going back leads to
// Cancel once more. A hidden painter must not take the slot.
void Painter::TakeBackSlot() {
    if (item_.IsShown()) {
        View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(this, [this] { Cancel(); }), this);
    }
}

void Painter::ClearNow() {
    stroke_.reset();
    preview_.reset();
    layer_.reset();
    gotStart_ = false;
    history_.reset();
    ClearTexture();
    // A fill that is still on its way belongs to this opening.
    ++revision_;
    SetRunning(false);
    emit layerChanged();
    emit historyChanged();
}

void Painter::OnRun() {
    stroke_.reset();
    preview_.reset();
    layer_.reset();
    gotStart_ = false;
    ++revision_;
    history_ = std::make_unique<PainterEvents>(Texture());
    tool_ = Tool::Pen;
    emit toolChanged();
    emit layerChanged();
    emit historyChanged();
    emit viewChanged();
    SetRunning(false);
    if (!item_.IsShown()) {
        // The tools of the screen below would work on it unseen.
        host_ = View_LeftMenu::Instance()->GetCurrentView();
        View_LeftMenu::Instance()->SetActiveMenu(nullptr);
    }
    item_.Show();
    TakeBackSlot();
    // The opening tap must not paint.
    const quint64 opening = revision_;
    // Closing within that frame drops the history, and opening again raises revision_, so an
    // outdated call does nothing and only the latest one turns the tools on.
    CommonManager::Schedule(
        this,
        [this, opening] {
            if (history_ && revision_ == opening) {
                SetRunning(true);
            }
        },
        Frames{1});
}

void Painter::SetRunning(bool running) {
    if (running != running_) {
        running_ = running;
        emit runningChanged();
    }
}

// The callers give up on true. With a layer waiting, layerNudged is sent as well, since only
// LayerAccept or LayerCancel turns the tools back on then.
bool Painter::Blocked() {
    if (running_) {
        return false;
    }
    if (layer_) {
        emit layerNudged();
    }
    return true;
}

void Painter::SetTool(Tool tool) {
    if (!Blocked() && tool != tool_) {
        tool_ = tool;
        emit toolChanged();
    }
}

void Painter::SetColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        emit colorChanged();
    }
}

void Painter::ChangeSize(int size) {
    brush_.ChangeSize(size);
    emit sizeChanged();
}

void Painter::Undo() {
    StepThroughHistory(&PainterEvents::Undo);
}

void Painter::Redo() {
    StepThroughHistory(&PainterEvents::Redo);
}

// An unfinished gesture goes first, as its stroke refers to the picture about to be replaced. A
// step that returns false sets no picture.
void Painter::StepThroughHistory(bool (PainterEvents::*step)(QImage&)) {
    if (Blocked() || !history_) {
        return;
    }
    CancelCurrentMove();
    QImage picture;
    if (((*history_).*step)(picture)) {
        ++revision_;
        SetTexture(std::move(picture));
        emit historyChanged();
    }
}

// Asked again here, as the painter may have been closed while the question was open. The white
// picture is recorded as a step of its own.
void Painter::ClearWorkspaceAccepted() {
    if (!history_) {
        return;
    }
    CancelCurrentMove();
    EditTexture().fill(Qt::white);
    Edited();
    AddEvent();
}

// An unchanged picture is answered with a null image, just as a cancelled one is. Picture and
// callback are both taken out before CloseNow, which clears the texture; a callback that opens the
// painter again can then set callback_ without it being overwritten.
void Painter::Accept() {
    QImage answer = HasChanges() ? Texture().copy() : QImage();
    Texture2DMethod callback = std::move(callback_);
    // Closed first: the answer may open the painter again.
    CloseNow();
    if (callback) {
        callback(answer);
    }
}

void Painter::Canceled() {
    Texture2DMethod callback = std::move(callback_);
    CloseNow();
    if (callback) {
        callback({});
    }
}

void Painter::Cancel() {
    if (!HasChanges()) {
        Canceled();
        return;
    }
    PopUpYesNo::Create(Lang::Get("dismiss"), WhileAlive(this, [this] { TakeBackSlot(); }),
                       WhileAlive(this, [this] { Canceled(); }));
}

void Painter::ClearWorkspace() {
    if (Blocked()) {
        return;
    }
    PopUpYesNo::Create("Wyczyścić cały obrazek?"_pl, WhileAlive(this, [this] { TakeBackSlot(); }),
                       WhileAlive(this, [this] {
                           ClearWorkspaceAccepted();
                           TakeBackSlot();
                       }));
}

// Not held back by Blocked, so the colour can change while a layer waits. Only the item is hidden;
// if history_ is empty on return, the painter was closed meanwhile and must not reappear.
void Painter::ColorChange() {
    if (!history_) {
        return;
    }
    CancelCurrentMove();
    item_.Hide();
    ColorPicker::Run(color_, WhileAlive(this, [this](const QColor& chosen) {
                         SetColor(chosen);
                         if (history_) {
                             item_.Show();
                             TakeBackSlot();
                         }
                     }));
}

void Painter::ChooseSize() {
    QList<ListRow> rows;
    for (const Brush::Choice& choice : Brush::kChoices) {
        const int size = choice.size;
        // The rows write the size without the space that the button's label has: "Gruby 25px".
        rows.append({.title = TextTranslationModule::GetWord(choice.name) + " " +
                              QString::number(Brush(size).Diameter()) + "px",
                     .onClick = WhileAlive(this,
                                           [this, size](ListController& list) {
                                               ChangeSize(size);
                                               list.Clear();
                                               TakeBackSlot();
                                           }),
                     .selected = size == brush_.Size()});
    }
    ListController::Create("Grubość pędzla."_pl, rows, {.additional = WhileAlive(this, [this] { TakeBackSlot(); })});
}

void Painter::GetImageFromCamera() {
    if (!Blocked()) {
        Native::LoadImage::FromCamera(this, [this](const QImage& picture) { DeviceCallback(picture); });
    }
}

void Painter::GetImageFromGallery() {
    if (!Blocked()) {
        Native::LoadImage::FromGallery(this, [this](const QImage& picture) { DeviceCallback(picture); });
    }
}

// The picture arrives later, when the painter may be closed, hence the check of history_. Only the
// height is limited: a picture twice kImportHeight high and 801 wide gives 400.5, rounded up to
// 401.
bool Painter::DeviceCallback(const QImage& picture) {
    if (picture.isNull()) {
        Notices::Instance()->Inform("Informacja"_pl, "Nie udało się wczytać obrazka."_pl);
        return false;
    }
    if (!history_) {
        return false;
    }
    if (picture.height() > kImportHeight) {
        const int width =
            static_cast<int>(std::ceil(static_cast<double>(kImportHeight) / picture.height() * picture.width()));
        Replace(picture.scaled(std::max(width, 1), kImportHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        Replace(picture);
    }
    return true;
}

void Painter::Set(const QImage& texture) {
    if (history_ && !texture.isNull()) {
        Replace(texture);
    }
}

// Callers must have checked history_, which AddEvent uses unasked. An unfinished stroke has to end
// before SetTexture, as its table was sized for the old picture.
void Painter::Replace(QImage picture) {
    CancelCurrentMove();
    ++revision_;
    SetTexture(std::move(picture));
    AddEvent();
    emit viewChanged();
}

// For edits made in place through EditTexture. Where SetTexture is used instead, the caller raises
// revision_ itself; without that a late fill would overwrite the newer picture.
void Painter::Edited() {
    ++revision_;
    ShowEdited();
}

void Painter::AddEvent(QRect changed) {
    history_->AddEvent(Texture(), changed);
    emit historyChanged();
}

void Painter::SetAreaRect(const QRectF& area) {
    area_ = area;
    SetAreaSize(area.size());
    emit viewChanged();
}

void Painter::SetView(QPointF pan, double zoom) {
    pan_ = pan;
    zoom_ = zoom > 0 ? zoom : 1;
    emit viewChanged();
}

void Painter::ZoomBy(double factor) {
    ZoomAbout(QRectF(QPointF(), area_.size()).center() + area_.topLeft(), factor);
}

void Painter::ZoomAbout(QPointF point, double factor) {
    // The ratio below uses the clamped zoom, so at a limit the picture stands still. With the
    // area's middle at 100, no pan and the point at 150, going from 1 to 2 puts the picture's
    // middle at 50 and pan_ at -50.
    const double zoom = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    // The picture's middle moves away from the point as much as the picture grows.
    const QPointF middle = area_.center() + pan_;
    const QPointF kept = point - (point - middle) * (zoom / zoom_);
    SetView(kept - area_.center(), zoom);
}

QRectF Painter::PictureRect() const {
    QRectF shown(QPointF(), FittedSize() * zoom_);
    shown.moveCenter(area_.center() + pan_);
    return shown;
}

// With the picture shown from 50 and 200 wide, a pointer at 100 in a texture of 400 columns gives
// 50 / 200 * 400 = 100. The result may lie outside the picture.
QPointF Painter::ScreenToTexture(QPointF pointer) const {
    // Worked out anew each time: an undo or an import may have changed the picture's shape since the last sample.
    const QRectF shown = PictureRect();
    const QSize size = Texture().size();
    if (shown.isEmpty() || size.isEmpty()) {
        return {-1, -1};
    }
    return {(pointer.x() - shown.left()) / shown.width() * size.width(),
            (pointer.y() - shown.top()) / shown.height() * size.height()};
}

const PainterLayer* Painter::Layer() const {
    if (layer_) {
        return &*layer_;
    }
    return preview_ ? &*preview_ : nullptr;
}

void Painter::Painting(QPointF pointer) {
    if (!running_ || Texture().isNull()) {
        return;
    }
    const QPointF q = ScreenToTexture(pointer);
    switch (tool_) {
        case Tool::Pen:
            PenDrawing(q, color_.rgba());
            break;
        case Tool::Rubber:
            PenDrawing(q, kRubber);
            break;
        case Tool::Line:
        case Tool::Rect:
        case Tool::Quad:
        case Tool::Circle:
            ShapeDrawing(q);
            break;
        case Tool::Fill:
            FillAt(q);
            break;
        case Tool::ColorPick:
            ColorPickAt(q);
            break;
        // firstDrawPos_ is in screen units here and in texture pixels for the other tools, as
        // texture positions would shift with the very pan being changed. The first sample only
        // notes the position.
        case Tool::Hand:
            if (gotStart_) {
                SetView(pan_ + pointer - firstDrawPos_, zoom_);
            }
            gotStart_ = true;
            firstDrawPos_ = pointer;
            break;
    }
}

// One PenStroke serves the whole gesture, so the colour of the first sample holds to the end.
// firstDrawPos_ moves along: it is the end of the last segment, not the start of the stroke.
void Painter::PenDrawing(QPointF q, QRgb colour) {
    if (!gotStart_) {
        stroke_.emplace(EditTexture(), brush_, colour);
        gotStart_ = true;
        firstDrawPos_ = q;
        stroke_->DrawPoint(static_cast<int>(q.x()), static_cast<int>(q.y()));
    } else if (SquaredDistance(firstDrawPos_, q) < kSamePoint) {
        return;
    } else {
        stroke_->DrawLineOnTexture(firstDrawPos_, q);
        firstDrawPos_ = q;
    }
    Edited();
}

// Only the column is checked, so a shape may begin above or below the picture. The start goes into
// preview_ once; firstDrawPos_ then only filters repeated samples.
void Painter::ShapeDrawing(QPointF q) {
    if (!gotStart_) {
        // Begins once the pointer is over the picture's columns.
        if (q.x() < 0 || q.x() > Texture().width()) {
            return;
        }
        preview_.emplace(*ShapeOf(tool_), color_, q, ShapeThickness());
        gotStart_ = true;
        firstDrawPos_ = q;
    } else if (SquaredDistance(firstDrawPos_, q) < kSamePoint) {
        return;
    } else {
        firstDrawPos_ = q;
        preview_->Set(q);
    }
    emit layerChanged();
}

// With a brush of size 6 and a ScaleFactor of 2, a line is 12.5 thick and a circle 24.5. The value
// is taken when the shape begins, so a later zoom leaves it alone.
double Painter::ShapeThickness() const {
    // One pixel of the screen on top, as the preview is drawn; a circle's ring is twice the brush.
    const double shownPixel = ScaleFactor() > 0 ? 1 / ScaleFactor() : 1;
    if (brush_.Size() == 0) {
        return 1;
    }
    const int across = tool_ == Tool::Circle ? 4 * brush_.Size() : 2 * brush_.Size();
    return across + shownPixel;
}

// gotStart_ is set before the position is tested, so a press that begins outside and slides in
// fills nothing. The right and bottom edges pass contains, but FloodFillObject refuses them.
void Painter::FillAt(QPointF q) {
    if (gotStart_) {
        return;
    }
    gotStart_ = true;
    if (!QRectF(QPointF(), Texture().size()).contains(q)) {
        return;
    }
    const quint64 revision = revision_;
    FloodFill::Execute(this, Texture(), q, color_.rgba(),
                       [this, revision](const QImage& filled) { FillDone(filled, revision); });
}

void Painter::FillDone(const QImage& filled, quint64 revision) {
    // Applied once the pointer is up, and only on the picture that it was worked out from: a stroke, an undo, an
    // import or a pinch since then would otherwise be overwritten, or the result would not fit.
    CommonManager::ScheduleWhile(this, [this, filled, revision] {
        if (revision != revision_ || !history_) {
            return false;
        }
        if (gotStart_) {
            return true;
        }
        ++revision_;
        SetTexture(filled);
        AddEvent();
        return false;
    });
}

// Left of the picture nothing is picked; beyond the other edges the nearest edge pixel is, so 250
// in a width of 200 reads column 199. gotStart_ is not set, as picking makes no history step.
void Painter::ColorPickAt(QPointF q) {
    if (q.x() < 0 || SquaredDistance(firstDrawPos_, q) < kSamePoint) {
        return;
    }
    firstDrawPos_ = q;
    const QImage& picture = Texture();
    const int x = std::clamp(static_cast<int>(q.x()), 0, picture.width() - 1);
    const int y = std::clamp(static_cast<int>(q.y()), 0, picture.height() - 1);
    SetColor(QColor::fromRgba(picture.pixel(x, y)));
}

// A gesture that never began leaves no history step. Clearing gotStart_ also lets a FillDone that
// is waiting apply its picture.
void Painter::StopPainting() {
    if (!gotStart_) {
        return;
    }
    gotStart_ = false;
    switch (tool_) {
        case Tool::Pen:
        case Tool::Rubber: {
            const QRect changed = stroke_->Changed();
            stroke_.reset();
            // Nothing changed: the step still counts, as the user took it.
            AddEvent(changed.isEmpty() ? QRect(0, 0, 1, 1) : changed);
            break;
        }
        case Tool::Line:
        case Tool::Rect:
        case Tool::Quad:
        case Tool::Circle:
            layer_ = std::move(preview_);
            // A moved-from optional still holds a value, so without this Layer() would go on
            // offering the emptied preview after the layer is gone.
            preview_.reset();
            SetRunning(false);
            emit layerChanged();
            break;
        case Tool::Fill:
        case Tool::ColorPick:
        case Tool::Hand:
            break;
    }
}

// Unlike StopPainting this adds no step. Shapes never touched the picture, so dropping the preview
// is enough. For the fill tool, Edited raises revision_, and FillDone then drops the pending
// result.
void Painter::CancelCurrentMove() {
    if (!gotStart_) {
        return;
    }
    gotStart_ = false;
    switch (tool_) {
        case Tool::Pen:
        case Tool::Rubber:
        case Tool::Fill:
        case Tool::ColorPick:
            stroke_.reset();
            history_->ResetCurrent(EditTexture());
            Edited();
            break;
        case Tool::Line:
        case Tool::Rect:
        case Tool::Quad:
        case Tool::Circle:
            preview_.reset();
            emit layerChanged();
            break;
        case Tool::Hand:
            break;
    }
}

void Painter::DisableTools() {
    SetRunning(false);
    CancelCurrentMove();
}

void Painter::EnableTools() {
    if (!layer_ && history_) {
        SetRunning(true);
    }
}

// The merge needs the layer, so the reset comes after it, and AddEvent follows SetTexture because
// it records Texture().
void Painter::LayerAccept() {
    if (!layer_) {
        return;
    }
    ++revision_;
    SetTexture(layer_->MergedInto(Texture()));
    layer_.reset();
    AddEvent();
    SetRunning(true);
    emit layerChanged();
}

void Painter::LayerCancel() {
    if (layer_) {
        layer_.reset();
        SetRunning(true);
        emit layerChanged();
    }
}

void Painter::MoveLayer(QPointF offset) {
    if (layer_) {
        layer_->MoveBy(offset);
        emit layerChanged();
    }
}

void Painter::ScaleLayer(double factor) {
    if (layer_) {
        layer_->ScaleBy(factor);
        emit layerChanged();
    }
}

void Painter::RotateLayer(double degrees) {
    if (layer_) {
        layer_->RotateBy(degrees);
        emit layerChanged();
    }
}

// Measured on the longer side, so a step is equally long both ways: 800 times kMove in a picture
// of 800 by 600.
void Painter::MoveLayerStep(int dx, int dy) {
    const double step = LayerSteps::kMove * std::max(Texture().width(), Texture().height());
    MoveLayer(QPointF(dx, dy) * step);
}

// Steps multiply, so two up and two down cancel out, and 0 gives a factor of 1.
void Painter::ScaleLayerStep(int steps) {
    ScaleLayer(std::pow(LayerSteps::kScale, steps));
}

void Painter::TurnLayerStep(int steps) {
    RotateLayer(steps * LayerSteps::kTurn);
}

}  // namespace ovra

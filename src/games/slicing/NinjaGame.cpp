/*
 * Drives the slicing field from the frame loop and turns pointer input into blade movement.
 * `StartGame` sets up the field and a callback for each frame; `Tick` then moves the blade, steps
 * the field and signals what changed. Whichever way a game ends, it goes through `Disable`, which
 * undoes the slow motion, drops the pictures and reports the points once. Cut parts and tinted
 * splashes are made when first asked for and share one cache, which lasts for a single game.
 */
#include "games/slicing/NinjaGame.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/scene/CommonManager.h"
#include "ui/controls/AccessState.h"
#include "ui/controls/Stage.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

constexpr int kTrailLength = 8;
constexpr int kSplashSide = 160;

/// A blot of paint in white, to be tinted: a round middle with a few drops about it.
QImage MakeSplash(int variant) {
    QImage splash(kSplashSide, kSplashSide, QImage::Format_ARGB32_Premultiplied);
    splash.fill(Qt::transparent);
    QPainter painter(&splash);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The seed depends on the variant alone, so the variants differ from one another.
    GameDice dice(static_cast<unsigned>(variant) + 11);
    const QPointF centre(kSplashSide / 2.0, kSplashSide / 2.0);
    QPainterPath blot;
    constexpr int kLobes = 9;
    // Ten points at steps of 40 degrees; the last lies in the direction of the first, at a reach
    // of its own. Filling the path closes it.
    for (int i = 0; i <= kLobes; ++i) {
        const double angle = 2 * M_PI * i / kLobes;
        const double reach = dice.Float(30, 48);
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
        if (i == 0) {
            blot.moveTo(at);
        } else {
            blot.lineTo(at);
        }
    }
    painter.drawPath(blot);
    // Variants 0, 1 and 2 get 6, 7 and 8 drops. Their centres lie 50 to 72 pixels out, beyond the
    // middle's reach of at most 48.
    for (int i = 0; i < 6 + variant; ++i) {
        const double angle = dice.Float(0, 2 * M_PI);
        const double reach = dice.Float(50, 72);
        const double size = dice.Float(4, 11);
        painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * reach, size, size);
    }
    return splash;
}

}  // namespace

NinjaGame::NinjaGame()
    : View({.qml = "Ovra/Games/slicing/SlicingScreen.qml",
            .title = "Cięcie"_pl,
            .icon = "slicing",
            .navigable = false}) {}

NinjaGame::~NinjaGame() {
    // The loop may already be gone when the scene is torn down.
    if (FrameLoop* loop = FrameLoop::Instance()) {
        loop->Stop(ticking_);
    }
    SetSlowMotion(false);
}

void NinjaGame::StartGame(int value, ParamsMethod endCallback, QList<QImage> textures) {
    endCallback_ = std::move(endCallback);
    // Must be cleared before the early exit below, or `Disable` would return at once and the
    // caller would never hear of the end.
    ending_ = false;
    textures_ = std::move(textures);
    // The keys name a picture by its index only, so parts left from an earlier game would be taken
    // for those of the new pictures.
    parts_.clear();
    if (textures_.isEmpty()) {
        // Nothing was played, so the points of an earlier game must not be sent again.
        field_ = SlicingField();
        Disable();
        return;
    }
    View::Enable();
    MakeSplashes();
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->SetReturnMethod([this] { Disable(); }, this);
    }
    QList<QColor> centres;
    for (const QImage& texture : textures_) {
        // The pixel in the middle of each picture stands for its colour; the list runs parallel to
        // `textures_`.
        centres.append(texture.pixelColor(texture.width() / 2, texture.height() / 2));
    }
    // The field is the window, whose points the blade is given in.
    const QSizeF size = Stage::Instance() ? QSizeF(Stage::Instance()->Window().size()) : QSizeF(1280, 800);
    FrameLoop& loop = *FrameLoop::Instance();
    field_.Start(value, textures_.size(), centres, kSplashes, size, dice_, loop.Now(Clock::Real));
    trail_.clear();
    // Until a pointer reports its place again, `Tick` leaves the blade where it is.
    pointer_.reset();
    clock_ = SlicingField::GetTimeFromFloat(field_.TimeLeft());
    // A start during a running game would otherwise leave two callbacks, and the field would step
    // twice a frame.
    loop.Stop(ticking_);
    ticking_ = loop.EachFrame(this, [this] {
        Tick();
        return field_.IsRunning();
    });
    emit runningChanged();
    emit pointsChanged();
    emit clockChanged();
}

void NinjaGame::Disable() {
    // The way out, the back key and the scheduled `EndGame` can all arrive for one game; only the
    // first gets past this.
    if (std::exchange(ending_, true)) {
        return;
    }
    SetSlowMotion(false);
    FrameLoop::Instance()->Stop(ticking_);
    ticking_ = 0;
    field_.Stop();
    View::Disable();
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->ReleaseReturnMethod(this);
    }
    const int points = field_.Points();
    textures_.clear();
    parts_.clear();
    splashes_.clear();
    trail_.clear();
    emit runningChanged();
    emit stepped();
    // The callback is taken out of the member and called last, after the clean-up. If it starts a
    // new game, that game's callback and state are not overwritten here.
    if (ParamsMethod callback = std::exchange(endCallback_, {})) {
        callback({.score = static_cast<double>(points), .asc = true});
    }
}

void NinjaGame::PointAt(QPointF point) {
    // Only noted: `Tick` moves the blade once a frame, to the last of the places reported since
    // the frame before.
    pointer_ = point;
}

void NinjaGame::TouchAt(QPointF point) {
    pointer_ = point;
    // The blade is placed, not moved, and the trail is cleared, so that no stroke joins the last
    // touch to this one.
    field_.PlaceBlade(point);
    trail_.clear();
}

QImage NinjaGame::Part(int picture, int quarters, double side) const {
    if (picture < 0 || picture >= textures_.size()) {
        return {};
    }
    const QString key = QStringLiteral("p%1-%2-%3").arg(picture).arg(quarters).arg(qRound(side));
    if (const auto found = parts_.constFind(key); found != parts_.cend()) {
        return *found;
    }
    const QImage& texture = textures_.at(picture);
    // Halves are whole numbers, so an odd column or row at the edge is left out.
    const int w = texture.width() / 2;
    const int h = texture.height() / 2;
    // The bits go clockwise from the top left: 1 top left, 2 top right, 4 bottom right, 8 bottom
    // left. The result is the rectangle around the named quarters, so 0b0011 gives the top half.
    const bool left = quarters & 0b1001;
    const bool right = quarters & 0b0110;
    const bool top = quarters & 0b0011;
    const bool bottom = quarters & 0b1100;
    const QRect part(left ? 0 : w, top ? 0 : h, (left && right ? 2 : 1) * w, (top && bottom ? 2 : 1) * h);
    // One scale, taken from the full width, serves both directions. For a 101 by 101 picture and a
    // side of 200, the top half is cut as 100 by 50 and scaled to 198 by 99.
    const double scale = side / std::max(1, texture.width());
    const QImage cut =
        texture.copy(part).scaled(qMax(1, qRound(part.width() * scale)), qMax(1, qRound(part.height() * scale)),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    parts_.insert(key, cut);
    return cut;
}

QImage NinjaGame::Splash(int variant, QColor colour, double scale) const {
    const QString key =
        QStringLiteral("s%1-%2-%3").arg(variant % kSplashes).arg(colour.rgba()).arg(qRound(scale * 100));
    if (const auto found = parts_.constFind(key); found != parts_.cend()) {
        return *found;
    }
    MakeSplashes();
    const QImage& white = splashes_.at(variant % kSplashes);
    const int side = qMax(1, qRound(white.width() * scale));
    QImage tinted = white.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter tint(&tinted);
    // SourceIn keeps the blot's alpha and takes the colour from the fill, so the soft edges
    // survive the tinting.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(tinted.rect(), colour);
    // Ended before the image is stored, because a QImage that is still being painted on is copied
    // in full instead of shared.
    tint.end();
    parts_.insert(key, tinted);
    return tinted;
}

void NinjaGame::MakeSplashes() const {
    if (splashes_.isEmpty()) {
        for (int i = 0; i < kSplashes; ++i) {
            splashes_.append(MakeSplash(i));
        }
    }
}

void NinjaGame::Tick() {
    FrameLoop& loop = *FrameLoop::Instance();
    const AccessState* access = AccessState::Instance();
    if (access && access->HasOwnPointer()) {
        // The app's own pointer, when there is one, overrides what the mouse or a finger last
        // reported.
        pointer_ = access->PointerNow();
    }
    if (pointer_) {
        field_.MoveBlade(*pointer_);
        // A moving blade adds a point each frame, and the oldest beyond eight is dropped. While it
        // rests, the trail loses one point a frame from its tail.
        if (trail_.empty() || trail_.back() != field_.Blade()) {
            trail_.push_back(field_.Blade());
        } else if (!trail_.empty()) {
            trail_.pop_front();
        }
        while (trail_.size() > kTrailLength) {
            trail_.pop_front();
        }
    }
    const int points = field_.Points();
    // The step is scaled time, so slow motion slows the movement, while the second argument is
    // real time, as it was at the start of the field.
    field_.Step(loop.DeltaTime(Clock::Scaled), loop.Now(Clock::Real));
    SetSlowMotion(field_.InSlowMotion());
    if (points != field_.Points()) {
        emit pointsChanged();
    }
    // The time left changes every frame but its text seldom does, so the signal is sent only when
    // the text differs.
    if (const QString text = SlicingField::GetTimeFromFloat(field_.TimeLeft()); text != clock_) {
        clock_ = text;
        emit clockChanged();
    }
    emit stepped();
    if (!field_.IsRunning()) {
        // Ended by the clock or by a bomb; the frame that ends it is still being run.
        CommonManager::Schedule(this, [this] { EndGame(0); });
    }
}

void NinjaGame::SetSlowMotion(bool slow) {
    // `Tick` calls this every frame; the loop's time scale, which the whole app shares, is touched
    // only when the state changes.
    if (std::exchange(slowMotion_, slow) == slow) {
        return;
    }
    if (FrameLoop* loop = FrameLoop::Instance()) {
        loop->SetTimeScale(slow ? SlicingField::kSlowTimeScale : 1);
    }
}

}  // namespace ovra

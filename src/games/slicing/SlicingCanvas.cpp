/*
 * Paints the slicing game from its field and feeds the pointer back to it. Each `stepped` signal
 * asks for a repaint, and paint then draws marks, bonus texts, bodies and the blade's trail in
 * that order, which is also their stacking order. The game's positions are scene coordinates,
 * mapped from the scene when drawn and to it when an event comes in. The pointer to the game turns
 * null when the game is destroyed, so paint and the event handlers test it first.
 */
#include "games/slicing/SlicingCanvas.h"

#include <QPainter>
#include <QPainterPath>

namespace ovra {
namespace {

constexpr double kSymbolSide = 150;
constexpr QColor kBombColour{0x2B, 0x2F, 0x3A};
constexpr QColor kFuseColour{0xF5, 0xA0, 0x4C};
constexpr QColor kBladeColour{0x1D, 0x4A, 0x94};
constexpr QColor kScratchColour{0x6F, 0x86, 0xAE};
constexpr QColor kBonusColour{0xB3, 0x26, 0x1E};

// Draws around the origin, so the painter must already be moved to the bomb's place. The fuse
// starts inside the disc, whose top is at -0.8 of the radius, so no gap shows between them; the
// spark reaches up to -1.25.
void PaintBomb(QPainter& painter, double radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBombColour);
    painter.drawEllipse(QPointF(0, radius * 0.1), radius * 0.9, radius * 0.9);
    painter.setPen(QPen(kFuseColour, radius * 0.15, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, -radius * 0.75), QPointF(radius * 0.35, -radius * 1.05));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xD4, 0x00));
    painter.drawEllipse(QPointF(radius * 0.4, -radius * 1.1), radius * 0.15, radius * 0.15);
}

// The star has 24 corners, 15 degrees apart, alternating between the full radius and 0.55 of it.
// The same path is drawn again smaller for the bright core. The scaling stays on the painter
// afterwards, so the caller has to save and restore around this call.
void PaintBoom(QPainter& painter, double radius) {
    QPainterPath star;
    constexpr int kPoints = 12;
    for (int i = 0; i < 2 * kPoints; ++i) {
        const double angle = M_PI * i / kPoints;
        const double reach = (i % 2 == 0 ? 1.0 : 0.55) * radius;
        const QPointF at(std::cos(angle) * reach, std::sin(angle) * reach);
        i == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF5, 0xA0, 0x4C));
    painter.drawPath(star);
    painter.setBrush(QColor(0xFF, 0xD4, 0x00));
    painter.scale(0.55, 0.55);
    painter.drawPath(star);
}

}  // namespace

SlicingCanvas::SlicingCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // An item gets no hover, button or touch events until it asks for them. Hover brings the moves
    // made without a button, which cut as well.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Leaves unpainted places transparent, so that whatever lies behind the canvas shows through.
    setOpaquePainting(false);
}

void SlicingCanvas::SetGame(NinjaGame* game) {
    if (game_ == game) {
        return;
    }
    // Without this the former game would go on triggering repaints after another one has been set.
    if (game_) {
        disconnect(game_, nullptr, this, nullptr);
    }
    game_ = game;
    if (game_) {
        connect(game_, &NinjaGame::stepped, this, [this] { update(); });
    }
    emit gameChanged();
}

void SlicingCanvas::paint(QPainter* painter) {
    if (!game_) {
        return;
    }
    const SlicingField& field = game_->Field();
    // Marks and bonus texts lie behind the bodies; a bonus text over the marks, so that it stays readable.
    for (const bool bonus : {false, true}) {
        for (const SlicingField::Effect& effect : field.Effects()) {
            if ((effect.kind == SlicingField::EffectKind::Bonus) == bonus) {
                PaintEffect(*painter, effect);
            }
        }
    }
    for (const SlicingField::Body& body : field.Bodies()) {
        PaintBody(*painter, body);
    }
    PaintBlade(*painter);
}

void SlicingCanvas::PaintBody(QPainter& painter, const SlicingField::Body& body) const {
    const QPointF at = mapFromScene(body.position);
    // The test is on the centre, so the margin keeps bodies that are partly in view: a square of
    // 150 pixels, turned, reaches about 106 pixels from its centre.
    if (!boundingRect().adjusted(-200, -200, 200, 200).contains(at)) {
        return;
    }
    painter.save();
    painter.translate(at);
    painter.rotate(body.angle);
    if (body.kind == SlicingField::Kind::Bomb) {
        body.exploded ? PaintBoom(painter, body.radius * 2) : PaintBomb(painter, body.radius);
    } else {
        // Cut to the size it is drawn at, so that a frame only turns it.
        const QImage part = game_->Part(body.picture, body.quarters, kSymbolSide * body.scale);
        painter.drawImage(QPointF(-part.width() / 2.0, -part.height() / 2.0), part);
    }
    painter.restore();
}

void SlicingCanvas::PaintEffect(QPainter& painter, const SlicingField::Effect& effect) const {
    // Position, turn, opacity and the antialiasing hint all belong to this one effect; the restore
    // at the end keeps them from the next one.
    painter.save();
    painter.translate(mapFromScene(effect.position));
    painter.rotate(effect.angle);
    painter.setOpacity(effect.alpha);
    switch (effect.kind) {
        case SlicingField::EffectKind::Spot: {
            const QImage splash = game_->Splash(effect.variant, effect.colour, effect.scale);
            painter.drawImage(QPointF(-splash.width() / 2.0, -splash.height() / 2.0), splash);
            break;
        }
        case SlicingField::EffectKind::Scratch: {
            const double length = 180 * effect.scale;
            QPainterPath blade;
            blade.moveTo(-length / 2, 0);
            // Two curves that meet in points at both ends. A quadratic curve reaches half the
            // height of its control point, so the mark is about 6 pixels thick in the middle at
            // scale 1.
            blade.quadTo(0, -6 * effect.scale, length / 2, 0);
            blade.quadTo(0, 6 * effect.scale, -length / 2, 0);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(kBladeColour, 1));
            painter.setBrush(kScratchColour);
            painter.drawPath(blade);
            break;
        }
        case SlicingField::EffectKind::Bonus: {
            QFont font(QStringLiteral("Andika"));
            font.setBold(true);
            font.setPixelSize(static_cast<int>(44 * effect.scale));
            painter.setFont(font);
            painter.setPen(kBonusColour);
            painter.drawText(QRectF(-200, -40, 400, 80), Qt::AlignCenter, effect.text);
            break;
        }
    }
    painter.restore();
}

void SlicingCanvas::PaintBlade(QPainter& painter) const {
    const std::deque<QPointF>& trail = game_->Trail();
    if (trail.size() < 2) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = game_->Field().Scale();
    // Segments widen towards the back of the trail. With five points at scale 1 the widths are
    // 2.4, 4.8, 7.2 and 9.6 pixels; the floor of 2 keeps the thin end of a long trail visible.
    // Round caps close the joints between widths.
    for (size_t i = 1; i < trail.size(); ++i) {
        const double share = static_cast<double>(i) / trail.size();
        painter.setPen(QPen(kBladeColour, std::max(2.0, 12 * scale * share), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(mapFromScene(trail[i - 1]), mapFromScene(trail[i]));
    }
}

void SlicingCanvas::hoverMoveEvent(QHoverEvent* event) {
    if (game_) {
        game_->PointAt(mapToScene(event->position()));
    }
}

void SlicingCanvas::mousePressEvent(QMouseEvent* event) {
    if (game_) {
        game_->TouchAt(mapToScene(event->position()));
    }
    // Accepting the press makes this item the mouse grabber, which is what brings the following
    // moves to mouseMoveEvent.
    event->accept();
}

void SlicingCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (game_) {
        game_->PointAt(mapToScene(event->position()));
    }
}

void SlicingCanvas::touchEvent(QTouchEvent* event) {
    if (!game_ || event->points().isEmpty()) {
        return;
    }
    // Only the first point steers the blade; further fingers are ignored. Its press goes to
    // TouchAt, every other state, the release included, to PointAt.
    const QEventPoint& point = event->points().first();
    const QPointF at = mapToScene(point.position());
    point.state() == QEventPoint::Pressed ? game_->TouchAt(at) : game_->PointAt(at);
    event->accept();
}

}  // namespace ovra

/*
 * Simulates the slicing game frame by frame. Start sets up the scale, gravity and clock and must
 * come before Step, which does nothing unless a game is running. MoveBlade or PlaceBlade records
 * the blade's path, and the next Step throws, launches and moves the bodies, then cuts those the
 * path touched. Cuts replace a body by its parts, add points and feed the bonus chain. Flights,
 * spawns and fading run on scaled time, while the bonus window and the end of the slow motion are
 * measured in real time.
 */
#include "games/slicing/SlicingField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ovra {
namespace {

// Tuned so that every throw peaks on the field and falls back below it well within its flight time.
constexpr double kRiseAndFall = 3.4;
// Shares of the way from the starting height to the field's top edge. On a field of 1280 by 720
// that way is 770 pixels, so throws peak about 424 to 708 pixels above their start.
constexpr double kLowestPeak = 0.55;
constexpr double kHighestPeak = 0.92;
constexpr double kSpawnBelow = 50;
constexpr double kWholeRadius = 62;
constexpr double kHalfRadius = 40;
constexpr double kQuarterRadius = 28;
constexpr double kBombRadius = 52;
constexpr double kBladeRadius = 10;
constexpr double kLowestSpin = 30;
constexpr double kHighestSpin = 300;
constexpr double kCutSpin = 60;
// A cut's push: the blade's direction times a mass of 100 to 150 and the part's multiplier.
constexpr double kPushPerMass = 1.2;
constexpr double kSeparation = 60;
// Out of 100, so 89 cut symbols in 100 leave a spot.
constexpr int kNoSpotChance = 11;
constexpr double kScratchFade = 0.5;
constexpr double kFadedOut = 0.1;
constexpr int kSymbolPoints = 2;

double Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

// With y downwards a positive angle turns clockwise, as QPainter's rotation does: (31, 0) turned
// by 90 degrees becomes (0, 31), below the centre.
QPointF Rotated(QPointF v, double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    return {v.x() * std::cos(r) - v.y() * std::sin(r), v.x() * std::sin(r) + v.y() * std::cos(r)};
}

// Measures to the nearest point of the stretch itself, not of the endless line, hence the clamp. A
// stretch without length counts as its starting point, which also avoids a division by zero.
double DistanceToSegment(QPointF point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const double squared = QPointF::dotProduct(along, along);
    const double t = squared > 0 ? std::clamp(QPointF::dotProduct(point - from, along) / squared, 0.0, 1.0) : 0.0;
    return Length(point - (from + t * along));
}

}  // namespace

// Stop comes first to clear what an earlier game left. The dice are kept by pointer and must
// outlive the game. With no pictures there is nothing to throw, so the state goes straight to
// Ended.
void SlicingField::Start(int level, int pictures, QList<QColor> centres, int splashes, QSizeF field, GameDice& dice,
                         Seconds realNow) {
    Stop();
    dice_ = &dice;
    level_ = level;
    pictures_ = pictures;
    centres_ = std::move(centres);
    splashes_ = splashes;
    field_ = field;
    scale_ = field.width() / kDesignWidth;
    // The highest throw rises from below the field to its top edge and falls back in kRiseAndFall seconds.
    const double highest = field.height() + kSpawnBelow * scale_;
    // From height = g * (T / 2)^2 / 2, with T the time up and down. For 770 pixels and 3.4 seconds
    // this gives about 533 pixels per second squared. Lower throws take less: 3.4 * sqrt(0.55),
    // about 2.5 seconds, for the lowest.
    gravity_ = 8 * highest / (kRiseAndFall * kRiseAndFall);
    launchSpeed_ = std::sqrt(2 * gravity_ * highest);
    now_ = {};
    realNow_ = realNow;
    timeLeft_ = kGameTime;
    // Equal to `now_`, so the first Step already throws something.
    nextSpawn_ = {};
    points_ = 0;
    clockStands_ = false;
    // The blade starts afresh where the pointer is next seen, not where the last game left it.
    bladeKnown_ = false;
    bladeMoving_ = false;
    difference_ = direction_ = {};
    state_ = pictures > 0 ? State::Running : State::Ended;
}

void SlicingField::Stop() {
    if (state_ != State::Idle) {
        End();
    }
}

// Meant to be called once before each Step: a second call replaces the stretch of the first, which
// then cuts nothing. The first known point only places the blade, as there is no earlier one to
// draw a stretch from.
void SlicingField::MoveBlade(QPointF point) {
    if (point.x() < 0 || point.y() < 0 || point.x() >= field_.width() || point.y() >= field_.height()) {
        bladeMoving_ = false;
        return;
    }
    bladeFrom_ = bladeKnown_ ? blade_ : point;
    bladeKnown_ = true;
    const QPointF difference = point - bladeFrom_;
    // A blade at rest keeps its last difference and direction, so neither is ever derived from a
    // length of zero.
    bladeMoving_ = Length(difference) > 1e-5;
    if (bladeMoving_) {
        difference_ = difference;
        direction_ = difference / Length(difference);
    }
    blade_ = point;
}

// Without this, a finger lifted at one side and put down at the other would cut everything in
// between.
void SlicingField::PlaceBlade(QPointF point) {
    blade_ = bladeFrom_ = point;
    bladeKnown_ = true;
    bladeMoving_ = false;
}

void SlicingField::Step(Seconds scaled, Seconds realNow) {
    if (!IsRunning()) {
        return;
    }
    now_ += scaled;
    realNow_ = realNow;
    // The clock runs in the Running state only, so slow motion cannot end the game by time. When
    // it runs out, End has emptied the field and the rest of the frame is skipped.
    if (state_ == State::Running && !clockStands_) {
        timeLeft_ -= scaled;
        if (timeLeft_ < Seconds{0}) {
            End();
            return;
        }
    }
    if (now_ >= nextSpawn_) {
        Spawn();
        nextSpawn_ = now_ + Seconds{dice_->Float(0, kLongestSpawnWait.count())};
    }
    for (Throw& thrown : throws_) {
        if (!thrown.launched && now_ >= thrown.launchAt) {
            thrown.launched = true;
            Launch(thrown);
        }
    }
    // Cut parts carry the throw's id and go with it, six seconds after the throw was made. An
    // exploded bomb stays until the game ends.
    std::erase_if(throws_, [this](const Throw& thrown) {
        if (now_ < thrown.clearAt) {
            return false;
        }
        std::erase_if(bodies_, [&thrown](const Body& body) { return body.throwID == thrown.id && !body.exploded; });
        return true;
    });
    Fly(scaled);
    CutTouched();
    if (bonusCloseAt_ && now_ >= *bonusCloseAt_) {
        ResumeBonuses();
    }
    Fade(scaled);
    if (slowMotionEnds_ && realNow_ >= *slowMotionEnds_) {
        End();
    }
}

QString SlicingField::GetTimeFromFloat(Seconds time) {
    // The cast drops the fraction: 75.3 seconds read 01:15, and the last second shows 00:00.
    const int seconds = std::max(0, static_cast<int>(time.count()));
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

void SlicingField::Spawn() {
    const int r = dice_->Int(0, 100);
    // At level 3 rolls of 0 to 30 give a bomb and 31 to 99 a symbol; from level 10 on every throw
    // is a bomb.
    if (level_ == 1 || r > level_ * 10) {
        GenerateNext();
    } else {
        GenerateBomb();
    }
}

void SlicingField::GenerateNext() {
    AddBody({.kind = Kind::Whole, .picture = dice_->Int(0, pictures_), .radius = kWholeRadius * scale_}, true);
}

void SlicingField::GenerateBomb() {
    AddBody({.kind = Kind::Bomb, .radius = kBombRadius * scale_}, true);
}

// A new throw gets its own id, place and scale, and waits below the field. A cut part passes
// false, since it is a copy of the body it came from and already has all of these, along with its
// flight.
void SlicingField::AddBody(Body body, bool ownThrow) {
    body.id = nextID_++;
    if (ownThrow) {
        const int id = nextID_++;
        throws_.push_back(
            {.id = id, .launchAt = now_ + kWaitBeforeLaunch, .clearAt = now_ + kWaitBeforeLaunch + kFlightTime});
        body.throwID = id;
        // Over the middle two thirds of the width, below the bottom edge.
        const double side = field_.width() / 6;
        body.position = {dice_->Float(side, field_.width() - side), field_.height() + kSpawnBelow * scale_};
        body.scale = scale_;
    }
    bodies_.push_back(body);
}

void SlicingField::Launch(const Throw& thrown) {
    for (Body& body : bodies_) {
        if (body.throwID != thrown.id || body.flying) {
            continue;
        }
        const double highest = field_.height() + kSpawnBelow * scale_;
        const double rise = dice_->Float(kLowestPeak, kHighestPeak) * highest;
        // Sideways towards the middle, more the further out it starts.
        const double offset = body.position.x() - field_.width() / 2;
        // Upwards is negative. On a width of 1280 a body starting at 1000 is 360 right of the
        // middle and gets a sideways speed between -180 and 0.
        body.velocity = {-offset * dice_->Float(0, 1) / 2, -std::sqrt(2 * gravity_ * rise)};
        body.spin = dice_->Float(kLowestSpin, kHighestSpin);
        body.flying = true;
    }
}

void SlicingField::Fly(Seconds dt) {
    const double t = dt.count();
    for (Body& body : bodies_) {
        if (!body.flying) {
            continue;
        }
        body.velocity.ry() += gravity_ * t;
        body.position += body.velocity * t;
        body.angle += body.spin * t;
    }
}

// Uses up the blade's movement, so one stretch is tested in one frame only. Testing the whole
// stretch catches bodies that a quick blade passed between two frames.
void SlicingField::CutTouched() {
    if (!bladeMoving_) {
        return;
    }
    bladeMoving_ = false;
    // Ids are gathered first because Cut removes and adds bodies, which would break a loop over
    // them. It also keeps fresh halves from being cut by the stroke that made them.
    std::vector<int> touched;
    for (const Body& body : bodies_) {
        if (body.cuttable && body.flying &&
            DistanceToSegment(body.position, bladeFrom_, blade_) <= body.radius + kBladeRadius * scale_) {
            touched.push_back(body.id);
        }
    }
    for (const int id : touched) {
        if (state_ == State::Ended) {
            return;
        }
        Cut(id);
    }
}

void SlicingField::Cut(int bodyID) {
    const auto found = std::ranges::find(bodies_, bodyID, &Body::id);
    if (found == bodies_.end() || !found->cuttable || !IsRunning()) {
        return;
    }
    switch (found->kind) {
        case Kind::Whole:
            CutSymbol(*found);
            break;
        case Kind::LeftHalf:
        case Kind::RightHalf:
            CutHalf(*found);
            break;
        case Kind::Bomb:
            CutBomb(*found);
            break;
        case Kind::Quarter:
            break;
    }
}

void SlicingField::CutSymbol(Body& body) {
    // The reference points into `bodies_` and is no longer valid after the erase, so everything
    // below works on the copy. A symbol brings 2 points here and 2 for each half cut later, 6 in
    // all.
    const Body whole = body;
    std::erase_if(bodies_, [&whole](const Body& b) { return b.id == whole.id; });
    AddPoints(kSymbolPoints, true);
    for (const bool right : {false, true}) {
        Body half = whole;
        half.kind = right ? Kind::RightHalf : Kind::LeftHalf;
        half.quarters = right ? 0b0110 : 0b1001;
        half.radius = kHalfRadius * scale_;
        // The halves start half a radius to either side, 31 pixels at scale 1, along the symbol's
        // own turned axis, so they appear where they were in the whole.
        half.position = whole.position + Rotated({(right ? 1 : -1) * whole.radius / 2, 0}, whole.angle);
        half.velocity = whole.velocity + Push(right, 2);
        half.spin = whole.spin + dice_->Float(kCutSpin / 6, kCutSpin / 3) * (right ? 1 : -1);
        AddBody(half, false);
    }
    if (dice_->Int(0, 100) >= kNoSpotChance) {
        GenerateSpot(whole.position, centres_.value(whole.picture));
    }
    GenerateScratch(whole.position);
}

void SlicingField::CutHalf(Body& body) {
    const Body half = body;
    std::erase_if(bodies_, [&half](const Body& b) { return b.id == half.id; });
    // Not chained: only cuts of whole symbols count towards a bonus.
    AddPoints(kSymbolPoints, false);
    // The half's quarters, top first: top-left and bottom-left, or top-right and bottom-right.
    const int upper = half.kind == Kind::LeftHalf ? 0b0001 : 0b0010;
    const int lower = half.kind == Kind::LeftHalf ? 0b1000 : 0b0100;
    for (const bool second : {false, true}) {
        Body quarter = half;
        quarter.kind = Kind::Quarter;
        quarter.quarters = second ? lower : upper;
        quarter.radius = kQuarterRadius * scale_;
        quarter.cuttable = false;
        quarter.position = half.position + Rotated({0, (second ? 1 : -1) * half.radius / 2}, half.angle);
        quarter.velocity = half.velocity + Push(second, 1);
        quarter.spin = half.spin + dice_->Float(kCutSpin / 6, kCutSpin / 3) * (second ? 1 : -1);
        AddBody(quarter, false);
    }
}

void SlicingField::CutBomb(Body& body) {
    // The bomb stays in the list as the explosion: it stands still, cannot be cut again and is
    // passed over when its throw is cleared.
    body.flying = false;
    body.exploded = true;
    body.cuttable = false;
    body.velocity = {};
    body.spin = 0;
    body.angle = 0;
    body.scale = 2 * scale_;
    // The clock stands; the throws go on, slowly, until the slow motion ends. Another bomb cut meanwhile explodes
    // too, but the game still ends three seconds after the first.
    state_ = State::SlowMotion;
    if (!slowMotionEnds_) {
        slowMotionEnds_ = realNow_ + kSlowMotion;
    }
}

// For a blade moving right at scale 1, a half gets 240 to 360 pixels a second along the movement,
// a quarter 120 to 180. The 60 across it has opposite signs for the two parts, which drives them
// apart.
QPointF SlicingField::Push(bool reverse, double multiplier) {
    const double mass = dice_->Float(100, 150);
    const QPointF across{-direction_.y(), direction_.x()};
    return (direction_ * mass * kPushPerMass * multiplier + across * kSeparation * (reverse ? 1 : -1)) * scale_;
}

void SlicingField::AddPoints(int points, bool chained) {
    if (chained) {
        CheckBonuses();
    }
    points_ += points;
}

// The newest cut is at the front, and each cut is compared with the one before it. The closing
// time is set from the second cut on and moves back with every further one; a lone cut waits for
// the next.
void SlicingField::CheckBonuses() {
    if (cutLogs_.empty()) {
        cutLogs_.insert(cutLogs_.begin(), {realNow_, blade_});
    } else if (realNow_ - cutLogs_.front().time < kBonusWindow) {
        cutLogs_.insert(cutLogs_.begin(), {realNow_, blade_});
        bonusCloseAt_ = now_ + kBonusClose;
    } else {
        // A late cut closes the chain before it and is not counted in a new one.
        ResumeBonuses();
    }
}

void SlicingField::ResumeBonuses() {
    bonusCloseAt_.reset();
    if (cutLogs_.empty()) {
        return;
    }
    const CutLog newest = cutLogs_.front();
    // Counts back from the newest cut, not along the chain: cuts at 0, 0.08 and 0.16 seconds form
    // one chain, but the first is 0.16 away, so the bonus is 2x.
    const auto count =
        std::ranges::count_if(cutLogs_, [&newest](const CutLog& log) { return newest.time - log.time < kBonusWindow; });
    cutLogs_.clear();
    if (count >= 2) {
        GenerateBonus(newest.position, static_cast<int>(count));
    }
}

void SlicingField::GenerateSpot(QPointF position, QColor colour) {
    effects_.push_back({.id = nextID_++,
                        .kind = EffectKind::Spot,
                        .position = position,
                        .angle = dice_->Float(0, 180),
                        .scale = scale_,
                        .fadeSpeed = dice_->Float(0.8, 1.2),
                        .variant = dice_->Int(0, splashes_),
                        .colour = colour});
}

void SlicingField::GenerateScratch(QPointF position) {
    // A quicker stroke leaves a longer mark.
    const double shortest = std::clamp(Length(difference_) / scale_ / 100 + 0.4, 0.4, 1.5);
    effects_.push_back({.id = nextID_++,
                        .kind = EffectKind::Scratch,
                        .position = position,
                        .angle = std::atan2(difference_.y(), difference_.x()) * 180 / std::numbers::pi,
                        .scale = scale_ * dice_->Float(shortest, 1.5),
                        .fadeSpeed = kScratchFade});
}

void SlicingField::GenerateBonus(QPointF position, int bonus) {
    effects_.push_back({.id = nextID_++,
                        .kind = EffectKind::Bonus,
                        .position = position,
                        .scale = scale_,
                        .text = QStringLiteral("%1x bonus").arg(bonus)});
    // A 3x bonus adds 30 points. Passing true here would log the bonus itself as another cut.
    AddPoints(bonus * 10, false);
}

void SlicingField::Fade(Seconds dt) {
    for (Effect& effect : effects_) {
        // The cap at 1 keeps a long frame from pushing alpha below zero. The decay never quite
        // reaches zero, hence the removal under 0.1: a scratch lasts about ln(10) / 0.5, or 4.6
        // seconds.
        effect.alpha += (0 - effect.alpha) * std::min(dt.count() * effect.fadeSpeed, 1.0);
    }
    std::erase_if(effects_, [](const Effect& effect) { return effect.alpha < kFadedOut; });
}

// Points and remaining time are left as they are, so they can still be read after the game; Start
// resets them.
void SlicingField::End() {
    state_ = State::Ended;
    throws_.clear();
    bodies_.clear();
    effects_.clear();
    cutLogs_.clear();
    bonusCloseAt_.reset();
    slowMotionEnds_.reset();
}

}  // namespace ovra

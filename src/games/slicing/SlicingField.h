#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "games/GameDice.h"
#include "platform/FrameLoop.h"

namespace ovra {

/// The rules of the slicing game, without a window: throwing symbols and bombs, their flight, the blade's cuts, the
/// points and bonus chains, the fading marks and the clock. Coordinates are the field's pixels, y downwards.
///
/// The field counts scaled time itself and is handed the real time, which only the bonus window and the bomb's slow
/// motion read. It does not change the app's time scale; whoever runs it does, while `InSlowMotion` is true.
class SlicingField {
public:
    static constexpr Seconds kGameTime{60};
    /// An object waits below the field, flies, and is cleared this long after its launch.
    static constexpr Seconds kWaitBeforeLaunch{1};
    static constexpr Seconds kFlightTime{5};
    static constexpr Seconds kLongestSpawnWait{2};
    static constexpr Seconds kBonusWindow{0.1};
    static constexpr Seconds kBonusClose{0.2};
    static constexpr Seconds kSlowMotion{3};
    static constexpr double kSlowTimeScale = 0.1;
    /// The field's width that the objects are drawn for.
    static constexpr double kDesignWidth = 1280;

    enum class State { Idle, Running, SlowMotion, Ended };
    enum class Kind { Whole, LeftHalf, RightHalf, Quarter, Bomb };
    enum class EffectKind { Spot, Scratch, Bonus };

    /// A flying body. A symbol is one whole, then two halves, then up to four quarters.
    struct Body {
        int id = 0;
        /// The throw it belongs to, cleared together.
        int throwID = 0;
        Kind kind = Kind::Whole;
        int picture = 0;
        /// The quarters of the picture that it shows: bits 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
        int quarters = 0b1111;
        QPointF position;
        QPointF velocity;
        /// Degrees, and degrees a second.
        double angle = 0;
        double spin = 0;
        double radius = 0;
        double scale = 1;
        bool cuttable = true;
        bool flying = false;
        bool exploded = false;
    };

    struct Effect {
        int id = 0;
        EffectKind kind = EffectKind::Spot;
        QPointF position;
        double angle = 0;
        double scale = 1;
        double alpha = 1;
        double fadeSpeed = 1;
        /// Which splash picture.
        int variant = 0;
        QColor colour;
        QString text;
    };

    /// `pictures` is how many symbol pictures there are, `centres` their centre colours; `splashes` how many splash
    /// pictures. Level 1 throws no bombs.
    void Start(int level, int pictures, QList<QColor> centres, int splashes, QSizeF field, GameDice& dice,
               Seconds realNow);
    /// Ends the game at once, as leaving it does.
    void Stop();
    /// The clock stands from now on; the throws and the blade go on.
    void StopClock() { clockStands_ = true; }

    /// The blade's place at this frame; a point outside the field is ignored. A cut needs a movement.
    void MoveBlade(QPointF point);
    /// Puts the blade there without a movement, as a finger that comes down does.
    void PlaceBlade(QPointF point);
    /// One frame: the clock, the throws, the flights, the cuts and the fading.
    void Step(Seconds scaled, Seconds realNow);

    [[nodiscard]] State GetState() const { return state_; }
    [[nodiscard]] bool IsRunning() const { return state_ == State::Running || state_ == State::SlowMotion; }
    [[nodiscard]] bool InSlowMotion() const { return state_ == State::SlowMotion; }
    [[nodiscard]] int Points() const { return points_; }
    [[nodiscard]] Seconds TimeLeft() const { return timeLeft_; }
    [[nodiscard]] const std::vector<Body>& Bodies() const { return bodies_; }
    [[nodiscard]] const std::vector<Effect>& Effects() const { return effects_; }
    [[nodiscard]] QPointF Blade() const { return blade_; }
    [[nodiscard]] QPointF BladeDirection() const { return direction_; }
    [[nodiscard]] QSizeF Field() const { return field_; }
    [[nodiscard]] double Gravity() const { return gravity_; }
    /// The objects' size against the field's width of design.
    [[nodiscard]] double Scale() const { return scale_; }

    /// Whole seconds as "mm:ss"; a negative time is 00:00.
    [[nodiscard]] static QString GetTimeFromFloat(Seconds time);

    /// One throw of the level: at level L from 2 on a bomb with a chance of (10 L + 1) in 100.
    void Spawn();
    void GenerateNext();
    void GenerateBomb();
    void Cut(int bodyID);

private:
    struct Throw {
        int id = 0;
        Seconds launchAt{};
        Seconds clearAt{};
        bool launched = false;
    };
    struct CutLog {
        Seconds time{};
        QPointF position;
    };

    void AddBody(Body body, bool ownThrow);
    void Launch(const Throw& thrown);
    void Fly(Seconds dt);
    void CutTouched();
    void CutSymbol(Body& body);
    void CutHalf(Body& body);
    void CutBomb(Body& body);
    /// The push that splits a part: along the blade's last movement, the two sides a little apart.
    [[nodiscard]] QPointF Push(bool reverse, double multiplier);
    void AddPoints(int points, bool chained);
    void CheckBonuses();
    void ResumeBonuses();
    void GenerateSpot(QPointF position, QColor colour);
    void GenerateScratch(QPointF position);
    void GenerateBonus(QPointF position, int bonus);
    void Fade(Seconds dt);
    void End();

    State state_ = State::Idle;
    GameDice* dice_ = nullptr;
    int level_ = 1;
    int pictures_ = 0;
    QList<QColor> centres_;
    int splashes_ = 0;
    QSizeF field_;
    double scale_ = 1;
    double gravity_ = 0;
    double launchSpeed_ = 0;

    Seconds now_{};
    Seconds realNow_{};
    Seconds timeLeft_{};
    Seconds nextSpawn_{};
    std::optional<Seconds> bonusCloseAt_;
    std::optional<Seconds> slowMotionEnds_;
    int points_ = 0;
    bool clockStands_ = false;

    std::vector<Throw> throws_;
    std::vector<Body> bodies_;
    std::vector<Effect> effects_;
    std::vector<CutLog> cutLogs_;
    int nextID_ = 1;

    QPointF blade_;
    QPointF bladeFrom_;
    QPointF difference_;
    QPointF direction_;
    bool bladeKnown_ = false;
    bool bladeMoving_ = false;
};

}  // namespace ovra

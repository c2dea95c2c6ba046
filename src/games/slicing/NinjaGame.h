#pragma once

#include <deque>

#include <QImage>

#include "games/IEntertiment.h"
#include "games/slicing/SlicingField.h"
#include "ui/shell/View.h"

namespace ovra {

/// The slicing game's screen: runs a `SlicingField` a frame at a time over the whole window, feeds it the blade's
/// place, and owns what the game changes in the app. The navigation bar is hidden meanwhile, so it has its own way
/// out, which the back key takes too.
class NinjaGame : public ovra::View, public Published<NinjaGame> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(int points READ Points NOTIFY pointsChanged)
    Q_PROPERTY(QString clock READ Clock NOTIFY clockChanged)
    Q_PROPERTY(bool running READ IsRunning NOTIFY runningChanged)

public:
    static constexpr int kSplashes = 3;

    NinjaGame();
    /// A scene that is rebuilt mid-game must not leave the app in slow motion.
    ~NinjaGame() override;

    /// With no pictures it ends at once.
    void StartGame(int value, ParamsMethod endCallback, QList<QImage> textures);
    /// Ends the game and sends the points.
    void Disable() override;
    Q_INVOKABLE void Exit() { Disable(); }
    /// The same, as the clock and a cut bomb end it; `result` is not read.
    void EndGame(int /*result*/) { Disable(); }
    /// Stops the clock and nothing else, so that the game runs on until it is left or a bomb ends it.
    void StopGame() { field_.StopClock(); }

    /// The blade's place in the window, at every move of a mouse, a finger or the app's own pointer.
    Q_INVOKABLE void PointAt(QPointF point);
    /// A finger that comes down starts a new stroke there.
    Q_INVOKABLE void TouchAt(QPointF point);

    [[nodiscard]] const SlicingField& Field() const { return field_; }
    [[nodiscard]] SlicingField& Field() { return field_; }
    [[nodiscard]] GameDice& Dice() { return dice_; }
    [[nodiscard]] const QList<QImage>& Textures() const { return textures_; }
    /// The part of a symbol's picture that a quarter mask names, scaled for a whole picture `side` pixels wide.
    /// Made once for each.
    [[nodiscard]] QImage Part(int picture, int quarters, double side) const;
    /// A splash in that colour, at that scale. Made once for each.
    [[nodiscard]] QImage Splash(int variant, QColor colour, double scale) const;
    [[nodiscard]] const std::deque<QPointF>& Trail() const { return trail_; }

signals:
    void pointsChanged();
    void clockChanged();
    void runningChanged();
    /// After each frame of the game, for its canvas.
    void stepped();

private:
    [[nodiscard]] int Points() const { return field_.Points(); }
    [[nodiscard]] QString Clock() const { return clock_; }
    [[nodiscard]] bool IsRunning() const { return field_.IsRunning(); }

    void MakeSplashes() const;
    void Tick();
    void SetSlowMotion(bool slow);

    SlicingField field_;
    GameDice dice_;
    QList<QImage> textures_;
    /// Each picture's parts and each splash, made once.
    mutable QHash<QString, QImage> parts_;
    /// The white blots, made when a game starts and let go when it ends: the app holds no game's pictures between
    /// games.
    mutable QList<QImage> splashes_;
    std::deque<QPointF> trail_;
    std::optional<QPointF> pointer_;
    QString clock_;
    ParamsMethod endCallback_;
    FrameLoop::Handle ticking_ = 0;
    bool slowMotion_ = false;
    bool ending_ = false;
};

}  // namespace ovra

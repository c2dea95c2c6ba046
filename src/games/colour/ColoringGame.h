#pragma once

#include <memory>

#include <QColor>
#include <QImage>

#include "games/GameRandom.h"
#include "games/IEntertiment.h"
#include "games/colour/ColourAreas.h"
#include "platform/FrameLoop.h"
#include "ui/shell/View.h"

namespace ovra {

/// The colour game: a picture shows in colour for a few seconds, turns white, and the player paints its areas back
/// from swatches. A picture counts when every area has its own colour. The level sets the pictures (5 each), the
/// swatches (one group of five each) and how long the picture shows.
class ColoringGame : public ovra::View, public IEntertiment, public Published<ColoringGame> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// The picture with its areas in the colours that they show: their own, white, or as painted.
    Q_PROPERTY(QImage picture READ Picture NOTIFY pictureChanged)
    /// Shows while the picture is being memorised.
    Q_PROPERTY(bool preparing READ IsPreparing NOTIFY stateChanged)
    /// The countdown; empty for the silent second.
    Q_PROPERTY(QString countdown READ Countdown NOTIFY stateChanged)
    Q_PROPERTY(QString progress READ Progress NOTIFY stateChanged)
    Q_PROPERTY(QVariantList swatches READ Swatches NOTIFY swatchesChanged)
    Q_PROPERTY(int choosenColor READ ChoosenColor NOTIFY swatchesChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY stateChanged)

public:
    static constexpr int kPicturesPerLevel = 5;
    static constexpr int kSwatchesPerGroup = 5;
    static constexpr int kGroups = 3;
    static constexpr Seconds kCountdownStep{1};

    /// A picture read and split into its areas, each in its class's colour; null when it could not be read.
    struct SplitPicture {
        QImage picture;
        colouring::Areas areas;
    };

    ColoringGame(QList<int> categories, RandomSource random);

    void StartGame(int value, ParamsMethod callback) override;
    void Open(int difficulty);
    /// Leaving by home or back ends the game as closing does.
    void Disable() override;

    Q_INVOKABLE void SelectColor(int id);
    /// A tap at `point` on the item of `itemSize` that shows the picture fitted.
    Q_INVOKABLE void Click(QPointF point, QSizeF itemSize);
    Q_INVOKABLE void NextLevel();
    Q_INVOKABLE void CloseQuestion();
    void Close();

    [[nodiscard]] const colouring::Areas& Areas() const { return areas_; }
    [[nodiscard]] const QList<int>& ColorsToUseIds() const { return colorsToUseIds_; }
    [[nodiscard]] const QList<QColor>& SwatchColours() const { return swatchColours_; }
    [[nodiscard]] int PointsSoFar() const { return points_; }
    [[nodiscard]] int LevelPoints() const { return levelPoints_; }
    [[nodiscard]] int PicturesLeft() const { return static_cast<int>(pictogramsList_.size()); }
    /// Whether the swatches are dealt and the areas take paint.
    [[nodiscard]] bool IsPainting() const { return painting_; }

signals:
    void pictureChanged();
    void stateChanged();
    void swatchesChanged();

private:
    [[nodiscard]] QImage Picture() const { return tex_; }
    [[nodiscard]] bool IsPreparing() const { return preparing_; }
    [[nodiscard]] QString Countdown() const { return countdown_; }
    [[nodiscard]] QString Progress() const;
    [[nodiscard]] QVariantList Swatches() const;
    [[nodiscard]] int ChoosenColor() const { return choosenColor_; }
    [[nodiscard]] bool IsLoading() const { return loading_; }

    void GenerateNext();
    /// The next picture, read and split away from the frames, arrives.
    void GeneratingCallback(SplitPicture split);
    void Showing(int left, bool first);
    void EndShowing();
    void PutLevelPoints();
    void AskAtTheEnd();
    void ClearLevel();
    void Clear();

    QList<int> categories_;
    RandomSource random_;
    QList<QColor> otherColors_;
    ParamsMethod endCallback_;
    /// Own the waits of the game and of its current picture.
    std::unique_ptr<QObject> session_;
    std::unique_ptr<QObject> pictureSession_;
    int difficulty_ = 1;
    int maxPoints_ = 0;
    int pictogramCounter_ = 0;
    QList<int> pictogramsList_;
    QImage tex_;
    colouring::Areas areas_;
    QList<bool> validation_;
    QList<QColor> swatchColours_;
    QList<int> colorsToUseIds_;
    int choosenColor_ = 0;
    int points_ = 0;
    int levelPoints_ = 0;
    bool preparing_ = false;
    bool painting_ = false;
    bool loading_ = false;
    bool running_ = false;
    QString countdown_;
};

}  // namespace ovra

#pragma once

#include <memory>

#include <QImage>
#include <QSet>

#include "games/GameRandom.h"
#include "games/IEntertiment.h"
#include "games/match/CandyTiles.h"
#include "games/match/MatchBoard.h"
#include "platform/FrameLoop.h"
#include "ui/shell/View.h"

namespace ovra {

/// Match-three on the pictures of up to five children of one catalog symbol: swap neighbours to line up three or
/// more, within 40 moves. The rules are `MatchBoard`'s; this screen adds the timing, the dialogs and the pictures.
class CandyGame : public ovra::View, public IEntertiment, public Published<CandyGame> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(ovra::CandyTiles* tiles READ Tiles CONSTANT)
    Q_PROPERTY(int columns READ Columns NOTIFY boardChanged)
    Q_PROPERTY(int moves READ Moves NOTIFY scoreChanged)
    Q_PROPERTY(int points READ Points NOTIFY scoreChanged)
    /// The score bar's fill, 0 to 1.
    Q_PROPERTY(double progress READ Progress NOTIFY scoreChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY boardChanged)
    /// The names of the kinds, by their index.
    Q_PROPERTY(QStringList names READ Names NOTIFY boardChanged)
    /// The symbols of the kinds, by their index.
    Q_PROPERTY(QList<int> pictograms READ Pictograms NOTIFY boardChanged)

public:
    static constexpr int kMoves = 40;
    static constexpr int kRightAmount = 3;
    static constexpr int kMaxObjectsFromOneCategory = 5;
    static constexpr double kFullScoreBar = 6000;
    static constexpr Seconds kGossipTime{5};
    /// A tile waits half a second, then shrinks; it is gone when the shrinking ends.
    static constexpr Seconds kVanishTime{0.85};
    static constexpr Seconds kSettleDelay{0.5};

    /// `categories`: the catalog symbols whose children are the kinds.
    CandyGame(QList<int> categories, RandomSource random);

    void StartGame(int value, ParamsMethod callback) override;
    /// A game of that size without touching the callback.
    void SetLevelAndStart(int lvl);
    /// Starts a game: a new category, 0 points and 40 moves.
    void Enable() override;
    void Disable() override;

    Q_INVOKABLE void Click(int index);
    Q_INVOKABLE void ConfirmBack();
    /// A new game.
    Q_INVOKABLE void Regenerate();

    [[nodiscard]] const match::MatchBoard& Board() const { return board_; }
    [[nodiscard]] const QList<int>& Pictograms() const { return pictograms_; }
    [[nodiscard]] std::optional<match::Cell> Selection() const { return selection_; }
    [[nodiscard]] const QList<match::Cell>& Hint() const { return gossipMove_; }
    /// Whether tiles are vanishing, or a settle check is due.
    [[nodiscard]] bool IsSettling() const { return !deleteList_.isEmpty() || settling_ || swapping_; }

signals:
    void boardChanged();
    void scoreChanged();

private:
    [[nodiscard]] CandyTiles* Tiles() { return &tiles_; }
    [[nodiscard]] int Columns() const { return board_.Size(); }
    [[nodiscard]] int Moves() const { return moves_; }
    [[nodiscard]] int Points() const { return points_; }
    [[nodiscard]] double Progress() const { return std::min(1.0, points_ / kFullScoreBar); }
    [[nodiscard]] bool IsLoading() const { return loading_; }
    [[nodiscard]] QStringList Names() const { return names_; }

    void Clear();
    void LoadPictures();
    void PictureArrived(int id, const std::optional<QByteArray>& bytes);
    /// Deals the board from the kinds whose pictures could be read.
    void PicturesArrived();
    void Generate();
    void SettleCheck();
    bool CheckStructure();
    void StartVanishing(const QHash<match::Cell, match::Vanishing>& vanishing);
    void VanishingEnded();
    void Swap(match::Cell a, match::Cell b);
    void SetGossipTimer();
    void ShowHint();
    void AskAtTheEnd();
    void NoMoves();
    /// Closes the game and reports the score, once.
    void Finish(double score);

    void ShowCell(match::Cell cell, bool dropped = false);
    void ShowBoard();
    void SetTint(match::Cell cell, CandyTiles::Tint tint);
    void MarkNear();
    [[nodiscard]] int KindIndex(int id) const { return static_cast<int>(pictograms_.indexOf(id)); }

    QList<int> categories_;
    RandomSource random_;
    ParamsMethod callback_;
    /// Owns every wait of the running game, so that closing it ends them all.
    std::unique_ptr<QObject> session_;
    int size_ = 5;
    match::MatchBoard board_;
    CandyTiles tiles_;
    QList<int> pictograms_;
    QStringList names_;
    /// The kinds whose pictures could be read. The tiles draw them from the image store.
    QSet<int> readable_;
    int pending_ = 0;
    bool loading_ = false;
    QList<match::Cell> deleteList_;
    QHash<match::Cell, match::Vanishing> vanishing_;
    std::optional<match::Cell> selection_;
    QList<match::Cell> gossipMove_;
    int points_ = 0;
    int moves_ = kMoves;
    bool settling_ = false;
    bool swapping_ = false;
    bool asked_ = false;
    int hintTimer_ = 0;
};

}  // namespace ovra

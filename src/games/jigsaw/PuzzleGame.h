#pragma once

#include <optional>

#include <QImage>

#include "data/images/ImageSize.h"
#include "games/IEntertiment.h"
#include "games/jigsaw/JigsawBoard.h"
#include "ui/shell/View.h"

namespace ovra {

/// The jigsaw: picks a symbol with a picture, cuts it into level x level pieces and lets the player lay them on the
/// board, by dragging or by choosing a piece and then a place. The finished picture says the symbol's name and hands
/// the seconds taken to whoever started it.
class PuzzleGame : public ovra::View, public IEntertiment, public Published<PuzzleGame> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(int columns READ Columns NOTIFY dealt)
    Q_PROPERTY(int rows READ Rows NOTIFY dealt)
    Q_PROPERTY(int pieceCount READ PieceCount NOTIFY dealt)
    /// Counts the changes of the board, for the bindings that read a piece through the functions below.
    Q_PROPERTY(int revision READ Revision NOTIFY changed)
    Q_PROPERTY(int lifted READ Lifted NOTIFY changed)
    Q_PROPERTY(int chosen READ Chosen NOTIFY changed)
    Q_PROPERTY(bool finished READ IsFinished NOTIFY changed)
    Q_PROPERTY(QString clock READ Clock NOTIFY clockChanged)
    /// The whole picture: the pieces show their parts of it, and the board shows it whole once it is complete.
    Q_PROPERTY(QImage picture READ Picture NOTIFY dealt)
    Q_PROPERTY(int pictureWidth READ PictureWidth NOTIFY dealt)
    Q_PROPERTY(int pictureHeight READ PictureHeight NOTIFY dealt)

public:
    /// The seconds of a finished picture; none when the game ended without one, as when the time ran out.
    using MyDelegate = std::function<void(std::optional<int> seconds)>;

    /// The picture's transparent parts show this.
    static constexpr QColor kBackground{0xFF, 0xFF, 0xFF};
    static constexpr Seconds kNameWait{2};
    /// The board is never drawn larger than this level's pictures, and a smaller picture deals quicker.
    static constexpr ImageSize kPictureLevel = ImageSize::_700;
    /// The longer side of the picture as it is cut; a larger one is scaled down first.
    static constexpr int kLargestSide = PixelsOf(kPictureLevel);

    PuzzleGame();
    ~PuzzleGame() override;

    /// From the games screen: `value` pieces a side, on a symbol's picture that the player picks.
    void StartGame(int value, ParamsMethod callback) override;
    /// Opens the symbol picker.
    void PuzzleLevel(int value);
    void PickCallback(const std::optional<QList<int>>& ids);
    /// Shows the jigsaw and deals a game on `picture`. `pictogramID` -1 speaks no name at the end. No result goes to
    /// the games screen from a game started here.
    void EnableGame(const QImage& picture, MyDelegate callback, int rows, int columns, int pictogramID);

    /// The picture laid over the background; the background must be at least as large.
    [[nodiscard]] static QImage AddWatermark(const QImage& texture, const QImage& background);

    /// Leaving through the navigation: clears everything and reports nothing. Speech goes on.
    void Disable() override;
    void Refresh() { ForceClearGame(); }
    void ForceClearGame();

    [[nodiscard]] const JigsawBoard& Board() const { return board_; }
    [[nodiscard]] GameDice& Dice() { return dice_; }

    /// A copy of a piece's part of the picture.
    [[nodiscard]] QImage PiecePicture(int piece) const;
    /// Where a piece lies in the whole picture, in its pixels; empty for no piece.
    Q_INVOKABLE [[nodiscard]] QRect PiecePart(int piece) const;
    /// The cell a piece lies on, or -1 in the tray.
    Q_INVOKABLE [[nodiscard]] int CellOf(int piece) const;
    /// The middle of its place in the tray, from 0 to 1.
    /// Where the loose piece lies in the tray, each from 0 to 1.
    Q_INVOKABLE [[nodiscard]] QPointF LiesAt(int piece) const;
    Q_INVOKABLE [[nodiscard]] int TiltOf(int piece) const;
    Q_INVOKABLE void BeginDrag(int piece);
    Q_INVOKABLE void DropOnCell(int cell);
    Q_INVOKABLE void DropOnTray();
    /// `letGo` is where the middle of the piece was let go, in shares of the tray.
    Q_INVOKABLE void EndDrag(QPointF letGo);
    Q_INVOKABLE void TapPiece(int piece);
    Q_INVOKABLE void TapCell(int cell);

signals:
    void dealt();
    void changed();
    void clockChanged();

private:
    [[nodiscard]] int Columns() const { return board_.Columns(); }
    [[nodiscard]] int Rows() const { return board_.Rows(); }
    [[nodiscard]] int PieceCount() const { return static_cast<int>(board_.Pieces().size()); }
    [[nodiscard]] int Revision() const { return revision_; }
    [[nodiscard]] int Lifted() const { return board_.Lifted().value_or(-1); }
    [[nodiscard]] int Chosen() const { return board_.Chosen().value_or(-1); }
    [[nodiscard]] bool IsFinished() const { return board_.GetState() == JigsawBoard::State::Completed; }
    [[nodiscard]] QString Clock() const { return clock_; }
    [[nodiscard]] QImage Picture() const { return picture_; }
    [[nodiscard]] int PictureWidth() const { return picture_.width(); }
    [[nodiscard]] int PictureHeight() const { return picture_.height(); }

    void OnPicture(int symbolID, const std::optional<QByteArray>& bytes);
    /// The game ended without a result for the games screen.
    void EndWithoutResult();
    void Tick();
    void AfterInput();
    void Finish();
    void EndGame(std::optional<int> seconds);
    void ShowMessage(std::optional<int> seconds);

    JigsawBoard board_;
    GameDice dice_;
    QImage picture_;
    QList<QRect> parts_;
    QString clock_;
    int pictogramID_ = -1;
    int puzzleLevel_ = 0;
    MyDelegate callback_;
    /// The games screen's, for the game it started; cleared as soon as that game ends or is left.
    ParamsMethod endCallback_;
    /// Counts the games, so that what was scheduled for one is dropped once another begins or it was left.
    int game_ = 0;
    int revision_ = 0;
    FrameLoop::Handle ticking_ = 0;
    QMetaObject::Connection leaving_;
};

}  // namespace ovra

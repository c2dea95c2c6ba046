/*
 * Plays the jigsaw in a built scene, from the symbol pick to the reported result. Start opens a
 * game and answers the picker, Solve taps the pieces onto their cells, and the checks read the
 * board, the texts on the screen, the spoken words and the results gathered by the callback. Time
 * passes by stepping frames, so what the clock shows depends on the steps made before.
 */
#include <QPainter>

#include "games/jigsaw/PuzzleGame.h"
#include "support/communication/BoardBench.h"
#include "support/communication/SentenceBench.h"
#include "support/data/SampleDatabase.h"
#include "ui/controls/ImageItem.h"
#include "ui/controls/Selectable.h"

namespace ovra::test {
namespace {

using namespace sample;

/// The jigsaw over the sample symbols, with a picker that the test answers.
class PuzzleGameTest : public SentenceBench {
protected:
    void Build(Scene& built) override {
        SentenceBench::Build(built);
        built.Add<PuzzleGame>();
    }

    [[nodiscard]] static PuzzleGame& Jigsaw() { return *PuzzleGame::Instance(); }

    /// Starts a game of `side` x `side` on a symbol, as the games screen does.
    void Start(int side, std::optional<QList<int>> answer) {
        Home().Disable();
        Jigsaw().StartGame(side, [this](const GameResult& result) { results.append(result); });
        ASSERT_EQ(pickers.symbols.title, "Wybierz piktogram");
        // The picture is read after the answer, so the board is not in play right away. The
        // outcome of the wait below is dropped because a cancelled, empty or missing pick does not
        // bring the board into play.
        pickers.symbols.callback(answer);
        (void)StepUntil([] { return Jigsaw().Board().IsPlaying(); }, Seconds{5});
        screen.Settle();
    }

    // Runs over a copy of the pieces, as the taps change the board while the loop goes on. The
    // first tap chooses a piece, the second puts it on its cell; a piece chosen beforehand would
    // be let go instead. No frame is stepped here, so solving takes no time on the clock.
    void Solve() {
        const JigsawBoard& board = Jigsaw().Board();
        for (const JigsawBoard::Piece& piece : std::vector(board.Pieces())) {
            Jigsaw().TapPiece(piece.id);
            Jigsaw().TapCell(board.CellAt(piece.column, piece.row));
        }
    }

    FakePickers pickers;
    QList<GameResult> results;
};

TEST_F(PuzzleGameTest, AFinishedPictureSaysItsNameAndReportsItsSecondsOnceAfterTheWait) {
    Start(3, QList<int>{kApple});
    ASSERT_TRUE(Jigsaw().IsActive());
    EXPECT_EQ(Jigsaw().Board().Pieces().size(), 9U);
    const QSize whole(Jigsaw().property("pictureWidth").toInt(), Jigsaw().property("pictureHeight").toInt());
    EXPECT_EQ(Jigsaw().PiecePicture(0).size(), whole / 3);
    // Whole seconds are counted, so the extra half leaves room for a few more frames before 00:12
    // and the score of 12 would change.
    StepFor(Seconds{12.5});
    Solve();
    EXPECT_TRUE(screen.Shows("00:12"));
    EXPECT_EQ(Spoken().last(), "jabłko");

    // The clock stands and input is ignored through the wait; nothing is reported before its end.
    StepFor(PuzzleGame::kNameWait - Seconds{0.2});
    EXPECT_TRUE(results.isEmpty());
    Jigsaw().TapPiece(0);
    Jigsaw().TapCell(0);
    StepFor(Seconds{0.5});
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].score, 12);
    EXPECT_FALSE(results[0].asc);
    EXPECT_EQ(results[0].unit, "s");
    EXPECT_TRUE(screen.Shows("Brawo!"));
    EXPECT_TRUE(screen.Shows("Gra ukończona w 12 sekund."));
    EXPECT_FALSE(Jigsaw().IsActive());
    StepFor(Seconds{3});
    EXPECT_EQ(results.size(), 1);
}

TEST_F(PuzzleGameTest, ACancelledPickAMissingPictureAndTheTimeLimitReportNoScore) {
    struct Case {
        std::optional<QList<int>> answer;
        Seconds played;
        bool warned;
    };
    // In order: a cancelled pick, an empty one, a symbol that does not exist, and a game left to
    // run out. 361 s is just past the limit of six minutes.
    for (const auto& [answer, played, warned] :
         {Case{std::nullopt, {}, false}, Case{QList<int>{}, {}, false}, Case{QList<int>{kThings + 10000}, {}, true},
          Case{QList<int>{kWater}, Seconds{361}, false}}) {
        results.clear();
        Start(2, answer);
        StepFor(played);
        screen.Settle();
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].score, 0);
        EXPECT_EQ(screen.Shows("Brak obrazu w piktogramie."), warned);
        EXPECT_FALSE(screen.Shows("Brawo!"));
        EXPECT_FALSE(Jigsaw().IsActive());
        screen.Press(Qt::Key_Escape);
        screen.Settle();
    }
}

TEST_F(PuzzleGameTest, AGameLeftOrPlayedWithoutTheGamesScreenReportsNothingToIt) {
    // Left through the navigation while the picture is still being read: nothing comes of the read.
    Home().Disable();
    // Start is not used here, because it would wait until the picture is read and the board is in
    // play.
    Jigsaw().StartGame(2, [this](const GameResult& result) { results.append(result); });
    pickers.symbols.callback(QList<int>{kWater});
    Bar().GoHome();
    StepFor(Seconds{1});
    EXPECT_FALSE(Jigsaw().IsActive());

    // A game of its own afterwards goes to its own callback only.
    QList<std::optional<int>> own;
    // Cut 2 x 2, the 90 x 60 picture gives pieces of 45 x 30. Being transparent, it shows that the
    // background colour is painted beneath it.
    QImage picture(90, 60, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    Jigsaw().EnableGame(
        picture, [&own](std::optional<int> seconds) { own.append(seconds); }, 2, 2, -1);
    EXPECT_EQ(Jigsaw().PiecePicture(0).pixelColor(0, 0), PuzzleGame::kBackground);
    EXPECT_EQ(Jigsaw().PiecePicture(3).size(), QSize(45, 30));
    Solve();
    screen.Settle();
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0], 0);
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(Spoken().isEmpty());
}

TEST_F(PuzzleGameTest, ThePiecesShowTheirPartsOfTheOnePictureWithoutCopiesOfTheirOwn) {
    // A quarter of its own colour for each piece of a 2 x 2 game.
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QImage picture(80, 80, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.fillRect((quarter % 2) * 40, (quarter / 2) * 40, 40, 40, colours.at(quarter));
    }
    painter.end();
    Home().Disable();
    Jigsaw().EnableGame(picture, {}, 2, 2, -1);
    // Three pieces on their places, where nothing lies over them; the fourth would end the game.
    const JigsawBoard& board = Jigsaw().Board();
    for (int piece = 0; piece < 3; ++piece) {
        Jigsaw().TapPiece(piece);
        Jigsaw().TapCell(board.CellAt(board.Pieces()[piece].column, board.Pieces()[piece].row));
    }
    screen.Settle();

    // Equal cache keys mean that the items share the data of this one image; a cropped copy would
    // have a key of its own.
    const QImage whole = Jigsaw().property("picture").value<QImage>();
    const QImage shown = window.grabWindow();
    for (int piece = 0; piece < 3; ++piece) {
        SCOPED_TRACE(piece);
        const Selectable* item = screen.Find("Element " + QString::number(piece + 1));
        ASSERT_NE(item, nullptr);
        const auto* image = item->findChild<ImageItem*>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Image().cacheKey(), whole.cacheKey());
        const JigsawBoard::Piece& dealt = board.Pieces()[piece];
        const QPoint middle = image->mapToScene(image->boundingRect().center()).toPoint();
        // The colours were painted by row * 2 + column. The first piece comes from the bottom
        // left, column 0 and row 1, so its middle must show colour 2, blue.
        EXPECT_EQ(shown.pixelColor(middle), colours.at(dealt.row * 2 + dealt.column));
    }
}

}  // namespace
}  // namespace ovra::test

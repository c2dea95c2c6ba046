#include <QBuffer>
#include <QPainter>

#include "data/images/ImageUtility.h"
#include "games/colour/ColoringGame.h"
#include "games/screen/View_Entertaiment.h"
#include "support/data/SampleDatabase.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {
namespace {

using namespace sample;

constexpr int kSide = 50;
const QColor kRed(200, 30, 30);
const QColor kBlue(30, 30, 200);

/// Red above and blue below a black line.
QByteArray TwoAreas() {
    QImage picture(kSide, kSide, QImage::Format_ARGB32);
    picture.fill(kRed);
    QPainter painter(&picture);
    painter.fillRect(0, kSide / 2, kSide, kSide / 2, kBlue);
    painter.fillRect(0, kSide / 2 - 2, kSide, 4, Qt::black);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

/// The colour game over five sample symbols, each with a picture of two areas at the level it needs.
class ColoringGameTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        screenOfGames = &built.Add<View_Entertaiment>();
        game = &built.Add<ColoringGame>(QList<int>{kFood, kPeople}, SeededRandom(5));
        screenOfGames->AddGame({.name = "ColoringGame",
                                .title = "Kolorowanka z pamięci",
                                .levels = {{"Łatwy", 1}, {"Średni", 2}, {"Trudny", 3}},
                                .game = game});
        for (const int id : {kWater, kJuice, kApple, kShe, kMum}) {
            WriteFile(ImageUtility::GetImagePath(Symbol(id).image, ImageSize::_400), TwoAreas());
        }
    }

    void Start(int difficulty) {
        Home().Disable();
        game->StartGame(difficulty, [this](const GameResult& result) { results.append(result); });
        ASSERT_TRUE(FramesUntil([this] { return game->property("preparing").toBool(); }));
    }

    /// Steps whole frames, which is quicker than waiting.
    [[nodiscard]] static bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000; ++frame) {
            if (done()) {
                return true;
            }
            StepFrames(1);
        }
        return done();
    }

    [[nodiscard]] QString Countdown() const { return game->property("countdown").toString(); }

    /// Taps the picture's upper (red) or lower (blue) area, shown on an item of the picture's size.
    void Paint(bool upper, int swatch) {
        game->SelectColor(swatch);
        game->Click(QPointF(kSide / 2.0, upper ? kSide / 4.0 : kSide * 0.75), QSizeF(kSide, kSide));
    }

    /// The swatch that carries the class, or the first decoy for -1.
    [[nodiscard]] int SwatchOf(int colourClass) const {
        return static_cast<int>(game->ColorsToUseIds().indexOf(colourClass));
    }

    View_Entertaiment* screenOfGames = nullptr;
    ColoringGame* game = nullptr;
    QList<GameResult> results;
};

TEST_F(ColoringGameTest, ThePictureShowsWhileCountingDownThenItsAreasAreToBePaintedRight) {
    Start(1);
    EXPECT_EQ(game->property("progress").toString(), "1/5");
    QStringList shown{Countdown()};
    int frames = 0;
    for (; !game->IsPainting() && frames < 200; ++frames) {
        StepFrames(1);
        if (Countdown() != shown.last() && !Countdown().isEmpty()) {
            shown.append(Countdown());
        }
    }
    EXPECT_EQ(shown, (QStringList{"3", "2", "1"}));
    EXPECT_NEAR(frames, 3 * 30, 2);
    ASSERT_TRUE(game->IsPainting());
    ASSERT_EQ(game->Areas().palette.size(), 2);
    EXPECT_EQ(game->property("swatches").toList().size(), 5);
    EXPECT_EQ(game->SwatchColours().at(SwatchOf(0)), kRed);
    screen.Screenshot("colour-game");

    const int upper = game->Areas().idsOnImage.at(kSide / 2 + kSide * (kSide / 4));
    const int lower = 1 - upper;
    Paint(true, SwatchOf(lower));
    Paint(false, SwatchOf(lower));
    EXPECT_EQ(game->LevelPoints(), 0);
    Paint(true, SwatchOf(upper));
    EXPECT_EQ(game->LevelPoints(), 1);
    // A tap on the picture's last pixels reads no further than them.
    game->Click(QPointF(kSide, kSide), QSizeF(kSide, kSide));
    EXPECT_EQ(game->LevelPoints(), 0);
    Paint(false, SwatchOf(lower));
    EXPECT_EQ(game->LevelPoints(), 1);
    // The other way round it turns wrong again.
    Paint(true, SwatchOf(-1));
    EXPECT_EQ(game->LevelPoints(), 0);
    Paint(true, SwatchOf(upper));
    EXPECT_EQ(game->property("picture").value<QImage>().pixelColor(kSide / 2, kSide / 4), kRed);

    for (int picture = 0; picture < 5; ++picture) {
        game->NextLevel();
        ASSERT_TRUE(FramesUntil([this] { return game->IsPainting() || screen.Shows("Brawo!"); }));
    }
    ASSERT_TRUE(screen.WaitFor("Tak"));
    EXPECT_TRUE(screen.Shows("Uzyskałeś/aś 1."));
    // "Yes" only closes.
    screen.Tap("Tak");
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.at(0).score, 1);
    EXPECT_TRUE(results.at(0).asc);
    EXPECT_FALSE(game->IsActive());
}

TEST_F(ColoringGameTest, TheHardestLevelShowsASilentSecondAndAPictureThatCannotBeReadIsPassedOver) {
    WriteFile(ImageUtility::GetImagePath(Symbol(kWater).image, ImageSize::_400), "no picture");
    Start(3);
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(game->property("swatches").toList().size(), 15);
    StepFor(ColoringGame::kCountdownStep);
    EXPECT_TRUE(game->IsPainting());
    int shown = 1;
    while (!screen.Shows("Brawo!")) {
        game->NextLevel();
        ASSERT_TRUE(FramesUntil([this] { return game->IsPainting() || screen.Shows("Brawo!"); }));
        shown += game->IsPainting() ? 1 : 0;
    }
    EXPECT_EQ(shown, 4);
    screen.Tap("Nie");
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.at(0).score, 0);
}

TEST_F(ColoringGameTest, GoingHomeEndsTheGameWithItsScoreAndTheHomeMenuAloneShows) {
    Home().Disable();
    screenOfGames->Enable();
    screen.Tap("Kolorowanka z pamięci");
    screen.Tap("Łatwy");
    screen.Tap("Graj");
    ASSERT_TRUE(FramesUntil([this] { return game->IsPainting(); }));
    const int upper = game->Areas().idsOnImage.at(kSide / 2 + kSide * (kSide / 4));
    Paint(true, SwatchOf(upper));
    Paint(false, SwatchOf(1 - upper));
    game->NextLevel();
    ASSERT_TRUE(FramesUntil([this] { return game->property("preparing").toBool(); }));

    Bar().GoHome();
    screen.Settle();
    EXPECT_FALSE(game->IsActive());
    EXPECT_FALSE(screenOfGames->IsActive());
    EXPECT_TRUE(Home().IsActive());
    // The countdown of the picture on show ended with it.
    StepFor(Seconds{4});
    EXPECT_FALSE(game->IsPainting());
    Answer("Ala");
    EXPECT_EQ(ReadFile(View_Entertaiment::ScoreFile("ColoringGame", 0)),
              R"([{"nickName":"Ala","points":"1","unit":""}])");
    EXPECT_TRUE(Home().IsActive());
}

}  // namespace
}  // namespace ovra::test

#include <QBuffer>
#include <QPainter>
#include <QSemaphore>
#include <QThread>

#include "data/images/ImageUtility.h"
#include "framework/scene/Async.h"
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

/// Keeps every worker of the background jobs busy until it is let go, so that a job posted meanwhile waits.
class HeldWorkers {
public:
    HeldWorkers() {
        for (int worker = 0; worker < kWorkers; ++worker) {
            Async::Promptly(
                &owner_, Async::Lane::Urgent,
                [this] {
                    started_.release();
                    gate_.acquire();
                    return 0;
                },
                [](int) {});
        }
        started_.acquire(kWorkers);
    }
    ~HeldWorkers() { gate_.release(kWorkers); }
    Q_DISABLE_COPY_MOVE(HeldWorkers)

private:
    const int kWorkers = QThread::idealThreadCount();
    QObject owner_;
    QSemaphore started_;
    QSemaphore gate_;
};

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

    /// Steps whole frames, which is quicker than waiting; while a picture is read and split away from the frames,
    /// each frame leaves that a moment.
    [[nodiscard]] bool FramesUntil(const std::function<bool()>& done) const {
        for (int frame = 0; frame < 1000; ++frame) {
            if (done()) {
                return true;
            }
            StepFrames(1);
            if (game->property("loading").toBool()) {
                QThread::msleep(1);
            }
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

TEST_F(ColoringGameTest, APictureStillBeingSplitIsDroppedWithItsPictureOrItsGame) {
    struct Way {
        const char* name;
        std::function<void()> leave;
        /// The game and the picture that show once the background is free again; none for a closed game.
        std::optional<QString> progress;
        int picturesLeft = 0;
    };
    const auto restart = [this] {
        game->Close();
        Home().Disable();
        game->StartGame(1, [this](const GameResult& result) { results.append(result); });
    };
    const QList<Way> ways{
        {"next picture", [this] { game->NextLevel(); }, "1/5", 3},
        {"close", [this] { game->Close(); }, std::nullopt, 0},
        {"new game", restart, "1/5", 4},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        results.clear();
        {
            const HeldWorkers held;
            Home().Disable();
            game->StartGame(1, [this](const GameResult& result) { results.append(result); });
            // The bytes arrive within these frames, and the job that splits them waits.
            StepFrames(5);
            ASSERT_TRUE(game->property("loading").toBool());
            way.leave();
        }
        if (way.progress) {
            ASSERT_TRUE(FramesUntil([this] { return game->IsPainting(); }));
            EXPECT_EQ(game->property("progress").toString(), *way.progress);
            EXPECT_EQ(game->PicturesLeft(), way.picturesLeft);
            game->Close();
        } else {
            // Time enough for the job to end and its result to come, had it still somewhere to go.
            for (int frame = 0; frame < 20; ++frame) {
                QThread::msleep(5);
                StepFrames(1);
            }
            EXPECT_TRUE(game->property("picture").value<QImage>().isNull());
            EXPECT_FALSE(game->property("preparing").toBool());
            EXPECT_FALSE(game->IsActive());
        }
        ASSERT_FALSE(results.isEmpty());
        EXPECT_EQ(results.first().score, 0);
    }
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

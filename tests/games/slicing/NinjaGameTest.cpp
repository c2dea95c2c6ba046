/*
 * Runs the slicing game in a built scene, entered through NinjaGameInterface as a player would,
 * with the test answering the category pick. Start leads to a running game or, without pictures,
 * straight to a result; CutABomb brings a running game into slow motion. The checks follow the
 * results, the texts on the screen and the time scale of the FrameLoop, which is shared beyond the
 * game and has to be back at 1 after it.
 */
#include "games/slicing/NinjaGame.h"
#include "games/slicing/NinjaGameInterface.h"
#include "support/communication/BoardBench.h"
#include "support/data/SampleDatabase.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {
namespace {

using namespace sample;

/// The slicing game over the sample symbols, with a picker that the test answers.
class NinjaGameTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<NinjaGame>();
        entry = &built.Add<NinjaGameInterface>();
    }

    [[nodiscard]] static NinjaGame& Game() { return *NinjaGame::Instance(); }

    void Start(int level, const std::optional<QList<int>>& answer) {
        Home().Disable();
        entry->StartGame(level, [this](const GameResult& result) { results.append(result); });
        EXPECT_EQ(pickers.symbols.title, "Wybierz kategorię");
        pickers.symbols.callback(answer);
        screen.Settle();
    }

    /// Cuts a bomb once it flies.
    void CutABomb() {
        // The new bomb is the last body, so its id is taken at once, before further throws can be
        // added. It needs about a second of waiting before it flies, hence the 1.3 s.
        Game().Field().GenerateBomb();
        const int bomb = Game().Field().Bodies().back().id;
        StepFor(Seconds{1.3});
        // Taken from the real clock, since scaled time slows down after the cut and could not
        // measure the length of the slow motion.
        cutAt = FrameLoop::Instance()->Now(Clock::Real);
        Game().Field().Cut(bomb);
        StepFrames(1);
        ASSERT_TRUE(Game().Field().InSlowMotion());
        EXPECT_DOUBLE_EQ(FrameLoop::Instance()->TimeScale(), SlicingField::kSlowTimeScale);
    }

    FakePickers pickers;
    NinjaGameInterface* entry = nullptr;
    QList<GameResult> results;
    Seconds cutAt{};
};

TEST_F(NinjaGameTest, TheCategoryGivesItsPicturesAndOneWithoutAnyEndsAtOnce) {
    EXPECT_EQ(NinjaGameInterface::LoadPictures(kFood).size(), 3);
    EXPECT_TRUE(NinjaGameInterface::LoadPictures(kThings + 10000).isEmpty());
    // A cancelled pick, an empty pick and a symbol that gives no pictures all end the same way:
    // one result of 0 and no active game.
    for (const auto& answer :
         {std::optional<QList<int>>(), std::optional(QList<int>{}), std::optional(QList<int>{kApple})}) {
        results.clear();
        Start(1, answer);
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].score, 0);
        EXPECT_FALSE(results[0].asc);
        EXPECT_FALSE(Game().IsActive());
    }

    // Started without pictures after a game with points, it sends none of them.
    results.clear();
    Start(1, QList<int>{kFood});
    Game().Field().GenerateNext();
    StepFor(Seconds{1.3});
    Game().Field().Cut(Game().Field().Bodies().front().id);
    screen.Tap("Zakończ");
    ASSERT_EQ(results.size(), 1);
    EXPECT_GT(results[0].score, 0);
    // The results are not cleared in between, so the second entry belongs to this start. Its 0
    // shows that the points of the game before are not carried over.
    Game().StartGame(1, [this](const GameResult& result) { results.append(result); }, {});
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].score, 0);
}

TEST_F(NinjaGameTest, TheGameHidesTheBarReportsItsPointsOnceAndItsExitAndTheBackKeyEndIt) {
    for (const bool byKey : {false, true}) {
        results.clear();
        Start(1, QList<int>{kFood});
        ASSERT_TRUE(Game().IsActive());
        EXPECT_EQ(Game().Textures().size(), 3);
        EXPECT_FALSE(Bar().GetCurrentView()->Info().navigable);
        // The clock starts at about 60 s and drops fractions. With the frames already stepped in
        // Start, a little more than 2 s are gone, which reads 00:57 and not 00:58.
        StepFor(Seconds{2});
        EXPECT_TRUE(screen.Shows("Czas: <b>00:57</b>"));
        EXPECT_TRUE(screen.Shows("Punkty: <b>0</b>"));
        byKey ? screen.Press(Qt::Key_Escape) : screen.Tap("Zakończ");
        screen.Settle();
        ASSERT_EQ(results.size(), 1);
        EXPECT_TRUE(results[0].asc);
        EXPECT_FALSE(Game().IsActive());
        EXPECT_TRUE(Game().Textures().isEmpty());
        // A further second shows that the ended game does not report again.
        StepFor(Seconds{1});
        EXPECT_EQ(results.size(), 1);
    }
}

TEST_F(NinjaGameTest, TheSlowMotionOfABombEndsWithTheGameOnEveryWayOut) {
    // By itself, three real seconds later.
    Start(2, QList<int>{kFood});
    CutABomb();
    ASSERT_TRUE(StepUntil([this] { return !results.isEmpty(); }));
    EXPECT_GE(FrameLoop::Instance()->Now(Clock::Real) - cutAt, SlicingField::kSlowMotion);
    EXPECT_DOUBLE_EQ(FrameLoop::Instance()->TimeScale(), 1);

    // Left on the way.
    results.clear();
    Start(2, QList<int>{kFood});
    CutABomb();
    screen.Tap("Zakończ");
    EXPECT_EQ(results.size(), 1);
    EXPECT_DOUBLE_EQ(FrameLoop::Instance()->TimeScale(), 1);

    // A scene rebuilt in the middle of it.
    results.clear();
    Start(2, QList<int>{kFood});
    CutABomb();
    Restart();
    EXPECT_DOUBLE_EQ(FrameLoop::Instance()->TimeScale(), 1);
}

}  // namespace
}  // namespace ovra::test

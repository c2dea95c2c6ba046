/*
 * Drives the SlicingField alone, without a scene or a frame loop: the test passes in both the
 * scaled time of a step and the present real time. Throws, flight and the game clock go by scaled
 * time, while bonus chains and the end of the slow motion go by real time, so the helpers can move
 * one far more than the other. Bodies come and go as the field is stepped and cut, which is why
 * the tests keep ids or copies and look a body up again.
 */
#include <gmock/gmock.h>

#include "games/slicing/SlicingField.h"

namespace ovra::test {
namespace {

using Kind = SlicingField::Kind;
using State = SlicingField::State;

// Y grows downwards: 0 is the top edge and 800 the bottom one.
const QSizeF kField{1280, 800};

class SlicingFieldTest : public testing::Test {
protected:
    // Can be called again within a test to begin a new game. Real time is not reset but runs on,
    // and the field is told its present value. The list holds one colour for each picture, so 0
    // pictures give an empty list.
    void Start(int level = 1, int pictures = 1) {
        field.Start(level, pictures, QList<QColor>(pictures, Qt::red), 3, kField, dice, real);
    }
    /// Lets scaled and real time pass alike, a frame at a time.
    void Run(Seconds time) {
        for (Seconds passed{}; passed < time; passed += FrameLoop::kFrameTime) {
            Frame(FrameLoop::kFrameTime);
        }
    }
    // Without a second argument real time moves by the same amount as scaled time. The default is
    // negative because 0 is a valid value: it lets a frame pass with real time standing still.
    void Frame(Seconds dt, Seconds realDt = Seconds{-1}) {
        real += realDt < Seconds{0} ? dt : realDt;
        field.Step(dt, real);
    }
    /// Of one throw, or of all.
    [[nodiscard]] std::vector<SlicingField::Body> Of(Kind kind, int throwID = 0) const {
        std::vector<SlicingField::Body> found;
        std::ranges::copy_if(field.Bodies(), std::back_inserter(found), [kind, throwID](const SlicingField::Body& b) {
            return b.kind == kind && b.flying && (throwID == 0 || b.throwID == throwID);
        });
        return found;
    }
    /// A cut of the body after that much real time.
    void CutAfter(int id, Seconds realDt) {
        // A millisecond of scaled time hardly moves the bodies, while real time jumps by the whole
        // gap. The step comes first, so that the cut happens at the new real time.
        Frame(Seconds{0.001}, realDt);
        field.Cut(id);
    }
    /// A stroke across the body, at once.
    void Slash(const SlicingField::Body& body, Seconds realDt = Seconds{0.01}) {
        // The stroke is 80 wide and passes through the body's centre. Moving the blade only sets
        // the stroke; the frame that follows does the cutting.
        field.PlaceBlade(body.position - QPointF(40, 0));
        field.MoveBlade(body.position + QPointF(40, 0));
        Frame(Seconds{0.001}, realDt);
    }
    /// Throws a symbol alone and waits until it is in flight above the bottom edge.
    SlicingField::Body FlyingSymbol() {
        // Returns a copy of the body as it was when it rose above y = 640, which is 0.8 of the
        // height, so callers should use its position before stepping on. ADD_FAILURE is used
        // because an ASSERT cannot stand in a function that returns a value.
        field.GenerateNext();
        const int id = field.Bodies().back().id;
        for (int i = 0; i < 200; ++i) {
            Frame(FrameLoop::kFrameTime);
            const auto found = std::ranges::find(field.Bodies(), id, &SlicingField::Body::id);
            if (found != field.Bodies().end() && found->flying && found->position.y() < kField.height() * 0.8) {
                return *found;
            }
        }
        ADD_FAILURE() << "It never rose";
        return {};
    }

    GameDice dice{42};
    SlicingField field;
    Seconds real{100};
};

TEST_F(SlicingFieldTest, BombsComeFromTheSecondLevelWithTheirChance) {
    for (const auto& [level, lowest, highest] : {std::tuple{1, 0.0, 0.0}, {2, 0.18, 0.24}, {3, 0.28, 0.34}}) {
        Start(level);
        constexpr int kThrows = 4000;
        // No frame is stepped between the throws, so none is cleared and the bodies can be counted
        // at the end. For level 2 the bounds come to 720 and 960 bombs out of 4000; for level 1
        // both are 0, so a single bomb fails.
        for (int i = 0; i < kThrows; ++i) {
            field.Spawn();
        }
        const auto bombs = std::ranges::count(field.Bodies(), Kind::Bomb, &SlicingField::Body::kind);
        EXPECT_GE(bombs, lowest * kThrows) << level;
        EXPECT_LE(bombs, highest * kThrows) << level;
    }
}

TEST_F(SlicingFieldTest, EveryThrowPeaksOnTheFieldAndFallsBelowItBeforeItIsCleared) {
    for (int i = 0; i < 30; ++i) {
        Start();
        field.GenerateNext();
        const int id = field.Bodies().back().id;
        double highest = kField.height();
        Seconds fallenAt{-1};
        for (Seconds t{}; t < Seconds{6.5}; t += FrameLoop::kFrameTime) {
            Frame(FrameLoop::kFrameTime);
            const auto found = std::ranges::find(field.Bodies(), id, &SlicingField::Body::id);
            if (found == field.Bodies().end()) {
                EXPECT_GE(t, Seconds{5.8});
                break;
            }
            highest = std::min(highest, found->position.y());
            // Noted once, at the first frame with the whole body below the bottom edge. The first
            // two seconds are left out, as a throw starts from below and would count as fallen
            // before it has risen.
            if (fallenAt < Seconds{0} && t > Seconds{2} && found->position.y() > kField.height() + found->radius) {
                fallenAt = t;
            }
            EXPECT_GE(found->position.x(), 0);
            EXPECT_LE(found->position.x(), kField.width());
        }
        // The highest point is the smallest y: the peak has to lie in the upper half, between 0
        // and 400.
        EXPECT_GT(highest, 0);
        EXPECT_LT(highest, kField.height() / 2);
        EXPECT_GT(fallenAt, Seconds{0});
        EXPECT_LT(fallenAt, Seconds{6});  // 1 s of waiting and less than 5 s of flight
    }
}

TEST_F(SlicingFieldTest, AStrokeCutsWhatItCrossesAndAStillBladeNothing) {
    Start();
    const SlicingField::Body symbol = FlyingSymbol();
    field.PlaceBlade(symbol.position - QPointF(0, 200));
    Frame(Seconds{0.001});
    EXPECT_EQ(Of(Kind::LeftHalf, symbol.throwID).size(), 0U) << "A blade that rests cuts nothing";
    Slash(symbol);
    // The whole symbol is gone from the bodies, and two halves with its throwID have taken its
    // place.
    EXPECT_EQ(std::ranges::count(field.Bodies(), symbol.id, &SlicingField::Body::id), 0);
    ASSERT_EQ(Of(Kind::LeftHalf, symbol.throwID).size(), 1U);
    ASSERT_EQ(Of(Kind::RightHalf, symbol.throwID).size(), 1U);
    EXPECT_GE(field.Points(), 2);
}

TEST_F(SlicingFieldTest, ASymbolSplitsIntoHalvesAndTheHalvesIntoQuartersForTwoPointsEach) {
    Start();
    const SlicingField::Body symbol = FlyingSymbol();
    const int id = symbol.throwID;
    const int before = field.Points();
    CutAfter(symbol.id, Seconds{1});
    EXPECT_EQ(field.Points(), before + 2);
    ASSERT_EQ(Of(Kind::LeftHalf, id).size(), 1U);
    ASSERT_EQ(Of(Kind::RightHalf, id).size(), 1U);
    // The quarters are a mask of four bits, one for each part of the picture. Together the halves
    // must show all four.
    EXPECT_EQ(Of(Kind::LeftHalf, id)[0].quarters | Of(Kind::RightHalf, id)[0].quarters, 0b1111);
    EXPECT_EQ(std::ranges::count(field.Effects(), SlicingField::EffectKind::Scratch, &SlicingField::Effect::kind), 1);

    // A symbol is cut once; each half once more, without joining a bonus chain.
    CutAfter(symbol.id, Seconds{0.01});
    for (const Kind half : {Kind::LeftHalf, Kind::RightHalf}) {
        CutAfter(Of(half, id)[0].id, Seconds{0.01});
    }
    // Two points for the symbol and two for each half make 6. Gaps of 0.01 s would chain whole
    // symbols, so a bonus for the halves would show up here.
    EXPECT_EQ(field.Points(), before + 6);
    const auto quarters = Of(Kind::Quarter, id);
    ASSERT_EQ(quarters.size(), 4U);
    int shown = 0;
    for (const auto& quarter : quarters) {
        EXPECT_FALSE(quarter.cuttable);
        shown |= quarter.quarters;
        CutAfter(quarter.id, Seconds{0.5});
    }
    EXPECT_EQ(shown, 0b1111);
    EXPECT_EQ(field.Points(), before + 6);

    // Everything of the throw goes when its flight ends.
    Run(Seconds{5});
    EXPECT_EQ(std::ranges::count(field.Bodies(), id, &SlicingField::Body::throwID), 0);
}

TEST_F(SlicingFieldTest, QuickCutsChainIntoABonusAndALateCutClosesTheChain) {
    struct Case {
        std::vector<double> gaps;  // real seconds before each cut
        int points;
        QStringList bonuses;
    };
    // A cut gives 2 points, and a closed chain of at least two adds 10 for each of its cuts: three
    // quick cuts give 3 * 2 + 30 = 36. In the last case the second cut closes the first chain, the
    // third begins a new one and the fourth joins it 0.05 s later, so 4 * 2 + 20 = 28.
    for (const auto& [gaps, points, bonuses] : {
             Case{{1}, 2, {}},
             Case{{1, 0.03, 0.03}, 6 + 30, {"3x bonus"}},
             Case{{1, 0.05}, 4 + 20, {"2x bonus"}},
             // The second cut closes the lone first one and is not logged; the third starts afresh.
             Case{{1, 0.15, 0.05}, 6, {}},
             Case{{1, 0.15, 0.3, 0.05}, 8 + 20, {"2x bonus"}},
         }) {
        Start();
        std::vector<SlicingField::Body> symbols;
        for (size_t i = 0; i < gaps.size(); ++i) {
            field.GenerateNext();
        }
        Run(Seconds{1.6});
        std::ranges::copy(Of(Kind::Whole), std::back_inserter(symbols));
        // There may be more symbols than were asked for, because the field also throws by itself
        // while time passes.
        ASSERT_GE(symbols.size(), gaps.size());
        QStringList shown;
        for (size_t i = 0; i < gaps.size(); ++i) {
            CutAfter(symbols[i].id, Seconds{gaps[i]});
        }
        // Gives the last chain time to close, since its bonus is not added while another cut could
        // still join.
        Run(Seconds{0.3});
        for (const auto& effect : field.Effects()) {
            if (effect.kind == SlicingField::EffectKind::Bonus) {
                shown.append(effect.text);
            }
        }
        EXPECT_EQ(field.Points(), points) << gaps.size();
        EXPECT_EQ(shown, bonuses);
    }
}

TEST_F(SlicingFieldTest, ACutBombStopsTheClockAndEndsThreeRealSecondsLaterWithThePointsOfTheSlowMotion) {
    Start(2);
    Run(Seconds{50});
    field.GenerateBomb();
    const int bomb = field.Bodies().back().id;
    Run(Seconds{1.3});
    const auto found = std::ranges::find(field.Bodies(), bomb, &SlicingField::Body::id);
    ASSERT_NE(found, field.Bodies().end());
    const int before = field.Points();
    CutAfter(bomb, Seconds{0});
    const Seconds left = field.TimeLeft();
    const Seconds cutAt = real;
    EXPECT_TRUE(field.InSlowMotion());

    // A tenth of the speed: the clock stands, symbols still fly and can be cut.
    field.GenerateNext();
    const int symbol = field.Bodies().back().id;
    // These sixty frames take 0.6 real seconds, well within the three of the slow motion.
    for (int i = 0; i < 60; ++i) {
        Frame(FrameLoop::kFrameTime * SlicingField::kSlowTimeScale, Seconds{0.01});
    }
    CutAfter(symbol, Seconds{0});
    EXPECT_EQ(field.Points(), before + 2);
    EXPECT_EQ(field.TimeLeft(), left);
    // A second bomb cut meanwhile does not put the end off.
    field.GenerateBomb();
    const int second = field.Bodies().back().id;
    // Whole frames of scaled time against a millisecond of real time bring the bomb into flight
    // before the slow motion is over: a hundred such frames cost 0.1 real seconds.
    while (!std::ranges::find(field.Bodies(), second, &SlicingField::Body::id)->flying) {
        Frame(FrameLoop::kFrameTime, Seconds{0.001});
    }
    CutAfter(second, Seconds{0});
    // Real time began at 100 and stands a little above 150 here, so the bound stops the loop if
    // the game should fail to end.
    while (field.IsRunning() && real < Seconds{200}) {
        Frame(FrameLoop::kFrameTime * SlicingField::kSlowTimeScale, FrameLoop::kFrameTime);
    }
    EXPECT_EQ(field.GetState(), State::Ended);
    EXPECT_GE(real, cutAt + SlicingField::kSlowMotion);
    // One frame of leeway, as the end is noticed in a step. Counted from the second bomb, it would
    // come more than half a second later and fail here.
    EXPECT_LE(real, cutAt + SlicingField::kSlowMotion + FrameLoop::kFrameTime);
    EXPECT_EQ(field.Points(), before + 2);
    EXPECT_TRUE(field.Bodies().empty());
}

TEST_F(SlicingFieldTest, TheClockCountsDownFromFiftyNineAndEndsWhenTheTimeFallsBelowZero) {
    Start();
    Frame(FrameLoop::kFrameTime);
    EXPECT_EQ(SlicingField::GetTimeFromFloat(field.TimeLeft()), "00:59");
    // Brings the time played to 59.9 s, so a tenth of a second is left and reads 00:00 while the
    // game still runs. The next 0.2 s take it below zero.
    Frame(Seconds{59.9} - FrameLoop::kFrameTime);
    EXPECT_TRUE(field.IsRunning());
    EXPECT_EQ(SlicingField::GetTimeFromFloat(field.TimeLeft()), "00:00");
    Frame(Seconds{0.2});
    EXPECT_EQ(field.GetState(), State::Ended);
    EXPECT_EQ(SlicingField::GetTimeFromFloat(Seconds{-3}), "00:00");

    // Stopped, the clock stands while the throws go on.
    Start();
    field.StopClock();
    Run(Seconds{3});
    EXPECT_EQ(field.TimeLeft(), SlicingField::kGameTime);
    EXPECT_TRUE(field.IsRunning());
    EXPECT_FALSE(field.Bodies().empty());
}

TEST_F(SlicingFieldTest, ABladeOutsideTheFieldNeitherMovesNorCuts) {
    Start();
    const SlicingField::Body symbol = FlyingSymbol();
    field.PlaceBlade(symbol.position - QPointF(40, 0));
    // Both targets lie outside: x = -5 is left of the field, and y equal to the height already
    // counts as beyond the bottom edge. The blade therefore stays where it was placed and makes no
    // stroke.
    field.MoveBlade({-5, symbol.position.y()});
    field.MoveBlade({symbol.position.x(), kField.height()});
    EXPECT_EQ(field.Blade(), symbol.position - QPointF(40, 0));
    Frame(Seconds{0.001});
    EXPECT_EQ(field.Points(), 0);
}

TEST_F(SlicingFieldTest, WithoutPicturesTheGameEndsAtOnce) {
    Start(1, 0);
    EXPECT_EQ(field.GetState(), State::Ended);
}

}  // namespace
}  // namespace ovra::test

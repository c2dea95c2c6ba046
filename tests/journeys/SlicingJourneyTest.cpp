#include <QFile>

#include "data/Data.h"
#include "games/screen/View_Entertaiment.h"
#include "games/slicing/NinjaGame.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"

namespace ovra::test {
namespace {

/// The slicing game from the games screen, played with a mouse whose button is never pressed.
class SlicingJourney : public Journey {
protected:
    [[nodiscard]] static NinjaGame& Game() { return *NinjaGame::Instance(); }
    [[nodiscard]] static QString Tr(const QString& polish) { return TextTranslationModule::GetWord(polish); }

    /// Sweeps the mouse across the first symbol in flight above the middle of the window.
    void SweepAcrossASymbol() {
        const QSizeF field = Game().Field().Field();
        for (int frame = 0; frame < 300; ++frame) {
            for (const SlicingField::Body& flying : Game().Field().Bodies()) {
                const SlicingField::Body body = flying;
                if (body.kind == SlicingField::Kind::Whole && body.flying && body.position.y() < field.height() * 0.6 &&
                    body.position.y() > field.height() * 0.2) {
                    // Each frame brings the body on, so the sweep follows it there.
                    for (const double dx : {-80.0, -30.0, 30.0, 80.0}) {
                        const auto now = std::ranges::find(Game().Field().Bodies(), body.id, &SlicingField::Body::id);
                        const QPointF at = now != Game().Field().Bodies().end() ? now->position : body.position;
                        QTest::mouseMove(&app->Window(), (at + QPointF(dx, 0)).toPoint());
                        StepFrames(1);
                    }
                    return;
                }
            }
            StepFrames(1);
        }
        ADD_FAILURE() << "No symbol flew";
    }
};

TEST_F(SlicingJourney, AMinuteWithTheMouseCutsSymbolsAndEndsOnTheGamesScreen) {
    for (const QString language : {"Polish", "English"}) {
        SCOPED_TRACE(language.toStdString());
        LaunchAtHome();
        Lang::SetLanguage(language);
        for (const QString name : {"Gry", "Cięcie", "Bez bomb", "Graj"}) {
            Screen().Tap(Tr(name));
        }
        Screen().Tap(Data::GetPictogramName(3));
        // The same throws on every run.
        Game().Dice() = GameDice(7);
        Screen().Tap(Tr("Gotowe"));
        ASSERT_TRUE(Game().IsActive());
        EXPECT_EQ(Game().Textures().size(), 5);
        EXPECT_FALSE(Screen().Find(Tr("Menu główne"))) << "The navigation bar is hidden";

        SweepAcrossASymbol();
        EXPECT_GE(Game().Field().Points(), 2);
        StepFor(Seconds{2});
        Screen().Screenshot("slicing-" + language);
        Screen().Resize({800, 480});
        Screen().Screenshot("slicing-" + language + "-800");
        Screen().Resize({1280, 800});

        // The clock ends it within the minute, on the games screen that asks for a name.
        StepFor(Game().Field().TimeLeft() - Seconds{1});
        ASSERT_TRUE(Game().IsActive());
        StepFor(Seconds{1});
        Screen().Settle();
        ASSERT_FALSE(Game().IsActive());
        EXPECT_TRUE(View_Entertaiment::Instance()->IsActive());
        EXPECT_DOUBLE_EQ(FrameLoop::Instance()->TimeScale(), 1);
        Screen().Press(Qt::Key_A, Qt::ControlModifier);
        Screen().Type("Ola");
        Screen().Press(Qt::Key_Return);
        Screen().Settle();
        const QVariantList rows = View_Entertaiment::Instance()->property("positions").toList();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows[0].toMap()["nickName"].toString(), "Ola");
        QFile::remove(View_Entertaiment::ScoreFile("NinjaGame", 0));
    }
}

}  // namespace
}  // namespace ovra::test

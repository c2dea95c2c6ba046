/*
 * Checks that sharing an empty sentence shows a message instead, and that a sentence of two
 * symbols reaches the system as one picture with its text and caption, without the suggestions.
 */
#include "communication/sentence/SuggestionsController.h"
#include "support/communication/SentenceBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using ShareSentenceTest = SentenceBench;

TEST_F(ShareSentenceTest, ThePictureHoldsTheWordsAndNoSuggestions) {
    ShowBar();
    screen.Tap("Udostępnij zdanie");
    EXPECT_TRUE(screen.Shows("Wyrażenie jest puste."));
    screen.Press(Qt::Key_Escape);

    Say({kSmall, kWater});
    // Suggestions are loaded just before sharing, so the picture could show them by mistake.
    SuggestionsController::Instance()->Reload(Symbol(kI).Suggestions);
    screen.Tap("Udostępnij zdanie");
    ASSERT_TRUE(StepUntil([this] { return !system.shared.isEmpty(); }));

    ASSERT_EQ(system.shared.size(), 1);
    const auto& [picture, message, caption] = system.shared.first();
    EXPECT_EQ(message, " mała woda");
    EXPECT_EQ(caption, "Udostępnianie");
    EXPECT_EQ(picture.height(), 1000);
    // Two words fill its two halves.
    for (const auto& [quarters, symbol] : {std::pair{1, kSmall}, {3, kWater}}) {
        // Quarters 1 and 3 of 4 sample the picture at 25% and 75% of its width, the middle of each
        // word's half.
        const QColor found = picture.pixelColor(picture.width() * quarters / 4, picture.height() / 3);
        EXPECT_NEAR(found.hue(), PictureColor(symbol).hue(), 5);
    }
}

}  // namespace
}  // namespace ovra::test

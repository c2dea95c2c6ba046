/*
 * Checks the message units that turn a JSON message into what a chat shows: plain text, a row of
 * symbols, or a shared table that can be taken over. Each unit is given its message by Initialize,
 * with a flag that tells a received message from an own one, and is then read through its
 * accessors. Malformed content must leave a unit empty. The last test covers the yes/no box and
 * its callback.
 */
#include <gmock/gmock.h>

#include "communication/tables/View_Communicate.h"
#include "support/data/SampleDatabase.h"
#include "support/platform/FakeSound.h"
#include "support/ui/ShellBench.h"
#include "web/messages/chat/MessageUnits.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class MessageUnitsTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        // A table that the user accepts is stored among the tables of this view, so it has to be
        // in the scene.
        built.Add<View_Communicate>(audio, microphone);
    }

    FakeAudioOutput audio;
    FakeMicrophone microphone;
};

TEST_F(MessageUnitsTest, TextAndSymbolUnitsShowTheirMessages) {
    MessageUnit text;
    text.Initialize({{"date", "2026-02-03 14:05:09"}, {"content", "Ala\\nma"}}, true);
    EXPECT_EQ(text.Message(), "Ala\nma");
    EXPECT_EQ(text.Date(), "lutego 03, 2026 14:05:09.");
    EXPECT_TRUE(text.Received());
    text.Initialize({{"date", "jutro"}}, false);
    EXPECT_EQ(text.Date(), "jutro") << "what is no date is shown as it came";

    MessageUnit_Pictogram symbols;
    symbols.Initialize({{"date", "wczoraj"}, {"content", "[1071, 99999, 1074]"}}, false);
    EXPECT_THAT(symbols.PictogramIDs(), ElementsAre(sample::kI, sample::kNo)) << "an unknown symbol is left out";
    EXPECT_EQ(symbols.Date(), "wczoraj");
    // The same unit is filled again, so content that is not JSON must also clear the symbols of
    // the message before.
    symbols.Initialize({{"content", "nie tablica"}}, false);
    EXPECT_TRUE(symbols.PictogramIDs().isEmpty());
}

TEST_F(MessageUnitsTest, AReceivedTableIsAddedAfterTheQuestionAndAnOwnOneIsNot) {
    const Json table{
        {"name", "Zakupy"},
        {"commands", Json::array({{{"pictogramID", sample::kWater}, {"command", "woda"}, {"audioPath", ""}}})}};
    // The table travels as JSON text inside the content string, so the unit has to parse it a
    // second time.
    const Json message{{"date", "2026-02-03 14:05:09"}, {"content", WriteJson(table).toStdString()}};
    const qsizetype before = View_Communicate::GetAllTables().size();

    MessageUnit_Table own;
    own.Initialize(message, false);
    EXPECT_EQ(own.Message(), "Udostępniasz tablicę: Zakupy");
    own.OnClick();
    screen.Settle();
    EXPECT_FALSE(screen.Shows("Dodać tablicę"));

    MessageUnit_Table received;
    received.Initialize(message, true);
    EXPECT_EQ(received.Message(), "Użytkownik udostępnił Ci tablicę: Zakupy. Kliknij, by dodać do swoich tablic.");
    // The picture is that of the symbol in the table's command.
    EXPECT_EQ(received.property("imageID").toInt(), sample::kWater);
    received.OnClick();
    screen.Settle();
    ASSERT_TRUE(screen.Shows("Dodać tablicę Zakupy?"));
    screen.Tap("Tak");
    ASSERT_EQ(View_Communicate::GetAllTables().size(), before + 1);
    EXPECT_EQ(View_Communicate::GetAllTables().last().name, "Zakupy");

    MessageUnit_Table broken;
    // An array stands where a table object is expected; the image property then stays unset
    // instead of holding 0.
    broken.Initialize({{"content", "[]"}}, true);
    EXPECT_EQ(broken.Message(), "");
    EXPECT_FALSE(broken.property("imageID").isValid());
}

TEST_F(MessageUnitsTest, TheYesNoBoxAnswersOnlyWhenItWasOpened) {
    MessageControl box;
    // The optional tells "not answered" apart from "answered no".
    std::optional<bool> answer;
    box.AcceptButton();
    EXPECT_FALSE(answer.has_value());
    box.Open("Na pewno?", [&answer](bool accepted) { answer = accepted; });
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(box.Message(), "Na pewno?");
    // The end button counts as a no: it calls the callback with false and closes the box.
    box.EndButton();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(box.IsOpen());
}

}  // namespace
}  // namespace ovra::test

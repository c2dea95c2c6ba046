/*
 * Checks the simple message screen, where the user writes, taps send and then picks the friend who
 * gets it. Picking closes the screen at once, and the outcome comes later in a dialog of its own.
 * Both outcomes are covered, the stored message and the failure.
 */
#include <gmock/gmock.h>

#include "support/web/ChatBench.h"
#include "web/messages/chat/View_SendMessage.h"

namespace ovra::test {
namespace {

class SimpleMessageTest : public ChatBench {
protected:
    void Build(Scene& built) override {
        ChatBench::Build(built);
        built.Add<View_SendMessage>();
    }

    static View_SendMessage& Screen() { return *View_SendMessage::Instance(); }
};

TEST_F(SimpleMessageTest, SendsToTheChosenFriendAndClosesBeforeTheAnswer) {
    Screen().Enable();
    screen.Settle();
    Screen().title = "Witaj";
    Screen().message = "Co słychać?";
    screen.Tap("Wyślij");
    ASSERT_TRUE(screen.WaitFor(b.name));
    screen.Screenshot("simple-message-clients");
    screen.Tap(b.name);
    // Checked straight after the tap, with no frame stepped, so the closing cannot depend on the
    // service's answer.
    EXPECT_FALSE(Screen().IsActive());
    ASSERT_TRUE(screen.WaitFor("OK"));
    EXPECT_TRUE(screen.Shows("Wiadomość wysłana"));

    const Json stored = ServiceMessages();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(AsText(Member(stored[0], "title")), "Witaj");
    EXPECT_EQ(AsText(Member(stored[0], "content")), "Co słychać?");
}

TEST_F(SimpleMessageTest, AFailedSendSaysSoAfterTheScreenClosed) {
    Screen().Enable();
    screen.Settle();
    screen.Tap("Wyślij");
    ASSERT_TRUE(screen.WaitFor(b.name));
    // The list of friends has arrived by now, so only the send meets the stopped service.
    StopService();
    screen.Tap(b.name);
    EXPECT_FALSE(Screen().IsActive());
    ASSERT_TRUE(screen.WaitFor("OK"));
    EXPECT_TRUE(screen.Shows("Błąd"));
    EXPECT_TRUE(screen.Shows("Nie udało się wysłać wiadomości. Sprawdź połączenie i spróbuj ponownie."));
    EXPECT_FALSE(screen.Shows("Wiadomość wysłana"));
}

}  // namespace
}  // namespace ovra::test

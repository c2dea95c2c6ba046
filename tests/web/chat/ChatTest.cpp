/*
 * Runs the chat panel against a service and checks both ends: the bubbles and paging on the
 * device, and the messages the service stored. A test lets B write, opens the chat, and then
 * pages, sends or deletes, waiting for the answer before it looks. Lists run from the newest
 * message to the oldest, on the device and in the service's answer alike. FullCloud lowers the
 * space limit, and ChatBySwitch works the same panel through switch selection.
 */
#include <gmock/gmock.h>

#include "framework/net/ServerManager.h"
#include "support/access/HandsFree.h"
#include "support/web/ChatBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

/// The contents of the bubbles, from the bottom up.
QStringList Contents() {
    QStringList contents;
    for (const ChatMessage& message : ChatController::Instance()->Messages()->All()) {
        contents.append(message.record.content);
    }
    return contents;
}

class ChatTest : public ChatBench {
protected:
    /// Sends what is typed, and waits for the answer.
    void Send(const QString& text) {
        Chat().SetDraft(text);
        Chat().SendText();
        // A delivered reply also loads the page again, so waiting for the send alone could leave
        // the old bubbles to be read.
        ASSERT_TRUE(StepUntil([] { return !Chat().IsSending() && !Chat().IsLoading(); }));
        screen.Settle();
    }
};

TEST_F(ChatTest, ShowsTenMessagesNewestAtTheBottomAndOlderOnesPageInByTen) {
    WriteFromB(25);
    OpenChat();
    ASSERT_EQ(Shown().size(), 10);
    EXPECT_EQ(Contents().first(), "Wiadomość 25");
    EXPECT_EQ(Contents().last(), "Wiadomość 16");
    EXPECT_TRUE(screen.Shows("0-10"));
    // The mark of what was received is kept as text, so the number is converted before the
    // comparison.
    const QString newest = QString::number(Shown().first());
    EXPECT_EQ(MessangerService::Instance()->ReceivedMessages().Get(b.id), newest) << "the page was seen";
    screen.Screenshot("chat");

    screen.Tap("Starsze");
    ASSERT_TRUE(PageArrived());
    EXPECT_EQ(Contents().first(), "Wiadomość 15");
    screen.Tap("Starsze");
    ASSERT_TRUE(PageArrived());
    screen.Settle();
    // The last page is short: offset 20 of 25 leaves five messages.
    EXPECT_EQ(Contents(), QStringList({"Wiadomość 5", "Wiadomość 4", "Wiadomość 3", "Wiadomość 2", "Wiadomość 1"}));
    EXPECT_TRUE(screen.Shows("20-25"));
    EXPECT_FALSE(Chat().HasOlder());
    EXPECT_EQ(MessangerService::Instance()->ReceivedMessages().Get(b.id), newest) << "an older page keeps the mark";

    screen.Tap("Nowsze");
    ASSERT_TRUE(PageArrived());
    EXPECT_EQ(Contents().first(), "Wiadomość 15");
}

TEST_F(ChatTest, ADeliveredReplyIsCountedSoThatTheOldestStayWithinReach) {
    WriteFromB(20);
    OpenChat();
    // ShowNext pages to older messages and ShowBack to newer ones. With 20 messages, offset 10 is
    // already the last page.
    Chat().ShowNext();
    ASSERT_TRUE(PageArrived());
    EXPECT_FALSE(Chat().HasOlder());

    Send("Cześć");
    EXPECT_EQ(Chat().Draft(), "");
    EXPECT_EQ(Chat().Paging().current, 10) << "the same page again";
    // The reply moves every message down by one. Offset 10 now skips the reply and messages 20 to
    // 12, so the page runs from 11 to 2 and message 1 falls to a third page.
    EXPECT_EQ(Contents().first(), "Wiadomość 11");
    ASSERT_TRUE(Chat().HasOlder());
    Chat().ShowNext();
    ASSERT_TRUE(PageArrived());
    EXPECT_THAT(Contents(), ElementsAre("Wiadomość 1"));

    const Json stored = ServiceMessages();
    EXPECT_EQ(AsText(Member(stored[0], "content")), "Cześć");
    EXPECT_EQ(AsText(Member(stored[0], "from_user_id")), a.id);
}

TEST_F(ChatTest, OnlyTheUsersOwnBubblesCanBeDeletedAndTheCountFollows) {
    WriteFromB(10);
    OpenChat();
    Send("Moja");
    EXPECT_EQ(Chat().Paging().total, 11);
    EXPECT_EQ(screen.Find("Usuń: Wiadomość 10"), nullptr) << "the partner's message cannot be deleted";
    Chat().ShowNext();
    ASSERT_TRUE(PageArrived());
    screen.Settle();
    // Eleven messages make two pages: the reply with 10 to 2, and message 1 alone.
    EXPECT_THAT(Contents(), ElementsAre("Wiadomość 1"));

    // The user's own bubble is on the newest page, so its delete button can be tapped only after
    // paging back.
    Chat().ShowBack();
    ASSERT_TRUE(PageArrived());
    screen.Settle();
    screen.Tap("Usuń: Moja");
    // The total and the reload are both awaited, because the bubbles checked next come from the
    // reloaded page.
    ASSERT_TRUE(StepUntil([] { return Chat().Paging().total == 10 && !Chat().IsLoading(); }));
    EXPECT_EQ(Contents().first(), "Wiadomość 10");
    EXPECT_FALSE(Chat().HasOlder());
    EXPECT_EQ(ServiceMessages().size(), 10U);
}

TEST_F(ChatTest, ABubbleIsReadAloud) {
    WriteFromB(1, "Dzień dobry");
    OpenChat();
    StepFor(Seconds{1.1});
    screen.Tap(b.name + ": Dzień dobry 1");
    speech.Finish();
    screen.Tap("Czytaj: Dzień dobry 1");
    // The bubble and its read button both speak the content alone, without the sender's name or
    // the button's label.
    EXPECT_THAT(speech.spoken, ElementsAre("Dzień dobry 1", "Dzień dobry 1"));
}

TEST_F(ChatTest, WithTheServiceStoppedASendKeepsItsTextAndSaysWhy) {
    WriteFromB(2);
    OpenChat();
    // The service stops only after the page has loaded, so the send is the one request that fails.
    StopService();
    Send("Czy jesteś?");
    EXPECT_TRUE(screen.Shows("Chmura niedostępna"));
    EXPECT_EQ(Chat().Draft(), "Czy jesteś?");
    // A send that failed is not counted, or the paging would reckon with a message that does not
    // exist.
    EXPECT_EQ(Chat().Paging().total, 2);
    screen.Screenshot("chat-failed-send");
}

TEST_F(ChatTest, ASendCutShortByLeavingThePanelFreesTheReplyBar) {
    OpenChat();
    Chat().SetDraft("Czy jesteś?");
    Chat().SendText();
    // No frame is stepped between the send and this check, so the request is still under way when
    // its collection is disposed of.
    ASSERT_TRUE(Chat().IsSending());
    ServerManager::DisposeCollection(kCloudCollection);
    // No answer will come for the disposed request, yet the sending state must end, or the reply
    // bar would stay locked.
    EXPECT_TRUE(StepUntil([] { return !Chat().IsSending(); }));
    screen.Settle();
    EXPECT_FALSE(screen.Shows("Chmura niedostępna")) << "the user left; nothing failed";
    EXPECT_EQ(Chat().Draft(), "Czy jesteś?");

    Send("Czy jesteś?");
    EXPECT_EQ(Chat().Draft(), "");
    // One stored message means that the send cut short left nothing behind in the service.
    EXPECT_EQ(ServiceMessages().size(), 1U);
}

class FullCloud : public ChatTest {
protected:
    // Set in the constructor, so that the limit is known before SetUp runs.
    FullCloud() { maxSpace = 20; }
};

TEST_F(FullCloud, ARefusedSendKeepsItsDraftAndSaysThereIsNoRoom) {
    WriteFromB(1);
    OpenChat();
    // The text has 39 characters against a limit of 20, so it is refused whatever else is stored.
    Send("To jest za długa wiadomość na tę chmurę");
    EXPECT_TRUE(screen.Shows("Brak wolnego miejsca w chmurze. Zwolnij zasoby."));
    EXPECT_EQ(Chat().Draft(), "To jest za długa wiadomość na tę chmurę");
    EXPECT_EQ(ServiceMessages().size(), 1U);
    screen.Tap("OK");

    // A refusal does not block the bar: a text short enough goes through next, and its draft is
    // cleared.
    Send("Tak");
    EXPECT_EQ(Chat().Draft(), "");
    EXPECT_EQ(ServiceMessages().size(), 2U);
}

TEST_F(ChatTest, AnEmptyReplySendsNothingAndACancelledPickerNeither) {
    OpenChat();
    Chat().SendText();
    EXPECT_FALSE(Chat().IsSending());
    screen.Tap("Wyślij piktogramy");
    screen.Tap("Anuluj");
    screen.Tap("Wyślij piktogramy");
    // Confirming the picker with nothing chosen counts as cancelling it.
    screen.Tap("Gotowe");
    // A few frames give a send that starts late the chance to show itself before the checks.
    StepFrames(5);
    EXPECT_FALSE(Chat().IsSending());
    EXPECT_EQ(ServiceMessages().size(), 0U);
}

/// A answers B in Polish with a typed text and three symbols, as one who uses a switch.
class ChatBySwitch : public ChatBench {};

TEST_F(ChatBySwitch, AAnswersWithTypedTextAndThreeSymbolsAndBSeesIt) {
    WriteFromB(1, "Co robisz?");
    Choose("ovraKeyboard", "yes");
    Choose("virtualMouse", "switchCtrl");
    OpenChat();

    SelectBySwitch(screen, "Napisz wiadomość");
    for (const char* key : {"h", "e", "j"}) {
        SelectBySwitch(screen, key);
    }
    SelectBySwitch(screen, "Gotowe");
    EXPECT_EQ(Chat().Draft(), "hej");
    SelectBySwitch(screen, "Wyślij piktogramy");
    for (const char* symbol : {"ja", "ty", "nie"}) {
        SelectBySwitch(screen, symbol);
    }
    // Confirming the picker with symbols chosen sends at once, and takes the typed draft along.
    // The two join into one content: the draft, an empty line, then a space before each word.
    SelectBySwitch(screen, "Gotowe");
    // The total is part of the wait because IsSending is also false before a send begins; B's
    // message and this answer make two.
    ASSERT_TRUE(StepUntil([] { return !Chat().IsSending() && Chat().Paging().total == 2 && !Chat().IsLoading(); }));
    screen.Settle();
    screen.Screenshot("chat-answered");

    const Json stored = ServiceMessages();
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(AsText(Member(stored[0], "content")), "hej\n\n ja ty nie");
    EXPECT_FALSE(AsText(Member(stored[0], "sentenceFile")).value_or("").isEmpty()) << "the strip went along";
    EXPECT_EQ(Chat().Draft(), "");
    EXPECT_EQ(Contents().first(), "hej\n\n ja ty nie");
    EXPECT_TRUE(StepUntil([] { return !Chat().Messages()->All().first().picture.isNull(); }))
        << "the bubble fetches its strip";
}

}  // namespace
}  // namespace ovra::test

/*
 * Runs the app against a message service started inside the test and checks messages in both
 * directions: one written by another account brings up a button that opens the conversation, and
 * one with a title is sent by switch from the mailbox. The fixture hands the app the server's
 * address and key before launch, and each test then launches, creates two accounts and makes them
 * friends. Incoming messages are posted over plain HTTP, past the app's own views.
 */
#include "access/scanning/ScanList.h"
#include "platform/HttpClient.h"
#include "service/Service.h"
#include "settings/TextTranslationModule.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/controls/Stage.h"
#include "web/community/View_Resources.h"
#include "web/messages/MessangerService.h"
#include "web/messages/chat/View_SendMessage.h"

namespace ovra::test {
namespace {

/// The app before a service of the test's own, in which others can write to the user.
class MessagesJourney : public Journey {
protected:
    // Members are built before this body runs, so the server already has its address. The key must
    // equal the apiKey the server is built with.
    MessagesJourney() { options.service = {server.Url(), "key"}; }

    // Steps the app until the post is answered. A failed ASSERT leaves only this helper, and the
    // test that called it runs on, marked as failed.
    void Write(const service::Account& from, const service::Account& to, const QString& text) {
        HttpClient http;
        const RequestHandle request = http.Post(
            server.Url() + "/ruvo/api/get?method=AddMessage",
            {{"title", ""}, {"content", text}, {"from_user", from.id}, {"to_user[]", to.id}, {"apikey", "key"}});
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
        ASSERT_TRUE(request->Error().isEmpty()) << request->Error().toStdString();
    }

    // Declared before the server, which reads this path while it is built; destroyed after it, so
    // the folder outlasts the service.
    QTemporaryDir state;
    service::Service server{{.stateFolder = state.path(), .vocabularyFolder = options.vocabulary, .apiKey = "key"}};
};

TEST_F(MessagesJourney, AFriendsMessageShowsTheButtonWithinAPollAndItOpensTheirConversation) {
    LaunchAtHome();
    const service::Account zosia = server.CreateAccount("Zosia");
    const service::Account friendB = server.CreateAccount("B");
    server.MakeFriends({zosia.id, friendB.id});
    Write(friendB, zosia, "Cześć, Zosia!");
    // The button must be missing here, or finding it below would prove nothing about the poll.
    EXPECT_FALSE(Screen().Find("Nowa wiadomość"));

    // One interval makes the next question to the service due; the wait after it leaves time for
    // the answer.
    StepFor(MessangerService::kAskInterval);
    ASSERT_TRUE(StepUntil([&] { return Screen().Find("Nowa wiadomość") != nullptr; }));
    Screen().Screenshot("messages-new-message");
    // A switch reaches it too, with the screen's own controls.
    const QList<Selectable*> scanned = ScanList::Of(Stage::Instance()->Root()).controls;
    EXPECT_TRUE(std::ranges::any_of(scanned, [](const Selectable* control) {
        return control->Name() == TextTranslationModule::GetWord("Nowa wiadomość");
    }));
    Tap("Nowa wiadomość");
    ASSERT_TRUE(StepUntil([&] { return Screen().Shows("B [1]"); }));
    EXPECT_TRUE(Screen().Shows("Rozmowa z: B"));
    // Opening the conversation must also take the button away.
    EXPECT_FALSE(Screen().Find("Nowa wiadomość"));
    Screen().Screenshot("messages-mailbox");
}

TEST_F(MessagesJourney, ASwitchOpensTheMessageWithATitleFromTheMailboxAndEachOfItsWaysOutReturnsThere) {
    LaunchAtHome();
    const service::Account zosia = server.CreateAccount("Zosia");
    const service::Account friendB = server.CreateAccount("B");
    server.MakeFriends({zosia.id, friendB.id});
    Choose("virtualMouse", "switchCtrl");
    const auto select = [this](const QStringList& names) {
        std::ranges::for_each(names, [this](const QString& name) { SelectBySwitch(Screen(), name); });
    };
    select({"Społeczność", "Wiadomości"});
    // The view has more than one panel, so being active is not enough to prove that the mailbox is
    // showing.
    const auto atTheMailbox = [] {
        return View_Resources::Instance()->IsActive() &&
               View_Resources::Instance()->Panel() == View_Resources::MailerPanel;
    };
    ASSERT_TRUE(StepUntil(atTheMailbox));

    select({"Wiadomość z tytułem"});
    EXPECT_TRUE(View_SendMessage::Instance()->IsActive());
    EXPECT_FALSE(View_Resources::Instance()->IsActive());
    select({"Wróć"});
    ASSERT_TRUE(StepUntil(atTheMailbox));
    EXPECT_FALSE(View_SendMessage::Instance()->IsActive());

    select({"Wiadomość z tytułem"});
    // Set straight on the view, so spelling by switch plays no part in this test.
    View_SendMessage::Instance()->title = "Plan";
    View_SendMessage::Instance()->message = "Jutro basen";
    select({"Wyślij"});
    ASSERT_TRUE(StepUntil([&] { return Screen().Find("B") != nullptr; }));
    select({"B"});
    ASSERT_TRUE(StepUntil([&] { return Screen().Shows("Wiadomość wysłana"); }));
    // Checked without a further wait: by the time the confirmation shows, the mailbox must be
    // back.
    EXPECT_TRUE(atTheMailbox());
    Screen().Screenshot("messages-with-a-title-sent");
}

}  // namespace
}  // namespace ovra::test

/*
 * Starts a web service within the test, makes two befriended accounts on it and builds the app's
 * messaging components against its address. The app acts as `a`, while the helpers send plain
 * forms to the same service to write as `b` or to read what is stored. Requests are answered
 * through callbacks, so each helper steps the frame loop until its reply is in and then returns it
 * like an ordinary call.
 */
#include "support/web/ChatBench.h"

#include "communication/speech/SpeakerController.h"
#include "framework/net/ServerManager.h"
#include "framework/system/Native.h"
#include "library/pickers/View_PickElements.h"
#include "library/pickers/View_PlacePicker.h"
#include "settings/UserConfig.h"
#include "support/library/PictureTools.h"
#include "web/messages/chat/ChatMethods.h"

namespace ovra::test {

ChatBench::ChatBench() {
    Preferences::SetString("Lang", "Polish");
}

void ChatBench::Build(Scene& built) {
    // Made by the first build only: a later build in the same test finds the same service with its
    // accounts and messages, as an app started again would. A test that wants another `maxSpace`
    // has to set it before that first build.
    if (!web) {
        web.emplace(service::ServiceOptions{.stateFolder = folder.filePath("service"),
                                            .vocabularyFolder = service::Service::ShippedVocabulary(),
                                            .apiKey = "key",
                                            .maxSpace = maxSpace});
        a = web->CreateAccount("ala");
        b = web->CreateAccount("bartek");
        web->MakeFriends({a.id, b.id});
    }
    // Needs the address of the running service, so it follows the block above.
    built.Add<ServerManager>(ServiceAccess{web->Url(), "key"});
    AccessBench::Build(built);
    built.Add<Native>(Devices());
    built.Add<SpeakerController>(speech);
    AddPictureTools(built);
    built.Add<View_PickElements>();
    built.Add<View_PlacePicker>();
    built.Add<MessangerService>(MessangerService::Mailbox{});
    // Added before the chat controller, which is given a reference to it.
    auto& composer = built.Add<MailComposer>();
    built.Add<ChatController>(composer,
                              ChatController::Hooks{.pageShown = [](const QString& partner, const QString& message) {
                                  MessangerService::Instance()->AddState(partner, message);
                              }});
}

void ChatBench::SetUp() {
    AccessBench::SetUp();
    // The user is written straight into the settings, which signs the app in as `a` without the
    // sign-in screen. The service gives its ids as text, and the app keeps this one as a number.
    UserConfig::Instance()->USER_ID = a.id.toInt();
    UserConfig::Instance()->USER_NAME = a.name;
}

int ChatBench::PostAs(const QString& method, const Form& form) {
    std::optional<int> code;
    ServerManager::SendForm(&owner, form, UserConfig::ServerURL() + "api/get?method=" + method,
                            [&code](bool success, const QString& reply) {
                                const std::optional<ServerAnswer> answer = ServerAnswer::Parse(reply);
                                // A failed request and an unreadable reply both count as code 0.
                                // That also ends the wait below, which is for any reply and not
                                // for a good one.
                                code = success && answer ? answer->code : 0;
                            });
    EXPECT_TRUE(StepUntil([&code] { return code.has_value(); })) << method.toStdString();
    return code.value_or(0);
}

// The texts are numbered from 1, so a count of 3 sends "Wiadomość 1" to "Wiadomość 3" in that
// order. The first message that is refused ends the loop with a failure.
void ChatBench::WriteFromB(int count, const QString& text) {
    for (int i = 1; i <= count; ++i) {
        ASSERT_EQ(PostAs("AddMessage", {{"title", ""},
                                        {"content", text + " " + QString::number(i)},
                                        {"from_user", b.id},
                                        {"to_user[]", a.id}}),
                  ServerAnswer::kFound);
    }
}

Json ChatBench::ConversationWithB() {
    Json found;
    ServerManager::SendField(&owner, "id", a.id, UserConfig::ServerURL() + "api/get?method=GetMyConversations",
                             [&found](bool /*success*/, const QString& reply) {
                                 const std::optional<ServerAnswer> answer = ServerAnswer::Parse(reply);
                                 // Null means "no reply yet" to the wait below, so an unreadable
                                 // reply becomes an empty array instead. The search then finds
                                 // nobody, and the caller gets null.
                                 found = answer ? answer->data : Json::array();
                             });
    EXPECT_TRUE(StepUntil([&found] { return !found.is_null(); }));
    for (const Json& conversation : found) {
        if (AsText(Member(conversation, "id")) == b.id) {
            return conversation;
        }
    }
    return Json();
}

void ChatBench::OpenChat() {
    Chat().Enable(ConversationWithB());
    // The page is loaded from the service after `Enable` returns, so the bubbles can be read only
    // after this wait.
    ASSERT_TRUE(PageArrived());
    screen.Settle();
}

Json ChatBench::ServiceMessages(int range, int counter) {
    Json found;
    ServerManager::SendForm(
        &owner,
        {{"from", b.id}, {"to", a.id}, {"range", QString::number(range)}, {"counter", QString::number(counter)}},
        UserConfig::ServerURL() + "api/get?method=GetMessagesFromConversation",
        [&found](bool /*success*/, const QString& reply) {
            const std::optional<ServerAnswer> answer = ServerAnswer::Parse(reply);
            // As in `ConversationWithB`, an empty array marks a reply that held nothing readable.
            found = answer ? answer->data : Json::array();
        });
    EXPECT_TRUE(StepUntil([&found] { return !found.is_null(); }));
    return found;
}

void ChatBench::StopService() {
    // Ends the service while the app runs on, so that later requests find nobody there. The
    // records in `a` and `b` stay usable.
    web.reset();
}

QList<int> ChatBench::Shown() {
    QList<int> ids;
    for (const ChatMessage& message : Chat().Messages()->All()) {
        ids.append(message.record.id);
    }
    return ids;
}

}  // namespace ovra::test

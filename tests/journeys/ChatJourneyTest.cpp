/*
 * Tests messaging between the user and B against a service that runs inside the test. The first
 * fixture lets the app talk to it directly and posts as B over plain HTTP; the second puts a relay
 * in between that can withhold the answer to a send. App, relay and service share one event loop,
 * so nothing arrives unless the test keeps stepping, which is why network steps end in a
 * StepUntil. In both fixtures the members' order matters, as each is built from the ones before
 * it.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include "framework/net/ServerManager.h"
#include "platform/HttpClient.h"
#include "service/Service.h"
#include "settings/language/Lang.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "web/messages/MessangerService.h"
#include "web/messages/chat/ChatController.h"

namespace ovra::test {
namespace {

/// Passes every connection on to the service, on the test's own event loop, but holds back one whose request names
/// `heldTarget`: the service never gets it, and the app waits for its answer until it gives up on it.
class HoldingRelay {
public:
    explicit HoldingRelay(const QString& upstream) : upstream_(upstream) {
        // With no port given, the system picks a free one, which Url() then reports.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* client = server_.nextPendingConnection()) {
                Relay(*client);
            }
        });
    }

    [[nodiscard]] QString Url() const { return "http://127.0.0.1:" + QString::number(server_.serverPort()); }

    // Looked for in the raw request bytes, such as "method=AddMessage". While it is empty, every
    // new request passes.
    QByteArray heldTarget;
    // Counts held connections, not chunks of data: a held one adds 1 however often more bytes
    // arrive.
    int held = 0;

private:
    void Relay(QTcpSocket& client) {
        // The client's socket owns the one to the service, so both go together.
        auto* service = new QTcpSocket(&client);
        service->connectToHost(QHostAddress::LocalHost, upstream_.port());
        // One flag per connection, shared with the handler below so that it outlives this call.
        auto holding = std::make_shared<bool>(false);
        QObject::connect(&client, &QTcpSocket::readyRead, &client, [this, &client, service, holding] {
            if (*holding) {
                return;
            }
            // Peeking leaves the bytes in the socket, so a request that isn't held is still passed
            // on whole by readAll(). The target is sought in the first 4096 bytes waiting.
            if (!heldTarget.isEmpty() && client.peek(4096).contains(heldTarget)) {
                *holding = true;
                ++held;
                return;
            }
            // The connection to the service may not stand yet; the socket keeps the bytes until it
            // does.
            service->write(client.readAll());
        });
        QObject::connect(service, &QTcpSocket::readyRead, &client,
                         [&client, service] { client.write(service->readAll()); });
        // Closing this way first sends what is still waiting to be written, so the end of an
        // answer isn't lost.
        QObject::connect(service, &QTcpSocket::disconnected, &client, [&client] { client.disconnectFromHost(); });
        // Deleted later and not at once, because the socket is still busy with its own signal
        // here.
        QObject::connect(&client, &QTcpSocket::disconnected, &client, [&client] { client.deleteLater(); });
    }

    QUrl upstream_;
    QTcpServer server_;
};

/// The app before a service of the test's own, where B writes to the user as another device would.
class ChatJourney : public Journey, public testing::WithParamInterface<QSize> {
protected:
    ChatJourney() { options.service = {server.Url(), "key"}; }

    void SetUp() override { options.window = GetParam(); }

    Json Post(const QString& method, const Form& form) {
        HttpClient http;
        // The key goes into a copy, so callers name just the fields of their method.
        Form withKey = form;
        withKey.append(std::pair<QString, QString>("apikey", "key"));
        const RequestHandle request = http.Post(server.Url() + "/ruvo/api/get?method=" + method, withKey);
        // The client is a local, so the wait also keeps it alive until its request is done. A body
        // that isn't JSON comes back as an empty value.
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return ParseJson(request->Bytes()).value_or(Json());
    }

    void Write(const QString& text) {
        const Json answer =
            Post("AddMessage", {{"title", ""}, {"content", text}, {"from_user", b.id}, {"to_user[]", zosia.id}});
        ASSERT_EQ(AsInt(Member(answer, "Code")), 200);
    }

    /// What B reads of their conversation, newest first.
    Json ReadAsB() {
        return Member(
            Post("GetMessagesFromConversation", {{"from", b.id}, {"to", zosia.id}, {"range", "10"}, {"counter", "0"}}),
            "Data");
    }

    void Look(const QString& what) {
        Screen().Screenshot(QString("chat-%1-%2x%3").arg(what).arg(GetParam().width()).arg(GetParam().height()));
    }

    void TapAll(const QStringList& names) {
        for (const QString& name : names) {
            Tap(name);
        }
    }

    // Declared before the service that keeps its state there: members are destroyed in reverse
    // order, so the folder outlasts the service.
    QTemporaryDir state;
    service::Service server{{.stateFolder = state.path(), .vocabularyFolder = options.vocabulary, .apiKey = "key"}};
    // Blank until the test creates the accounts; Write() and ReadAsB() need both ids.
    service::Account zosia;
    service::Account b;
};

TEST_P(ChatJourney, AAnswersBWithTypedTextAndThreeSymbolsAndOlderMessagesPageInByTen) {
    LaunchAtHome();
    zosia = server.CreateAccount("Zosia");
    b = server.CreateAccount("B");
    server.MakeFriends({zosia.id, b.id});
    // Twelve messages fill one page of ten and start a second: "0-10" holds 12 down to 3, so
    // message 2 is not on it, and "10-12" holds 2 and 1.
    for (int i = 1; i <= 12; ++i) {
        Write("Wiadomość " + QString::number(i));
    }

    // The app asks for news at this interval, so stepping through one of them brings the messages
    // in.
    StepFor(MessangerService::kAskInterval);
    ASSERT_TRUE(StepUntil([&] { return Screen().Find("Nowa wiadomość") != nullptr; }));
    Tap("Nowa wiadomość");
    ASSERT_TRUE(StepUntil([&] { return Screen().Shows("B [12]") && Screen().Shows("Wiadomość 12"); }));
    EXPECT_TRUE(Screen().Shows("Rozmowa z: B"));
    EXPECT_TRUE(Screen().Shows("0-10"));
    EXPECT_FALSE(Screen().Shows("Wiadomość 2"));
    Look("newest");

    Tap("Starsze");
    ASSERT_TRUE(StepUntil([&] { return Screen().Shows("10-12") && Screen().Shows("Wiadomość 2"); }));
    Look("older");
    Tap("Nowsze");
    ASSERT_TRUE(StepUntil([&] { return Screen().Shows("Wiadomość 12"); }));

    Tap("Napisz wiadomość");
    Screen().Type("Dzień dobry");
    Tap("Wyślij piktogramy");
    TapAll({"Szukaj"});
    Screen().Type("wod");
    TapAll({"woda", "Szukaj", "Szukaj"});
    Screen().Type("mam");
    TapAll({"mama", "Szukaj", "Szukaj"});
    Screen().Type("kot");
    TapAll({"kot", "Szukaj"});
    Tap("Gotowe");

    ASSERT_TRUE(StepUntil([&] { return Screen().Shows("woda mama kot"); }));
    Look("answered");
    const Json seen = ReadAsB();
    ASSERT_TRUE(seen.is_array() && !seen.empty());
    // The newest message comes first, so this is the user's answer: the typed text, an empty line,
    // then the symbols' names after a space.
    EXPECT_EQ(AsText(Member(seen[0], "content")), "Dzień dobry\n\n woda mama kot");
    EXPECT_FALSE(AsText(Member(seen[0], "sentenceFile")).value_or("").isEmpty());

    Tap("Pełna wiadomość");
    Look("composer");
    Tap("Anuluj");
    Lang::SetLanguage("English");
    Screen().Settle();
    Look("english");
}

/// The reply bar, by touch and by switch, while the service's answer to a send is held back.
class HeldSendJourney : public Journey, public testing::WithParamInterface<const char*> {
protected:
    HeldSendJourney() { options.service = {relay.Url(), "key"}; }

    void Select(const QStringList& names) {
        for (const QString& name : names) {
            // The parameter is a C string; comparing it with a QString compares the letters and
            // not the addresses.
            GetParam() == QString("touch") ? Tap(name) : SelectAs(GetParam(), Screen(), name);
        }
    }

    void OpenTheConversation() {
        Select({"Społeczność", "Wiadomości"});
        ASSERT_TRUE(StepUntil([&] { return Screen().Find("B [1]") != nullptr; }));
        Select({"B [1]"});
        ASSERT_TRUE(StepUntil([&] { return Screen().Shows("Rozmowa z: B") && Screen().Shows("Dzień dobry"); }));
    }

    [[nodiscard]] static ChatController& Chat() { return *ChatController::Instance(); }

    QTemporaryDir state;
    // The order is folder, service, relay: the service needs the folder's path and the relay needs
    // the service's address.
    service::Service server{{.stateFolder = state.path(), .vocabularyFolder = options.vocabulary, .apiKey = "key"}};
    HoldingRelay relay{server.Url()};
};

TEST_P(HeldSendJourney, ASendCutShortByGoingHomeFreesTheReplyBarAndTheTextGoesAtTheNextTry) {
    LaunchAtHome();
    const service::Account zosia = server.CreateAccount("Zosia");
    const service::Account b = server.CreateAccount("B");
    server.MakeFriends({zosia.id, b.id});
    {
        HttpClient http;
        // B's message goes straight to the service, past the relay.
        const RequestHandle written =
            http.Post(server.Url() + "/ruvo/api/get?method=AddMessage", Form{{"title", ""},
                                                                             {"content", "Dzień dobry"},
                                                                             {"from_user", b.id},
                                                                             {"to_user[]", zosia.id},
                                                                             {"apikey", "key"}});
        ASSERT_TRUE(StepUntil([&] { return written->IsDone(); }));
    }
    if (GetParam() != QString("touch")) {
        Choose("virtualMouse", GetParam());
    }
    OpenTheConversation();

    // Typing by switch is another matter; the text is put in as a keyboard would.
    Chat().SetDraft("Czy jesteś?");
    // Set after the conversation has loaded, so that the send alone is held back.
    relay.heldTarget = "method=AddMessage";
    Select({"Wyślij"});
    ASSERT_TRUE(StepUntil([&] { return relay.held == 1; }));
    EXPECT_TRUE(Chat().IsSending());
    const Seconds sentAt = FrameLoop::Instance()->Now();
    Select({"Menu główne"});
    // After the timeout the bar would be freed by the failed send. Leaving earlier makes sure that
    // going home is what frees it.
    ASSERT_LT(FrameLoop::Instance()->Now() - sentAt, ServerManager::kTimeout) << "left before the send could time out";
    EXPECT_TRUE(StepUntil([] { return !Chat().IsSending(); })) << "the bar is free again";
    Screen().Settle();
    EXPECT_FALSE(Screen().Shows("Chmura niedostępna")) << "the user left; nothing failed";

    // From here requests pass again; otherwise the second send would be held like the first.
    relay.heldTarget.clear();
    OpenTheConversation();
    // The cut-off send must not have emptied the field, since the text never reached B.
    EXPECT_EQ(Chat().Draft(), "Czy jesteś?");
    Select({"Wyślij"});
    ASSERT_TRUE(StepUntil([&] { return Screen().Shows("Czy jesteś?") && Chat().Draft().isEmpty(); }));
    // Still 1: the app didn't repeat the send by itself while the relay was holding such requests.
    EXPECT_EQ(relay.held, 1);
}

INSTANTIATE_TEST_SUITE_P(By, HeldSendJourney, testing::Values("touch", "switchCtrl"),
                         [](const auto& method) { return std::string(method.param); });

// The names may hold letters, digits and underscores, so a size is written as "1280x800".
INSTANTIATE_TEST_SUITE_P(In, ChatJourney, testing::Values(QSize(1280, 800), QSize(800, 480)), [](const auto& info) {
    return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
});

}  // namespace
}  // namespace ovra::test

#include "platform/HttpClient.h"
#include "service/Service.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"
#include "web/messages/MessangerService.h"

namespace ovra::test {
namespace {

/// The app before a service of the test's own, where B writes to the user as another device would.
class ChatJourney : public Journey, public testing::WithParamInterface<QSize> {
protected:
    ChatJourney() { options.service = {server.Url(), "key"}; }

    void SetUp() override { options.window = GetParam(); }

    Json Post(const QString& method, const Form& form) {
        HttpClient http;
        Form withKey = form;
        withKey.append(std::pair<QString, QString>("apikey", "key"));
        const RequestHandle request = http.Post(server.Url() + "/ruvo/api/get?method=" + method, withKey);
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

    QTemporaryDir state;
    service::Service server{{.stateFolder = state.path(), .vocabularyFolder = options.vocabulary, .apiKey = "key"}};
    service::Account zosia;
    service::Account b;
};

TEST_P(ChatJourney, AAnswersBWithTypedTextAndThreeSymbolsAndOlderMessagesPageInByTen) {
    LaunchAtHome();
    zosia = server.CreateAccount("Zosia");
    b = server.CreateAccount("B");
    server.MakeFriends({zosia.id, b.id});
    for (int i = 1; i <= 12; ++i) {
        Write("Wiadomość " + QString::number(i));
    }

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
    EXPECT_EQ(AsText(Member(seen[0], "content")), "Dzień dobry\n\n woda mama kot");
    EXPECT_FALSE(AsText(Member(seen[0], "sentenceFile")).value_or("").isEmpty());

    Tap("Pełna wiadomość");
    Look("composer");
    Tap("Anuluj");
    Lang::SetLanguage("English");
    Screen().Settle();
    Look("english");
}

INSTANTIATE_TEST_SUITE_P(In, ChatJourney, testing::Values(QSize(1280, 800), QSize(800, 480)), [](const auto& info) {
    return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
});

}  // namespace
}  // namespace ovra::test

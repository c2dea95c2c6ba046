#include "platform/Profile.h"
#include "settings/UserConfig.h"
#include "web/WebBench.h"
#include "web/messages/MessangerService.h"

namespace ovra::test {
namespace {

using Mark = MessageMarks::Mark;
using testing::ElementsAre;

const QString kCheck = "/ruvo/api/get?method=CheckForNewMessage";

QByteArray Answer(const QByteArray& data) {
    return R"({"Code":100,"Message":"","Data":)" + data + "}";
}

class Poller : public WebBench {
protected:
    void Build(Scene& built) override {
        WebBench::Build(built);
        built.Add<UserConfig>().USER_ID = kOwnId;
        poller = &built.Add<MessangerService>(MessangerService::Mailbox{
            .isOpen = [this] { return mailboxOpen; }, .refresh = [this] { ++refreshes; }, .open = [this] { ++opens; }});
    }

    /// Lets one interval pass and waits for the poll's answer to be handled.
    void Poll(bool answered = true) {
        const auto before = server.RequestsTo(kCheck).size();
        StepFor(MessangerService::kAskInterval);
        ASSERT_TRUE(StepUntil([&] { return server.RequestsTo(kCheck).size() > before; }));
        // Frames run only while the answer is awaited.
        ASSERT_TRUE(!answered || StepUntil([&] { return loop.IsAsleep(); }));
    }

    void Reply(const QByteArray& body, int status = 200) { server.replies[kCheck] = {body, status}; }

    [[nodiscard]] static QString MarksPath() { return Profile::DataPath(MessangerService::kFileName); }

    static constexpr int kOwnId = 3;
    MessangerService* poller = nullptr;
    bool mailboxOpen = false;
    int refreshes = 0;
    int opens = 0;
};

TEST_F(Poller, AsksEveryIntervalOnlyAfterTheAnswerAndSleepsBetween) {
    Reply(Answer("[]"));
    poller->Enable();
    StepFor(MessangerService::kAskInterval - Seconds{1});
    EXPECT_TRUE(server.RequestsTo(kCheck).isEmpty());
    Poll();
    const auto sent = server.RequestsTo(kCheck);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].form, (Form{{"user", "3"}, {"last_message", "0"}, {"apikey", "key"}}));
    EXPECT_TRUE(loop.IsAsleep());

    for (const int status : {500, 200}) {
        Reply(status == 200 ? "not json" : "", status);
        Poll();
    }
    EXPECT_EQ(server.RequestsTo(kCheck).size(), 3);
    EXPECT_TRUE(loop.IsAsleep());
    EXPECT_FALSE(poller->HasNewMessage());
}

TEST_F(Poller, AStalledServiceIsGivenUpOnAndAskedAgain) {
    server.replies[kCheck] = {.stall = true};
    poller->Enable();
    Poll(false);
    EXPECT_FALSE(loop.IsAsleep());
    StepFor(MessangerService::kAnswerTimeout + Seconds{1});
    EXPECT_TRUE(loop.IsAsleep());
    Reply(Answer(R"([{"id":"5","from_user":"8"}])"));
    Poll();
    EXPECT_EQ(server.RequestsTo(kCheck).size(), 2);
    EXPECT_TRUE(poller->HasNewMessage());
}

TEST_F(Poller, DecidesPerSenderWhatIsNew) {
    WriteFile(MarksPath(), R"([{"client":"5","value":"120"},{"client":"7","value":"98"}])");
    Reply(Answer(R"([
        {"id":"200","from_user":"3"},
        {"id":"120","from_user":"5"},
        {"id":"99","from_user":"7"},
        {"id":"10","from_user":"9"},
        {"id":"130","from_user":"11"},
        {"id":"125","from_user":"11"},
        {"id":"x","from_user":"12"},
        {"from_user":"13"},
        {"id":"140","from_user":14},
        "nonsense"
    ])"));
    poller->Enable();
    EXPECT_EQ(poller->GetLastID(), 120);
    Poll();
    EXPECT_EQ(server.RequestsTo(kCheck)[0].form.value(1).second, "120");
    EXPECT_THAT(poller->NewMessages().All(), ElementsAre(Mark{"7", "99"}, Mark{"9", "10"}, Mark{"11", "125"}));
    EXPECT_TRUE(poller->HasNewMessage());
}

TEST_F(Poller, AnOpenMailboxIsRefreshedAndOtherwiseTheButtonStaysUntilClicked) {
    Reply(Answer(R"([{"id":"4","from_user":"8"}])"));
    mailboxOpen = true;
    poller->Enable();
    Poll();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(poller->HasNewMessage());

    mailboxOpen = false;
    Reply(Answer("[]"));
    Poll();
    EXPECT_FALSE(poller->HasNewMessage());
    Reply(Answer(R"([{"id":"4","from_user":"8"}])"));
    Poll();
    Reply(Answer("[]"));
    Poll();
    EXPECT_TRUE(poller->HasNewMessage());
    poller->NewMessageAction();
    EXPECT_FALSE(poller->HasNewMessage());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Poller, MarksGrowOnlyAndOutliveARestart) {
    Reply(Answer(R"([{"id":"110","from_user":"5"},{"id":"111","from_user":"6"}])"));
    poller->Enable();
    Poll();
    poller->AddState("5", "120");
    EXPECT_EQ(poller->NewMessages().Get("5"), "110");
    poller->AddState("5", "110");
    EXPECT_FALSE(poller->NewMessages().Has("5"));
    EXPECT_EQ(poller->ReceivedMessages().Get("5"), "120");
    poller->AddState("6", "111");
    EXPECT_FALSE(poller->NewMessages().Has("6"));
    EXPECT_EQ(ReadFile(MarksPath()), R"([{"client":"5","value":"120"},{"client":"6","value":"111"}])");

    Restart();
    poller->Enable();
    EXPECT_THAT(poller->ReceivedMessages().All(), ElementsAre(Mark{"5", "120"}, Mark{"6", "111"}));
    EXPECT_TRUE(poller->NewMessages().IsEmpty());
    EXPECT_EQ(poller->GetLastID(), 120);
}

TEST_F(Poller, ADamagedMarksFileCountsAsNoMarksAndIsSetAside) {
    WriteFile(MarksPath(), "{broken");
    poller->Enable();
    EXPECT_TRUE(poller->ReceivedMessages().IsEmpty());
    EXPECT_EQ(notices.damagedFiles.size(), 1);
    poller->AddState("5", "1");
    EXPECT_EQ(ReadFile(MarksPath()), R"([{"client":"5","value":"1"}])");
}

}  // namespace
}  // namespace ovra::test

/*
 * Drives the mailbox page against a running service, with a poller that tells it of new messages
 * and a chat reduced to a log of what was opened and closed. Write puts messages into the service,
 * Poll lets one asking interval pass and Open shows the list. The tests then compare row titles,
 * marks and the log. A title reads as name and message count, and Titles adds a star for a marked
 * row.
 */
#include "framework/net/ServerManager.h"
#include "service/Service.h"
#include "settings/UserConfig.h"
#include "support/ui/ShellBench.h"
#include "web/community/View_Resources.h"
#include "web/messages/MessangerService.h"
#include "web/messages/Sub_Mailer.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

/// The mailbox before the real service, in which Ala has friends.
class Mailbox : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        auto& community = built.Add<View_Resources>();
        built.Add<ServerManager>(ServiceAccess{service->Url(), "key"});
        UserConfig::Instance()->USER_ID = ala.id.toInt();
        // The poller comes first because the mailbox takes a reference to it. Its lambdas read the
        // mailbox member only when called, and that is null until the next statement, so neither
        // may run before then.
        poller = &built.Add<MessangerService>(MessangerService::Mailbox{
            .isOpen = [this] { return mailbox->IsActive(); }, .refresh = [this] { mailbox->RaiseNewReceived(); }});
        mailbox = &built.Add<Sub_Mailer>(*poller);
        community.mailer = mailbox;
        // The last entry of the log counts as the open conversation. With an empty log the index
        // is -1, for which QList::value gives an empty string.
        mailbox->SetChat({.open = [this](const ConversationRecord& record) { opened.append(record.id); },
                          .close = [this] { opened.append("closed"); },
                          .openConversation = [this] { return opened.value(opened.size() - 1); }});
    }

    // The sender is a form field, so friends can write although the app runs as Ala. Success needs
    // both a completed request and "200" in the reply. Waiting for it keeps the messages in the
    // order of the calls, on which the order of the rows depends.
    void Write(const service::Account& from, const service::Account& to, const QString& text) {
        bool done = false;
        ServerManager::SendForm(&owner,
                                {{"title", ""}, {"content", text}, {"from_user", from.id}, {"to_user[]", to.id}},
                                UserConfig::ServerURL() + "api/get?method=AddMessage",
                                [&](bool success, const QString& reply) { done = success && reply.contains("200"); });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }

    /// One poll of the poller, and whatever it set off.
    void Poll() {
        // A whole interval makes the next poll due, and a sleeping loop means that the work it set
        // off has ended.
        StepFor(MessangerService::kAskInterval);
        ASSERT_TRUE(StepUntil([&] { return loop.IsAsleep(); }));
    }

    /// Opens the mailbox and waits for its list.
    void Open() {
        mailbox->Enable();
        ASSERT_TRUE(StepUntil([&] { return !mailbox->IsLoading(); }));
    }

    [[nodiscard]] QStringList Titles() const {
        QStringList titles;
        for (const MessangerClientTile* row : mailbox->Rows()) {
            titles.append(row->Title() + (row->IsMarked() ? " *" : ""));
        }
        return titles;
    }

    QTemporaryDir state;
    // Held by pointer so that a test can shut it down with reset. Members are built in this order
    // and destroyed in reverse: the folder must outlive the service, and the accounts need the
    // service to exist.
    std::unique_ptr<service::Service> service = std::make_unique<service::Service>(service::ServiceOptions{
        .stateFolder = state.path(), .vocabularyFolder = service::Service::ShippedVocabulary(), .apiKey = "key"});
    service::Account ala = service->CreateAccount("Ala");
    service::Account bartek = service->CreateAccount("Bartek");
    service::Account celina = service->CreateAccount("Celina");
    MessangerService* poller = nullptr;
    Sub_Mailer* mailbox = nullptr;
    QStringList opened;
};

TEST_F(Mailbox, ListsTheConversationsNewestFirstAndOpensTheFirst) {
    service->MakeFriends({ala.id, bartek.id});
    service->MakeFriends({ala.id, celina.id});
    Write(bartek, ala, "Cześć");
    Write(celina, ala, "Hej");
    Write(ala, celina, "Hej, Celina");
    QImage face(8, 8, QImage::Format_RGBA8888);
    face.fill(Qt::darkCyan);
    ASSERT_TRUE(face.save(state.filePath("face.png")));
    service->SetAvatar(celina.id, state.filePath("face.png"));
    Open();
    // The count takes in both directions: one message from Celina and one to her give [2]. Her row
    // is first because the newest message is in her conversation.
    EXPECT_THAT(Titles(), ElementsAre("Celina [2]", "Bartek [1]"));
    // The avatar comes after the list, so it needs a wait of its own. Bartek was given none.
    ASSERT_TRUE(StepUntil([&] { return mailbox->Rows()[0]->HasPicture(); }));
    EXPECT_FALSE(mailbox->Rows()[1]->HasPicture());
    EXPECT_EQ(mailbox->Rows()[0]->Picture().pixelColor(0, 0), QColor(Qt::darkCyan));
    EXPECT_THAT(opened, ElementsAre(celina.id));
    EXPECT_EQ(mailbox->Partner(), "Celina");
    EXPECT_TRUE(mailbox->Rows()[0]->IsCurrent());
    EXPECT_TRUE(screen.Shows("Rozmowa z: Celina"));
    EXPECT_TRUE(screen.Shows("Bartek [1]"));
    screen.Screenshot("mailbox");

    mailbox->Disable();
    EXPECT_THAT(opened, ElementsAre(celina.id, "closed"));
    EXPECT_TRUE(mailbox->Rows().isEmpty());
}

TEST_F(Mailbox, AConversationWithUnseenMessagesIsMarkedUntilItIsOpened) {
    service->MakeFriends({ala.id, bartek.id});
    service->MakeFriends({ala.id, celina.id});
    Write(bartek, ala, "Cześć");
    Write(celina, ala, "Hej");
    // The poller learns of both messages while the mailbox is still closed, so HasNewMessage is
    // true before the list is opened.
    poller->Enable();
    Poll();
    EXPECT_TRUE(poller->HasNewMessage());
    Open();
    // Both are new, but Celina's newest page is opened, and so seen: only Bartek's conversation is marked.
    EXPECT_THAT(Titles(), ElementsAre("Celina [1]", "Bartek [1] *"));
    EXPECT_THAT(mailbox->MarkedNewConversations(), ElementsAre(bartek.id));
    // As the chat page does once it shows the page.
    poller->AddState(celina.id, "2");

    // Nothing new beyond what is marked.
    mailbox->RaiseNewReceived();
    // Checked right after the call, with no frame stepped between, so a reload that had begun
    // would still show.
    EXPECT_FALSE(mailbox->IsLoading());

    screen.Tap("Bartek [1]");
    EXPECT_THAT(Titles(), ElementsAre("Celina [1]", "Bartek [1]"));
    EXPECT_TRUE(mailbox->MarkedNewConversations().isEmpty());
    EXPECT_THAT(opened, ElementsAre(celina.id, bartek.id));
    EXPECT_EQ(mailbox->Partner(), "Bartek");
}

TEST_F(Mailbox, ARefreshReopensTheOpenConversationWhereverItStands) {
    service->MakeFriends({ala.id, bartek.id});
    service->MakeFriends({ala.id, celina.id});
    Write(bartek, ala, "Cześć");
    Write(celina, ala, "Hej");
    Open();
    screen.Tap("Bartek [1]");
    poller->Enable();
    // The numbers follow the order of writing: Bartek's message was the first and Celina's the
    // second. With both recorded as seen, only what is written from here on is new.
    poller->AddState(celina.id, "2");
    poller->AddState(bartek.id, "1");
    Write(celina, ala, "Jesteś?");
    Poll();
    // With the mailbox open, the message becomes a mark in the list and nothing is left for the
    // poller to report.
    EXPECT_FALSE(poller->HasNewMessage());
    EXPECT_THAT(Titles(), ElementsAre("Celina [2] *", "Bartek [1]"));
    // The refresh opens Bartek's conversation again, hence his id twice, although Celina's row now
    // stands first.
    EXPECT_THAT(opened, ElementsAre(celina.id, bartek.id, bartek.id));

    // The open conversation is not marked, so each new message of its partner shows at once.
    for (const QString& text : QStringList{"Jestem", "Już idę"}) {
        const qsizetype before = opened.size();
        Write(bartek, ala, text);
        Poll();
        EXPECT_EQ(opened.size(), before + 1) << text.toStdString();
    }
    // One message from the start and two from the loop give Bartek [3] and bring him to the top.
    // Celina keeps her mark through both refreshes.
    EXPECT_THAT(Titles(), ElementsAre("Bartek [3]", "Celina [2] *"));
    EXPECT_THAT(opened, ElementsAre(celina.id, bartek.id, bartek.id, bartek.id, bartek.id));
}

TEST_F(Mailbox, NoConversationSaysWhatToDoAndAnUnreachableServiceSaysSo) {
    Open();
    EXPECT_TRUE(mailbox->Rows().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(mailbox->IsEmpty());
    EXPECT_TRUE(screen.Shows("Nie masz jeszcze rozmów"));

    // Destroying the service leaves the app with an address at which nobody answers. The mailbox
    // is still open, so the next Open also shows that enabling it again asks anew.
    service.reset();
    Open();
    EXPECT_TRUE(screen.Shows("Chmura niedostępna"));
    EXPECT_FALSE(mailbox->IsLoading());
}

}  // namespace
}  // namespace ovra::test

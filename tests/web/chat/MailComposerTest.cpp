/*
 * Runs the full message composer, opened from the chat with B, against a service. SetUp leaves it
 * open in front of the chat, so a test only fills in fields, picks recipients, symbols or
 * attachments, and calls Accept. The outcome is read from the composer, from the chat behind it
 * and from the stored messages. A send that succeeds closes and empties the composer, while one
 * that is refused or fails leaves it open.
 */
#include <gmock/gmock.h>

#include "support/data/SampleDatabase.h"
#include "support/web/ChatBench.h"
#include "web/community/CommunityMethods.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

QStringList RecipientNames() {
    QStringList names;
    for (const MailComposer::Recipient& recipient : MailComposer::Instance()->RecipientList()) {
        names.append(recipient.name);
    }
    return names;
}

class MailComposerTest : public ChatBench {
protected:
    // The base sets up the accounts first, since the new friendship needs one of them. The message
    // from B means that the service holds one message before a test sends anything.
    void SetUp() override {
        ChatBench::SetUp();
        c = web->CreateAccount("celina");
        web->MakeFriends({a.id, c.id});
        WriteFromB(1);
        OpenChat();
        screen.Tap("Pełna wiadomość");
        screen.Settle();
    }

    void Accept() {
        screen.Tap("Wyślij");
        // A refused message starts no request, so the wait ends at once and the same helper serves
        // refusals and sends.
        ASSERT_TRUE(StepUntil([] { return !Composer().IsSending(); }));
        screen.Settle();
    }

    service::Account c;
};

TEST_F(MailComposerTest, OpensAddressedToThePartnerAndRefusesAnEmptyMessageOrOneToNobody) {
    ASSERT_TRUE(Composer().IsActive());
    EXPECT_THAT(RecipientNames(), ElementsAre(b.name));
    screen.Screenshot("composer");

    Accept();
    EXPECT_TRUE(screen.Shows("Wiadomość jest pusta."));
    screen.Tap("OK");

    Composer().SetTitle("Tylko tytuł");
    // The two refusals are provoked apart: first a recipient with nothing written, then a title
    // with nobody to get it.
    screen.Tap("Usuń odbiorcę: " + b.name);
    Accept();
    EXPECT_TRUE(screen.Shows("Wybierz przynajmniej jeden kontakt"));
    screen.Tap("OK");
    // The one message is B's from SetUp; neither refusal reached the service.
    EXPECT_EQ(ServiceMessages().size(), 1U);
}

TEST_F(MailComposerTest, AFriendChosenTwiceIsOneRecipientAndEachGetsTheMessage) {
    for (const QString& name : {c.name, c.name}) {
        screen.Tap("Dodaj odbiorcę");
        ASSERT_TRUE(screen.WaitFor(name));
        screen.Tap(name);
    }
    // The partner was there from the start, and the second choice of the same friend adds nothing.
    EXPECT_THAT(RecipientNames(), ElementsAre(b.name, c.name));

    Composer().SetTitle("Zaproszenie");
    Composer().SetContent("Przyjdź w sobotę");
    const int before = Chat().Paging().total;
    Accept();
    EXPECT_FALSE(Composer().IsActive()) << "it closes once the service took the message";
    EXPECT_EQ(Composer().Title(), "");
    ASSERT_TRUE(StepUntil([] { return !Chat().IsLoading(); }));
    // The chat with B grows by one, although the message went to two people.
    EXPECT_EQ(Chat().Paging().total, before + 1);
    EXPECT_EQ(Chat().Messages()->All().first().record.title, "Zaproszenie");

    const Json toB = ServiceMessages();
    EXPECT_EQ(AsText(Member(toB[0], "content")), "Przyjdź w sobotę");
}

TEST_F(MailComposerTest, ASentenceTravelsAsWordsAndAPictureAndAnEmptyChoiceTakesItAway) {
    screen.Tap("Wybierz piktogramy");
    EXPECT_TRUE(screen.Shows("Wybierz wyrażenie (max. 10 piktogramów)"));
    for (const char* symbol : {"ja", "nie"}) {
        screen.Tap(symbol);
    }
    screen.Tap("Gotowe");
    // The picture is made after the words are taken, so it is awaited before the send that must
    // carry it.
    ASSERT_TRUE(StepUntil([] { return !Composer().SentencePicture().isNull(); }));
    EXPECT_THAT(Composer().Sentence(), ElementsAre(sample::kI, sample::kNo));

    Accept();
    const Json stored = ServiceMessages();
    // The separator is written even when no text was typed, so the content starts with the empty
    // line.
    EXPECT_EQ(AsText(Member(stored[0], "content")), "\n\n ja nie");
    EXPECT_FALSE(AsText(Member(stored[0], "sentenceFile")).value_or("").isEmpty());

    // The send closed the composer, so it is opened again.
    screen.Tap("Pełna wiadomość");
    screen.Tap("Wybierz piktogramy");
    screen.Tap("Gotowe");
    // A few frames let a picture that is still being made turn up before the check that there is
    // none.
    StepFrames(5);
    EXPECT_TRUE(Composer().SentencePicture().isNull());
    EXPECT_TRUE(Composer().Sentence().isEmpty());
}

TEST_F(MailComposerTest, AResourceOfTheCloudIsAttachedOnceAndTravelsByItsId) {
    bool uploaded = false;
    CommunityMethods::AddSingleResource(&owner, "Zakupy", "", 1, "tablica", "Tablica", "4", 7,
                                        [&uploaded](const CommunityReply& reply) { uploaded = reply.IsDone(); });
    // The callback writes to a local variable through a reference, so the test waits for it here;
    // the picker can list the resource only once it is stored.
    ASSERT_TRUE(StepUntil([&uploaded] { return uploaded; }));

    for (int time = 0; time < 2; ++time) {
        screen.Tap("Załącz zasób z chmury");
        ASSERT_TRUE(screen.WaitFor("Zakupy"));
        screen.Tap("Zakupy");
    }
    // The second choice of the same resource is dropped.
    ASSERT_EQ(Composer().AttachmentList().size(), 1);
    EXPECT_EQ(Composer().Attachments().value(0).toMap().value("icon"), "table");
    screen.Screenshot("composer-attachment");

    Composer().SetContent("Nasza lista");
    Accept();
    const Json stored = ServiceMessages();
    ASSERT_EQ(Member(stored[0], "resources").size(), 1U);
    EXPECT_EQ(AsText(Member(Member(stored[0], "resources")[0], "name")), "Zakupy");
}

TEST_F(MailComposerTest, AFailedSendKeepsAllThatWasWritten) {
    Composer().SetTitle("Pytanie");
    Composer().SetContent("Jak się masz?");
    // Everything is filled in before the service stops, so only the send itself can fail.
    StopService();
    Accept();
    EXPECT_TRUE(screen.Shows("Chmura niedostępna"));
    EXPECT_TRUE(Composer().IsActive());
    EXPECT_EQ(Composer().Content(), "Jak się masz?");
    EXPECT_THAT(RecipientNames(), ElementsAre(b.name));
    screen.Tap("OK");

    screen.Tap("Anuluj");
    EXPECT_FALSE(Composer().IsActive());
    // The recipients go with a cancel; opening the composer from the chat puts the partner in
    // again.
    EXPECT_TRUE(Composer().RecipientList().isEmpty());

    // What was written outlives a cancel, to be sent later.
    screen.Tap("Pełna wiadomość");
    screen.Settle();
    EXPECT_EQ(Composer().Title(), "Pytanie");
    EXPECT_TRUE(screen.Shows("Jak się masz?"));
}

}  // namespace
}  // namespace ovra::test

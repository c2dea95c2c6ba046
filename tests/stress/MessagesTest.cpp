/*
 * Builds four well-formed replies and lets a random source damage them. One test scripts them, or
 * a stall, into the bench's server and steps the loop's clock through many polls of a live poller.
 * The other skips the network and hands each damaged reply straight to the functions that read it,
 * asserting on whatever they let through. The fixture's user has the id 3, which also appears as a
 * sender in the replies.
 */
#include <QRegularExpression>

#include "settings/UserConfig.h"
#include "support/stress/Stress.h"
#include "web/WebBench.h"
#include "web/community/CloudRecords.h"
#include "web/community/CommunityMethods.h"
#include "web/messages/MessageRecords.h"
#include "web/messages/MessangerService.h"

// The message poller against a service that stalls or talks nonsense for a long while, and mutated replies to the
// readers of what the service says of messages and of the community's resources, friends and cloud. The sanitizers
// watch for the faults, the bench's log for errors.
namespace ovra::test {
namespace {

// Both the key under which replies are scripted and the one by which polls are counted, so it has
// to equal the address that the poller asks for.
const QString kCheck = "/ruvo/api/get?method=CheckForNewMessage";

// The cases sit side by side: 42 comes from the user's own id 3, and sender 9 appears twice with
// the higher id 45 before 44. Against the mark of 40 that the second test sets for sender 8,
// message 41 is newer.
Json SoundCheck() {
    return Json::parse(R"({"Code":100,"Message":"","Data":[
        {"id":"41","from_user":"8","title":"","content":"Cześć"},
        {"id":"42","from_user":"3"},
        {"id":"45","from_user":"9"},
        {"id":"44","from_user":"9"}]})");
}

Json SoundPage() {
    return Json::parse(R"({"Code":100,"Message":"","Data":[
        {"id":"45","title":"","content":"Idziemy?\n\n kot pies","date":"2026-12-29 15:00:00","from_user":"Bartek",
         "from_user_id":"9","sentenceFile":"files/messages/0a1b.jpg","resources":[]},
        {"id":"44","title":"Plan","content":"","date":"2026-12-28 09:10:11","from_user":"Ala","from_user_id":"3",
         "sentenceFile":"","resources":[{"files":[{"id":"1","type":"2","name":"a","url":"files/resources/a"}],
         "id":"7","name":"Tablica","description":"","icon":"","splash":"","type":"1","price":"0","hash":"h",
         "size":"120","grade":{"count":"0","sum":"0"}}]}]})");
}

// Counters and ids are text, and the second entry has no "pushid".
Json SoundConversations() {
    return Json::parse(R"({"Code":100,"Message":"","Data":[
        {"id":"9","client":"Bartek","counter":"12","avatar":"0f0e.png","pushid":""},
        {"id":"8","client":"Celina","counter":"1","avatar":""}]})");
}

/// The catalogue's categories, the cloud's space and the friends list, as the community's methods answer them.
Json SoundCommunity() {
    // In this raw string "a\\nb" reaches the JSON parser with both backslashes, so the description
    // holds a backslash and an "n", not a line break. The "\n" in SoundPage does become one.
    return Json::parse(R"({"Code":100,"Message":"","Data":{
        "categories":[{"name":"Dom","resources":[{"id":"7","name":"Tablica","description":"a\\nb","icon":"i.png",
         "splash":"","type":"1","price":"0","hash":"h","size":"120","grade":{"count":"2","sum":"9"},
         "files":[{"id":"1","type":"3","name":"a","url":"files/icons/a.png"}]}]}],
        "status":{"maxSpace":"100","space":"20","messages_space":"3"},
        "contacts":[{"id":"8","name":"Celina","pushid":"","avatar":"0f0e.png"},{"id":"9","name":"Bartek"}]}})");
}

class MessagesStress : public WebBench {
protected:
    void Build(Scene& built) override {
        WebBench::Build(built);
        built.Add<UserConfig>().USER_ID = 3;
        poller = &built.Add<MessangerService>(MessangerService::Mailbox{});
    }

    MessangerService* poller = nullptr;
    Chance chance;
};

TEST_F(MessagesStress, AServiceThatStallsOrTalksNonsenseForAnHourNeverStopsThePollingNorShowsADialog) {
    const Seconds length = IsFullRun() ? Seconds{3600} : Seconds{600};
    poller->Enable();
    const Seconds start = loop.Now();
    int asked = 0;
    while (loop.Now() - start < length) {
        const bool stall = chance.Below(2) == 0;
        // Set before the clock moves, so that the coming poll already meets this round's reply.
        server.replies[kCheck] =
            stall ? ScriptedServer::Reply{.stall = true}
                  : ScriptedServer::Reply{chance.Mutated(QByteArray::fromStdString(SoundCheck().dump())),
                                          chance.AnyOf(QList{200, 200, 500, 404})};
        StepFor(MessangerService::kAskInterval);
        // The server has counted exactly `asked` polls so far, so one more means that the poller
        // came back after the previous round's stall or nonsense.
        ASSERT_TRUE(StepUntil([&] { return server.RequestsTo(kCheck).size() > asked; })) << "no poll after " << asked;
        ++asked;
        if (stall) {
            // A stalled poll stays pending until its timeout, and the loop could not be expected
            // to sleep before that.
            StepFor(MessangerService::kAnswerTimeout);
        }
        // A poller that retried at once or kept a timer spinning after a bad answer would fail
        // here.
        ASSERT_TRUE(StepUntil([&] { return loop.IsAsleep(); })) << "awake between polls after " << asked;
    }
    // The slowest round is a stalled one, which takes an interval plus a timeout, so even a run of
    // nothing but stalls should reach this count. Were they 10 s and 20 s, 600 s would ask for 20
    // polls.
    EXPECT_GE(asked, static_cast<int>(length / (MessangerService::kAskInterval + MessangerService::kAnswerTimeout)));
    EXPECT_TRUE(notices.dialogs.isEmpty());
    EXPECT_TRUE(notices.banners.isEmpty());
    EXPECT_TRUE(poller->IsEnabled());
}

TEST_F(MessagesStress, MutatedRepliesToThePollerTheMailboxAndTheCommunityAreReadOrPassedOver) {
    const int rounds = Rounds(2000, 100'000);
    const QList<Json> sounds{SoundCheck(), SoundPage(), SoundConversations(), SoundCommunity()};
    MessageMarks received;
    received.Set("8", "40");
    for (int round = 0; round < rounds; ++round) {
        // Takes the four in turn: round 5 gets SoundPage, as 5 % 4 is 1. Whichever it is, the
        // reply goes through all the readers below, so each also meets shapes meant for another.
        const Json& sound = sounds[round % sounds.size()];
        // Damaged text may no longer parse at all, while a damaged value is written out again as
        // valid JSON and so gets past the parser to the readers of single fields. About one round
        // in four takes the first way.
        const bool asText = chance.Below(4) == 0;
        const QByteArray reply = asText ? chance.Mutated(QByteArray::fromStdString(sound.dump()))
                                        : QByteArray::fromStdString(chance.Mutated(sound).dump());
        MessageMarks news;
        ReadNewMessages(QString::fromUtf8(reply), 3, received, news);
        for (const MessageMarks::Mark& mark : news.All()) {
            ASSERT_TRUE(IntFromText(mark.partner.toStdString()) && IntFromText(mark.message.toStdString()))
                << "round " << round;
            // The 3 passed above is the user's own id, and the user must never turn up as a
            // partner with news.
            ASSERT_NE(mark.partner, "3") << "round " << round;
        }
        // Read as the mailbox and the chat read their answers.
        const CommunityReply answer = CommunityReply::From(true, QString::fromUtf8(reply));
        // Without the code for success the data is null, and the readers below have to cope with
        // that too.
        const Json data = answer.HasCode(ServerAnswer::kDone) ? answer.Data() : Json();
        for (const ConversationRecord& record : ConversationRecord::ListFromJson(data)) {
            ASSERT_TRUE(record.avatar.isEmpty() || IsPlainFileName(record.avatar)) << "round " << round;
            ASSERT_GE(record.counter, 0) << "round " << round;
        }
        // Iterating a Json object would walk its values, so only a real array is taken as a page
        // of messages.
        if (data.is_array()) {
            for (const Json& element : data) {
                if (const auto message = MessageServer::FromJson(element)) {
                    (void)message->SentencePictureUrl();
                }
            }
        }
        // Read as the catalogue, the cloud panel and the friends list read theirs.
        for (const ResourceCategory& category : ResourceCategory::ListFromJson(Member(data, "categories"))) {
            // The results from here on are dropped: computing them is the test, as a crash or a
            // sanitizer report is what would fail it.
            for (const ServerResource& resource : category.resources) {
                (void)resource.ShownDescription();
            }
        }
        (void)ServerResource::ListFromJson(data);
        (void)CloudStatus::FromJson(Member(data, "status"));
        (void)ContactRecord::ListFromJson(Member(data, "contacts"));
        if (round % 500 == 0) {
            // The log of passed-over answers would otherwise grow through the run.
            log.Take(LogType::Info);
        }
    }
}

}  // namespace
}  // namespace ovra::test

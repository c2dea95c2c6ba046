/*
 * Tests speech output in two layers. The speechd helpers are tried as plain functions and a small
 * state machine: scales, voice lists, and which events of the service are passed on to the caller.
 * NativeSpeech is then run as a whole, once against an address where no service can be, and once
 * against a running service with a sound card that measures how long it was loud. A NativeSpeech
 * must be connected before it speaks, since the voices to speak with come with its `connected`
 * signal.
 */
#include <QSignalSpy>

#include "platform/desktop/sound/NativeSpeech.h"
#include "support/platform/NullSoundCard.h"

namespace ovra::test {
namespace {

using Event = speechd::Utterance::Event;
using Told = speechd::Utterance::Told;

TEST(SpeechdTest, SpeedAndVolumeGoOnTheServicesScale) {
    // The tempos and volumes that the settings offer, and what lies beyond them. The service has always been given
    // the whole part, so a value of before sounds as it did.
    const std::vector<std::pair<float, int>> rates{{0.65F, -62}, {0.8F, -32},  {1, 0},       {1.25F, 32},
                                                   {1.6F, 67},   {0.5F, -100}, {0.1F, -100}, {8, 100}};
    for (const auto& [speed, rate] : rates) {
        EXPECT_EQ(speechd::Rate(speed), rate) << speed;
    }
    // These fit 200 * volume - 100, cut and held in the same way. 0.7F lies a little below 0.7, so
    // it gives 39.99 and ends as 39, not 40.
    const std::vector<std::pair<float, int>> volumes{{0.25F, -50}, {0.5F, 0}, {0.75F, 50}, {1, 100},
                                                     {0.7F, 39},   {0, -100}, {-1, -100},  {2, 100}};
    for (const auto& [volume, level] : volumes) {
        EXPECT_EQ(speechd::Volume(volume), level) << volume;
    }
}

// A voice is offered only when its third field is "none". The language gains its usual country,
// "pl" becoming "pl-PL", and one that matches no locale is still offered, under "C".
TEST(SpeechdTest, OffersTheVoicesWithoutTheirTimbres) {
    EXPECT_EQ(speechd::Offered("Polish", "pl", "none"), (Voice{"Polish", "pl-PL"}));
    EXPECT_EQ(speechd::Offered("English (America)", "en-us", "none"), (Voice{"English (America)", "en-US"}));
    EXPECT_EQ(speechd::Offered("Klingon", "piqd", "none"), (Voice{"Klingon", "C"}));
    EXPECT_EQ(speechd::Offered("Polish+Alicia", "pl", "Alicia"), std::nullopt);
}

// Voice lines start with "249-" and have three fields split by tabs, and the closing line has a
// space after the number. Both line endings are accepted. Voices with a timbre stay in this list;
// it is Offered that drops them.
TEST(SpeechdTest, ReadsTheVoicesOfTheServicesListAndPassesOverWhatIsNoVoice) {
    const QByteArray reply =
        "249-Polish\tpl\tnone\r\n"
        "249-Polish+Alicia\tpl\tAlicia\r\n"
        "249-a line without its fields\r\n"
        "249-English (America)\ten-us\tnone\n"
        "249 OK VOICE LIST SENT\r\n";
    EXPECT_THAT(
        speechd::ReadVoiceList(reply),
        testing::ElementsAre(speechd::Listed{"Polish", "pl", "none"}, speechd::Listed{"Polish+Alicia", "pl", "Alicia"},
                             speechd::Listed{"English (America)", "en-us", "none"}));
    EXPECT_THAT(speechd::ReadVoiceList("249 OK VOICE LIST SENT\r\n"), testing::IsEmpty());
    EXPECT_THAT(speechd::ReadVoiceList(""), testing::IsEmpty());
}

// Said pairs the service's message number with the caller's own id, and Follow takes the first and
// tells of the second: message 3 is reported as 10.
TEST(SpeechdTest, TellsOnlyOfTheUtteranceInHand) {
    speechd::Utterance utterance;
    EXPECT_EQ(utterance.Follow(3, Event::Began), std::nullopt);

    utterance.Said(3, 10);
    EXPECT_EQ(utterance.Follow(3, Event::Began), (Told{Told::Kind::Started, 10}));
    utterance.Drop();
    EXPECT_EQ(utterance.Follow(3, Event::Cancelled), std::nullopt);

    utterance.Said(4, 11);
    // A late event of message 3 must not be taken for the end of message 4.
    EXPECT_EQ(utterance.Follow(3, Event::Ended), std::nullopt);
    EXPECT_EQ(utterance.Follow(4, Event::Began), (Told{Told::Kind::Started, 11}));
    EXPECT_EQ(utterance.Follow(4, Event::Ended), (Told{Told::Kind::Completed, 11}));
    // Completion empties the hand, so a repeated end tells nothing.
    EXPECT_FALSE(utterance.IsInHand());
    EXPECT_EQ(utterance.Follow(4, Event::Ended), std::nullopt);
}

TEST(SpeechdTest, OnlyWhatBeganCanComplete) {
    speechd::Utterance utterance;
    // Cancelled by another program: as good as done once it was heard, a failure to the caller before that.
    utterance.Said(5, 12);
    EXPECT_EQ(utterance.Follow(5, Event::Began), (Told{Told::Kind::Started, 12}));
    EXPECT_EQ(utterance.Follow(5, Event::Cancelled), (Told{Told::Kind::Completed, 12}));

    utterance.Said(6, 13);
    EXPECT_EQ(utterance.Follow(6, Event::Cancelled), std::nullopt);
    // An end without a beginning is not told either.
    utterance.Said(7, 14);
    EXPECT_EQ(utterance.Follow(7, Event::Ended), std::nullopt);
}

TEST(NativeSpeechTest, ConnectsWithNoVoicesWhenTheServiceCannotBeReached) {
    // /dev/null is no folder, so no socket can exist below it, and /bin/false in place of the
    // service's command fails at once. Both are read from the environment, so they are set before
    // Connect and removed right after it for the tests that follow.
    qputenv("SPEECHD_ADDRESS", "unix_socket:/dev/null/nowhere");
    qputenv("SPEECHD_CMD", "/bin/false");
    NativeSpeech speech;
    const QSignalSpy connected(&speech, &NativeSpeech::connected);
    speech.Connect();
    qunsetenv("SPEECHD_CMD");
    qunsetenv("SPEECHD_ADDRESS");

    // The signal comes from within Connect, as nothing here waits for it.
    ASSERT_EQ(connected.size(), 1);
    EXPECT_TRUE(connected.at(0).at(0).value<QList<Voice>>().isEmpty());
    speech.Stop();
}

TEST(NativeSpeechTest, AStoppedSentenceIsCutShortAndNeverCompleted) {
    NullSoundCard card;
    NativeSpeech speech;
    const QSignalSpy connected(&speech, &NativeSpeech::connected);
    QSignalSpy started(&speech, &NativeSpeech::started);
    const QSignalSpy completed(&speech, &NativeSpeech::completed);
    speech.Connect();
    ASSERT_EQ(connected.size(), 1);
    const auto voices = connected.at(0).at(0).value<QList<Voice>>();
    const auto english = std::ranges::find(voices, "en-GB", &Voice::culture);
    const auto polish = std::ranges::find(voices, "pl-PL", &Voice::culture);
    ASSERT_TRUE(english != voices.end() && polish != voices.end());

    const QString endless = QString("This sentence goes on and on, and nobody will hear its end. ").repeated(6);
    speech.Speak({.id = 1, .text = endless, .voice = *english});
    ASSERT_TRUE(started.wait(10'000));
    // `started` alone does not prove sound. Half a second of it makes sure that Stop cuts into a
    // sentence being played.
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.LoudTime() > 0.5; }, 10'000));

    // Had the first gone on, the second would have waited behind it for half a minute.
    speech.Stop();
    const double loudAtStop = card.LoudTime();
    speech.Speak({.id = 2,
                  .text = "Chcę pić sok jabłkowy, a potem pójdziemy na długi spacer.",
                  .voice = *polish,
                  .rate = 1.25F,
                  .volume = 0.75F});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !completed.isEmpty(); }, 10'000));
    // Counts only what was loud after the stop. Above 0.5 the second sentence was heard; below 5
    // the endless one did not play on.
    const double loudAfter = card.LoudTime() - loudAtStop;
    EXPECT_GT(loudAfter, 0.5);
    EXPECT_LT(loudAfter, 5);
    // The service tells of the cancelled one before it begins the next.
    EXPECT_EQ(started, (QList<QVariantList>{{1}, {2}}));
    // The wait above ends at any completion, so a completion of sentence 1 would show here.
    EXPECT_EQ(completed, (QList<QVariantList>{{2}}));
}

}  // namespace
}  // namespace ovra::test

/*
 * Runs the speech and click controllers against a fake engine and a fake sound output, which
 * record what they are given. A test sets how the fake behaves (still starting, without voices,
 * native path or fallback failing), steps the time in which the controller looks for voices, and
 * calls Read(). It then checks the texts spoken, the voice used and the dialogs raised.
 */
#include "communication/speech/AudioController.h"
#include "communication/speech/SpeakerController.h"
#include "support/platform/FakeSound.h"
#include "support/settings/SettingsBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class SpeechTest : public SettingsBench {
protected:
    void Build(Scene& built) override {
        SettingsBench::Build(built);
        built.Add<SpeakerController>(speech);
        built.Add<AudioController>(output);
    }

    // Silencio() comes first because a text that is already being read is not started again, and
    // `last` would then still hold the voice of an earlier call. The second that follows gives a
    // reading time to start after a Restart().
    QString VoiceInUse() {
        SpeakerController::Silencio();
        SpeakerController::Read("a", false);
        StepFor(Seconds{1});
        return speech.last.voice.name;
    }

    FakeSpeech speech;
    FakeAudioOutput output;
};

TEST_F(SpeechTest, ATextReadWhileASlowEngineStartsIsStillHeard) {
    speech.starting = true;
    StepFor(Seconds{2});
    SpeakerController::Read("ja chcę", false);
    // Twelve seconds in all, far longer than the search for voices lasts in the next test. A slow
    // start must not be taken for missing voices, and the text has to be kept until the engine is
    // ready.
    StepFor(Seconds{10});

    speech.starting = false;
    StepFor(Seconds{1});

    EXPECT_THAT(speech.spoken, ElementsAre("ja chcę"));
    EXPECT_TRUE(notices.dialogs.isEmpty());
}

TEST_F(SpeechTest, WithoutVoicesItGivesUpAfterSixChecksAndComplainsOnce) {
    speech.voices.clear();
    // Still short of the sixth check, so there is no complaint yet; one more second takes it past
    // that.
    StepFor(Seconds{5.5});
    EXPECT_TRUE(notices.dialogs.isEmpty());
    StepFor(Seconds{1});
    SpeakerController::Read("a", false);
    SpeakerController::Read("b", false);

    EXPECT_EQ(Settings::CheckVariant("voices"), "brak");
    // Giving up raises one dialog, as the test of the pause shows on its own, and the two reads
    // together add just one more.
    EXPECT_EQ(notices.dialogs.size(), 2);
}

TEST_F(SpeechTest, TheSameTextStopsOrGoesOnAndALateEndDoesNotEndTheNext) {
    StepFor(Seconds{1});
    SpeakerController::Read("one", false);
    SpeakerController::Read("one", false);
    const int first = speech.last.id;
    SpeakerController::Read("two", false);
    // The engine reports the end of `one` only after `two` has begun. The id tells them apart, so
    // the reading of `two` goes on.
    emit speech.completed(first);
    EXPECT_TRUE(SpeakerController::IsReading());

    // With true, a text that is being read is stopped and not started over, so `two` stands in
    // `spoken` only once.
    SpeakerController::Read("two", true);

    EXPECT_FALSE(SpeakerController::IsReading());
    EXPECT_THAT(speech.spoken, ElementsAre("one", "two"));
    EXPECT_EQ(speech.stops, 2);
}

TEST_F(SpeechTest, TheFallbackSpeaksWhenTheNativePathFails) {
    StepFor(Seconds{1});
    speech.nativeWorks = false;
    SpeakerController::Read("one", false);
    // So far only the native path has failed, and `one` was spoken without a complaint. With both
    // failing, `two` is not heard, one dialog comes up and nothing is left marked as reading.
    speech.fallbackWorks = false;
    SpeakerController::Read("two", false);

    EXPECT_THAT(speech.spoken, ElementsAre("one"));
    EXPECT_EQ(notices.dialogs.size(), 1);
    EXPECT_FALSE(SpeakerController::IsReading());
}

TEST_F(SpeechTest, TheVoiceFollowsTheLanguageUntilTheUserChoosesOne) {
    EXPECT_EQ(VoiceInUse(), "Polish");
    Choose("language", "English");
    EXPECT_EQ(VoiceInUse(), "English");

    Choose("voices", "German (de-DE)");
    Choose("language", "Polish");
    // The list is reordered before the restart, so a choice kept as a position could come back as
    // a different voice.
    speech.voices.move(0, 2);
    Restart();
    EXPECT_EQ(VoiceInUse(), "German");

    // With the chosen voice gone, the language decides again, and that is Polish by now.
    speech.voices.removeLast();
    Restart();
    EXPECT_EQ(VoiceInUse(), "Polish");
}

TEST_F(SpeechTest, SpeechSwitchedOffSaysSoOnceAndThenKeepsSilent) {
    StepFor(Seconds{1});
    Choose("audio", "no");
    SpeakerController::Read("one", false);
    SpeakerController::Read("two", true);
    EXPECT_TRUE(speech.spoken.isEmpty());
    EXPECT_EQ(notices.dialogs.size(), 1);

    Choose("audio", "yes");
    SpeakerController::Read("three", false);
    // What was refused while speech was off is not made up for later.
    EXPECT_THAT(speech.spoken, ElementsAre("three"));
}

TEST_F(SpeechTest, AReturnFromAPauseLooksForTheVoicesAgain) {
    StepFor(Seconds{1});
    SpeakerController* speaker = SpeakerController::Instance();
    speaker->OnApplicationPause(false);
    speech.voices.clear();
    StepFor(Seconds{10});
    EXPECT_TRUE(notices.dialogs.isEmpty()) << "a start without a pause is no return";

    // Only a pause followed by a return starts the search again, and it takes as long as the first
    // one: nothing after 5.5 seconds, a complaint after 6.5.
    speaker->OnApplicationPause(true);
    speaker->OnApplicationPause(false);
    StepFor(Seconds{5.5});
    EXPECT_TRUE(notices.dialogs.isEmpty());
    StepFor(Seconds{1});
    EXPECT_EQ(Settings::CheckVariant("voices"), "brak");
    EXPECT_EQ(notices.dialogs.size(), 1);
}

TEST_F(SpeechTest, TheClickIsHeardOnlyWhenTheSettingSaysSo) {
    AudioController::ClickSound();
    EXPECT_TRUE(output.played.isEmpty());
    Choose("clickSound", "yes");
    AudioController::ClickSound();
    // An ASSERT, since first() below must not be called on an empty list.
    ASSERT_EQ(output.played.size(), 1);
    EXPECT_FALSE(output.played.first().samples.isEmpty());
}

}  // namespace
}  // namespace ovra::test

/*
 * Tests recording at three levels: trimming of raw samples, the panel that records, plays and
 * saves, and the probe that turns microphone input into a loudness and a click. A fake microphone
 * and a fake output take the place of devices, so the tests set the samples heard and read the
 * playing state directly.
 */
#include <gmock/gmock.h>

#include "communication/tables/recording/AudioRecorder.h"
#include "communication/tables/recording/MicInput.h"
#include "communication/tables/recording/RecorderPanel.h"
#include "settings/records/Recordings.h"
#include "support/framework/FrameworkBench.h"
#include "support/platform/FakeSound.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class RecorderTest : public FrameworkBench {
protected:
    FakeMicrophone microphone;
    FakeAudioOutput audio;
};

TEST_F(RecorderTest, TrimmingKeepsWholeFramesFromTheFirstLoudOneToTheLast) {
    // A sample has to exceed the threshold: the 0.1 after -0.2 only equals it and is cut off.
    EXPECT_THAT(AudioRecorder::TrimSilence({{0, 0.05F, 0.3F, -0.2F, 0.1F, 0}}, 0.1F).samples, ElementsAre(0.3F, -0.2F));
    // With two channels the frames are (0, 0), (0, 1) and (0, 0). The middle one stays whole, with
    // its silent first sample.
    EXPECT_THAT(AudioRecorder::TrimSilence({{0, 0, 0, 1, 0, 0}, 2}, 0.1F).samples, ElementsAre(0, 1));
    EXPECT_THAT(AudioRecorder::TrimSilence({{0, 0}}, 0.1F).samples, ElementsAre());
}

TEST_F(RecorderTest, ThePanelRecordsOnlyWithADurationAndThenPlaysPausesAndSaves) {
    RecorderPanel panel(microphone, audio);
    panel.Record();
    EXPECT_FALSE(microphone.IsRecording());
    EXPECT_EQ(panel.TimeText(), "TIME REQUIRED");
    EXPECT_FALSE(panel.SaveToDisk());

    panel.SelectTime(RecorderPanel::Duration::TwoHours);
    EXPECT_EQ(panel.TimeText(), "Time Selected 2 H");
    panel.Record();
    microphone.sound = {0.5F};
    // Play during a recording ends the recording first.
    panel.Play();
    EXPECT_FALSE(microphone.IsRecording());
    panel.Pause();
    EXPECT_FALSE(audio.playing);
    panel.Play();
    EXPECT_TRUE(audio.playing);
    EXPECT_EQ(audio.played.size(), 1);

    EXPECT_TRUE(panel.SaveToDisk());
    // 44 bytes of WAV header and one 16-bit sample make 46.
    EXPECT_EQ(ReadFile(recordings::Folder() + "/myFile.wav").size(), 46);
}

TEST_F(RecorderTest, TheProbeNeedsAFullWindowAndHoldsAClickUntilSilence) {
    MicInput probe(microphone);
    probe.Enable();
    const struct {
        QList<float> heard;
        // Exactly 128 samples still give 0. One more lets the level rise to 0.25, the square of
        // -0.5.
        float level;
    } steps[] = {{QList<float>(128, -0.5F), 0}, {{0}, 0.25F}, {QList<float>(128, 0), 0}};
    for (const auto& [heard, level] : steps) {
        microphone.sound += heard;
        StepFrames();
        EXPECT_EQ(probe.MicLoudness(), level);
        EXPECT_EQ(probe.IsClickDetected(), level > 0);
    }
    probe.Disable();
    EXPECT_FALSE(microphone.IsRecording());
}

}  // namespace
}  // namespace ovra::test

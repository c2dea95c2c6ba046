/*
 * Lets the app speak a sentence through the real desktop speech and measures on a null sound card
 * whether anything was heard. The two tests share one scenario and differ only in the environment
 * variables set before launch, which close one way to speech so that the other has to work.
 */
#include "communication/speech/SpeakerController.h"
#include "platform/desktop/sound/DesktopSpeech.h"
#include "settings/Settings.h"
#include "support/journeys/Journey.h"
#include "support/platform/NullSoundCard.h"

namespace ovra::test {
namespace {

class RealSpeechTest : public Journey {
protected:
    Devices MakeDevices() override {
        Devices devices = Journey::MakeDevices();
        devices.speech = std::make_unique<DesktopSpeech>();
        return devices;
    }

    void ExpectASentenceToBeHeard() {
        LaunchAtHome();
        for (const char* name : {"Książka komunikacyjna", "ja", "czynności", "chcieć", "Czytaj"}) {
            Screen().Tap(name);
        }
        // Checked right after the tap on "Czytaj", so the wait below cannot pass merely because
        // reading never began.
        ASSERT_TRUE(SpeakerController::IsReading());

        EXPECT_TRUE(StepUntil([&] { return !SpeakerController::IsReading() && card.LoudTime() > 0.1; }, Seconds{90}))
            << card.LoudTime();
        EXPECT_EQ(Settings::CheckVariant("voices"), "Polish (pl-PL)");
        EXPECT_LT(Settings::Get<VariantsObj>("voices")->variants.size(), 200);
    }

    NullSoundCard card;
};

TEST_F(RealSpeechTest, SpeechDispatcherSpeaksInTheInterfaceLanguage) {
    // Without a PATH the fallback program is not found, so what is heard came the native way.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/dev/null");
    ExpectASentenceToBeHeard();
    qputenv("PATH", path);
}

TEST_F(RealSpeechTest, EspeakSpeaksWhenSpeechDispatcherCannotBeReached) {
    // Nothing can lie below /dev/null, so the connection fails, and the start command ends at once
    // with an error.
    qputenv("SPEECHD_ADDRESS", "unix_socket:/dev/null/nowhere");
    qputenv("SPEECHD_CMD", "/bin/false");
    ExpectASentenceToBeHeard();
    qunsetenv("SPEECHD_CMD");
}

}  // namespace
}  // namespace ovra::test

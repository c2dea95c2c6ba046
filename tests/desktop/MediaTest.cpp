#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/Log.h"
#include "platform/desktop/LoadedMedia.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

bool IsMapped(const char* library) {
    return ReadFile("/proc/self/maps").contains(library);
}

// Qt Multimedia comes with the module, at the first sound or recording, and not before: players made with a screen
// and questions to devices that never started load nothing.
TEST(MediaTest, TheModuleIsLoadedAtTheFirstSoundOrRecording) {
    LoadedAudioOutput output;
    LoadedMicrophone microphone;
    const std::unique_ptr<AudioPlayer> player = output.NewPlayer();
    player->SetPaused(true);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    microphone.Stop();
    EXPECT_FALSE(microphone.IsRecording());
    EXPECT_TRUE(microphone.Recorded(std::nullopt).samples.isEmpty());
    ASSERT_FALSE(IsMapped("libQt6Multimedia")) << "linked with the program";
    ASSERT_FALSE(IsMapped("libpulse"));

    // The machine may or may not have a microphone; either way the module is there now.
    if (microphone.Start(1, 16000, false)) {
        microphone.Stop();
    }
    EXPECT_TRUE(IsMapped("libovra-media.so"));
    EXPECT_TRUE(IsMapped("libQt6Multimedia"));
}

// Without the module, each device fails as it does on a machine that lacks it, and the log says why.
TEST(MediaTest, AMissingModuleIsEachDevicesOwnFailure) {
    const QTemporaryDir folder;
    const QString missing = folder.filePath("libovra-media.so");
    QStringList warnings;
    QObject::connect(Log::Hook(), &Log::logged, Log::Hook(), [&](const LogEntry& entry) {
        if (entry.type == LogType::Warning) {
            warnings.append(entry.message);
        }
    });

    LoadedAudioOutput output(missing);
    const std::unique_ptr<AudioPlayer> player = output.NewPlayer();
    EXPECT_FALSE(player->Play({.samples = {0.5F, -0.5F}}));
    EXPECT_FALSE(player->IsPlaying());

    LoadedMicrophone microphone(missing);
    EXPECT_FALSE(microphone.Start(10, 44100, false));
    EXPECT_FALSE(microphone.IsRecording());
    EXPECT_TRUE(microphone.Recorded(std::nullopt).samples.isEmpty());

    LoadedCamera camera(missing);
    EXPECT_EQ(camera.Start([](const QImage& /*frame*/) {}, [](const QString& /*error*/) {}), nullptr);

    LoadedVideoOutput video(missing);
    QStringList failures;
    const std::unique_ptr<VideoPlayer> clip =
        video.NewPlayer({.picture = [](const QImage& /*picture*/) {},
                         .stateChanged = [] {},
                         .positionChanged = [] {},
                         .failed = [&](const QString& error) { failures.append(error); }});
    clip->Open(folder.filePath("a.webm"));
    EXPECT_THAT(failures, testing::ElementsAre("There is no media player on this system"));
    clip->Play();
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_EQ(clip->Duration(), 0);

    EXPECT_THAT(warnings.join('\n').toStdString(), testing::HasSubstr(missing.toStdString()));
    for (const char* feature : {"sound", "microphone", "camera", "video player"}) {
        EXPECT_THAT(warnings.join('\n').toStdString(), testing::HasSubstr(std::string("No ") + feature)) << feature;
    }
    EXPECT_FALSE(IsMapped("libQt6Multimedia"));
}

}  // namespace
}  // namespace ovra::test

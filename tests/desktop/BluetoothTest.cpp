#include <gmock/gmock.h>

#include "platform/desktop/input/LoadedBleCentral.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

bool IsMapped(const char* library) {
    return ReadFile("/proc/self/maps").contains(library);
}

// Qt Bluetooth comes with the module, at the first question to the adapter, and not before: ending what never began
// loads nothing.
TEST(BluetoothTest, TheModuleIsLoadedAtTheFirstQuestionToTheAdapter) {
    LoadedBleCentral central;
    int done = 0;
    central.StopScan();
    central.Disconnect([&] { ++done; });
    central.Deinitialize([&] { ++done; });
    EXPECT_EQ(done, 2);
    ASSERT_FALSE(IsMapped("libQt6Bluetooth")) << "linked with the program";

    // The machine may or may not have an adapter; without the module, there would only be the module's own refusal.
    QString answer;
    try {
        central.Initialize([&] { answer = "on"; }, [&](const QString& error) { answer = error; });
    } catch (const std::runtime_error& error) {
        answer = error.what();
    }
    EXPECT_THAT(answer.toStdString(), testing::Not(testing::HasSubstr("module"))) << answer.toStdString();
    EXPECT_TRUE(IsMapped("libovra-bluetooth.so"));
    EXPECT_TRUE(IsMapped("libQt6Bluetooth"));
    central.Deinitialize([&] { ++done; });
    EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace ovra::test

#include "support/journeys/Journey.h"

#include <QTest>

#include "support/ui/TestStage.h"

namespace ovra::test {

void Journey::TearDown() {
    Quit();
    ExpectNoQmlWarnings(log);
}

void Journey::Launch() {
    Quit();
    app.emplace(options, MakeDevices());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->Window()));
    Screen().Settle();
}

void Journey::Quit() {
    app.reset();
    HandleEvents();
}

Devices Journey::MakeDevices() {
    Devices devices;
    return devices;
}

}  // namespace ovra::test

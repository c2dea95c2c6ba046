/*
 * Opens a real window and puts the components that draw on it into a bench's scene; it also checks
 * the log for complaints about QML.
 */
#include "support/ui/TestStage.h"

#include <QTest>

#include <gmock/gmock.h>

#include "ui/controls/AccessState.h"
#include "ui/controls/StageCurtain.h"

namespace ovra::test {

TestStage::TestStage() {
    window.resize(1280, 800);
    window.show();
    // Waits for activation, because key events need an active window to reach the focused item.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void TestStage::AddTo(Scene& scene) {
    scene.Add<AccessState>();
    scene.Add<Stage>(window);
    scene.Add<StageCurtain>();
}

void ExpectNoQmlWarnings(LogWatcher& log) {
    static const QRegularExpression aboutQml("qml|QQuick", QRegularExpression::CaseInsensitiveOption);
    EXPECT_THAT(log.Take(LogType::Warning).filter(aboutQml), testing::IsEmpty());
}

}  // namespace ovra::test

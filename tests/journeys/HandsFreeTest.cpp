#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

class HandsFreeTest : public Journey, public testing::WithParamInterface<const char*> {
protected:
    void Select(const QStringList& names) {
        for (const QString& name : names) {
            (QString(GetParam()) == "switchCtrl" ? SelectBySwitch : SelectByDwell)(Screen(), name);
        }
    }
};

TEST_P(HandsFreeTest, ASentenceIsBuiltAndSpokenAWordIsTypedAndTheWayHomeIsOpen) {
    LaunchAtHome();
    Choose("virtualMouse", GetParam());

    Select({"Książka komunikacyjna", "ja", "czynności", "chcieć", "Czytaj"});
    Screen().Screenshot(GetParam());
    EXPECT_EQ(speech->last.text.trimmed(), "ja chcę");

    Select({"Menu główne", "Klawiatura", "o", "l", "a", "Spacja", "o", "ola", "Czytaj"});
    EXPECT_EQ(speech->last.text, "ola ola");

    Select({"Wstecz"});
    EXPECT_TRUE(View_Menu::Instance()->IsActive() && Screen().Find("Klawiatura"));
}

INSTANTIATE_TEST_SUITE_P(By, HandsFreeTest, testing::Values("switchCtrl", "pointerCtrl"),
                         [](const auto& method) { return method.param; });

}  // namespace
}  // namespace ovra::test

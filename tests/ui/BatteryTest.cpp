/*
 * Feeds made-up charges to the battery display on the home menu and checks its text, bars and low
 * mark, and how often it warns. The charge reaches the manager in two ways: by itself as time
 * passes, or at once when the application becomes active.
 */
#include <QGuiApplication>

#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"
#include "ui/system/BatteryManager.h"

namespace ovra::test {
namespace {

class BatteryTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        battery = &built.Add<BatteryManager>(system);
    }

    void SetUp() override {
        ShellBench::SetUp();
        Home().Enable();
        screen.Settle();
    }

    // No signal is sent, so the time stepped here has to be long enough for the manager to look at
    // the charge again.
    void Charge(std::optional<double> percent) {
        system.charge = percent;
        StepFor(Seconds{1.1});
    }

    void PlugIn(double percent) {
        system.charge = percent;
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    }

    [[nodiscard]] qsizetype Notices() const { return screen.Texts().filter("rozładowana").size(); }

    FakeSystem system;
    BatteryManager* battery = nullptr;
};

TEST_F(BatteryTest, IsHiddenWithoutABatteryAndFollowsOneThatIsThere) {
    EXPECT_FALSE(screen.Shows("%"));
    PlugIn(80);
    EXPECT_TRUE(screen.Shows("80 %"));

    struct Case {
        double charge;
        int bars;
        bool low;
        QString text;
    };
    // Low is judged on the exact charge: 10 and 10.5 both read "10 %", but only 10 is low. Halves
    // go to the even neighbour, so 12.5 reads 12 and 37.5 reads 38. The bars follow the same rule
    // in quarters: 12.5 is half a bar and gives 0, 37.5 is one and a half and gives 2.
    for (const Case& expected :
         {Case{0, 0, true, "0 %"}, Case{10.5, 0, false, "10 %"}, Case{12.5, 0, false, "12 %"},
          Case{37.5, 2, false, "38 %"}, Case{10, 0, true, "10 %"}, Case{100, 4, false, "100 %"}}) {
        Charge(expected.charge);
        EXPECT_EQ(battery->Bars(), expected.bars) << expected.charge;
        EXPECT_EQ(battery->IsLow(), expected.low) << expected.charge;
        EXPECT_TRUE(screen.Texts().contains(expected.text)) << expected.charge;
    }
    screen.Resize({800, 480});
    screen.Screenshot("battery-full");
}

TEST_F(BatteryTest, WarnsOnceForEachFall) {
    PlugIn(9);
    // A charge that is unknown for a while does not count as a recovery: 9, none and 8 are one
    // fall with one notice. Only the rise to 11 makes the next 9 a new fall.
    Charge(std::nullopt);
    Charge(8);
    EXPECT_EQ(Notices(), 1);
    EXPECT_TRUE(screen.Shows("8 %"));
    screen.Resize({600, 900});
    screen.Screenshot("battery-low");
    Charge(11);
    Charge(9);
    EXPECT_EQ(Notices(), 2);
    StepFor(Seconds{11});
    EXPECT_EQ(Notices(), 0);
}

}  // namespace
}  // namespace ovra::test

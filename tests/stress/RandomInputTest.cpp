#include "support/journeys/Journey.h"
#include "support/stress/Stress.h"
#include "ui/controls/Stage.h"

namespace ovra::test {
namespace {

using RandomInputTest = Journey;

// The journey fails by itself on a QML warning or a logged error, which is what opens the error dialog.
TEST_F(RandomInputTest, TapsDragsAndBackKeysBreakNothing) {
    Chance chance;
    LaunchAtHome();
    const auto anyPlace = [&] {
        QQuickItem* root = Stage::Instance()->Root();
        QList<Selectable*> controls = ControlsOf(root);
        controls.removeIf([&](const Selectable* control) {
            // Or half of all steps would lead home.
            return control->IsGlobal() || !root->contains(control->Rectangle().center()) ||
                   ControlAt(root, control->Rectangle().center()) != control;
        });
        return controls.isEmpty() || chance.Below(20) == 0 ? QPointF(1 + chance.Below(1270), 1 + chance.Below(790))
                                                           : chance.AnyOf(controls)->Rectangle().center();
    };

    for (int round = Rounds(300, 20'000); round > 0 && !HasFailure(); --round) {
        const int kind = chance.Below(100);
        if (!Stage::Instance()) {
            LaunchAtHome();  // It was told to quit.
        } else if (kind < 3) {
            Screen().Press(Qt::Key_Escape);
        } else if (kind < 8) {
            Screen().Type("ko");
        } else if (kind < 20) {
            Screen().Drag(anyPlace(), anyPlace());
        } else {
            Screen().TapAt(anyPlace());
        }
    }
}

}  // namespace
}  // namespace ovra::test

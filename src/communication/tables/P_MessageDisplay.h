#pragma once

#include "platform/Published.h"
#include "ui/shell/SubView.h"

namespace ovra {

/// Shows the sentence large, for the person it is meant for. It lies over the board, which stays the current screen.
class P_MessageDisplay : public ovra::SubView, public Published<P_MessageDisplay> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")

public:
    P_MessageDisplay();

    void Enable() override;
    void Disable() override;
};

}  // namespace ovra

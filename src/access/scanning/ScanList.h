#pragma once

#include "ui/controls/ControlTree.h"

namespace ovra {

/// What a switch steps through at one moment.
struct ScanList {
    /// The topmost screen, panel or dialog.
    Surface* surface = nullptr;
    /// The global controls, then the surface's own, then those that lie in front of it, such as a banner.
    QList<Selectable*> controls;
    /// Those of them that lie out of sight under the surface. A switch must still find its way home from there.
    QSet<Selectable*> hidden;

    [[nodiscard]] static ScanList Of(QQuickItem* root);
};

}  // namespace ovra

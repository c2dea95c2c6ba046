#include "access/scanning/ScanList.h"

namespace ovra {

ScanList ScanList::Of(QQuickItem* root) {
    ScanList list{.surface = TopmostSurface(root)};
    if (!list.surface) {
        return list;
    }
    const QList<QQuickItem*> painted = VisibleItems(root);
    const QSet<QQuickItem*> inFront(std::ranges::find(painted, list.surface), painted.end());

    QList<Selectable*> own;
    QList<Selectable*> others;
    for (Selectable* control : ControlsOf(root)) {
        if (control->IsGlobal()) {
            list.controls.append(control);
        } else if (inFront.contains(control)) {
            (list.surface->isAncestorOf(control) ? own : others).append(control);
        }
    }
    list.controls += own + others;
    return list;
}

}  // namespace ovra

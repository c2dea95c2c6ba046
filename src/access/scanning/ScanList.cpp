#include "access/scanning/ScanList.h"

#include "ui/controls/Stage.h"

namespace ovra {

ScanList ScanList::Of(QQuickItem* root) {
    ScanList list{.surface = TopmostSurface(root)};
    if (!list.surface) {
        return list;
    }
    const QList<QQuickItem*> painted = VisibleItems(root);
    const QSet<QQuickItem*> inFront(std::ranges::find(painted, list.surface), painted.end());
    // Nobody leaves work that is under way; where waiting clicks, it would end in going home unasked.
    const bool busy = list.surface->parentItem() == Stage::Instance()->LayerItem(Layer::Busy);

    QList<Selectable*> own;
    QList<Selectable*> others;
    for (Selectable* control : ControlsOf(root)) {
        if (control->IsGlobal() && !busy) {
            list.controls.append(control);
        } else if (inFront.contains(control)) {
            (list.surface->isAncestorOf(control) ? own : others).append(control);
        }
    }
    list.controls += own + others;
    return list;
}

}  // namespace ovra

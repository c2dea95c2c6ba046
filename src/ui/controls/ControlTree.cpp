/*
 * Answers what is visible, what a tap would hit and what must scroll, all from one walk order.
 * PaintedChildren sets that order: VisibleItems follows it forwards, while Receiver follows it
 * backwards to meet the frontmost item first. FindReachable combines the control list, the hit
 * test and scrolling.
 */
#include "ui/controls/ControlTree.h"

namespace ovra {
namespace {

QList<QQuickItem*> PaintedChildren(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
    if (item->parentItem() && item->parentItem()->inherits("QQuickItemView")) {
        // A list or grid makes and reuses its cells in any order.
        std::ranges::stable_sort(children, {}, [](const QQuickItem* cell) { return std::pair(cell->y(), cell->x()); });
    }
    // The later sort decides first, and being stable it keeps the cells' order among equal z.
    // Cells at x 100 and x 0 in one row come out as 0, 100, unless z differs.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

void Collect(QQuickItem* item, QList<QQuickItem*>& items) {
    items.append(item);
    for (QQuickItem* child : PaintedChildren(item)) {
        Collect(child, items);
    }
}

/// The control or surface that takes a tap at the point.
QQuickItem* Receiver(QQuickItem* item, QPointF point) {
    const bool inside = item->contains(item->mapFromScene(point));
    // A disabled item shuts out its whole subtree. Without clipping, children may reach beyond
    // their parent, so they are tried even when the point is outside it.
    if (!item->isEnabled() || (item->clip() && !inside)) {
        return nullptr;
    }
    const QList<QQuickItem*> children = PaintedChildren(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* receiver = Receiver(*child, point)) {
            return receiver;
        }
    }
    // A surface counts as a receiver so that it covers the controls behind it; ControlAt then
    // turns it into null.
    return inside && (qobject_cast<Selectable*>(item) || qobject_cast<Surface*>(item)) ? item : nullptr;
}

/// How far to scroll so that `start` to `end` lies within 0 to `extent`; the start wins when both cannot.
qreal Overhang(qreal start, qreal end, qreal extent) {
    // With extent 100, 120 to 150 gives 50, -20 to 30 gives -20, and 10 to 50 gives 0. The
    // oversized 80 to 200 gives 80, which puts its start at 0. Testing for a negative start first
    // also keeps the bounds of clamp in order.
    return start < 0 ? start : std::clamp(end - extent, 0.0, start);
}

void ScrollBy(QQuickItem* flickable, const char* position, qreal distance) {
    // Offsets below one pixel are ignored, so rounding does not move the view.
    if (qAbs(distance) >= 1) {
        flickable->setProperty(position, flickable->property(position).toReal() + distance);
    }
}

}  // namespace

QList<QQuickItem*> VisibleItems(QQuickItem* root) {
    QList<QQuickItem*> items;
    Collect(root, items);
    return items;
}

Surface* TopmostSurface(QQuickItem* root) {
    Surface* topmost = nullptr;
    for (QQuickItem* item : VisibleItems(root)) {
        if (auto* surface = qobject_cast<Surface*>(item)) {
            topmost = surface;
        }
    }
    return topmost;
}

QList<Selectable*> ControlsOf(QQuickItem* item) {
    QList<Selectable*> controls;
    for (QQuickItem* candidate : VisibleItems(item)) {
        auto* control = qobject_cast<Selectable*>(candidate);
        // An empty control has no area to tap or highlight.
        if (control && control->isEnabled() && !control->size().isEmpty()) {
            controls.append(control);
        }
    }
    std::ranges::stable_sort(controls, {}, &Selectable::ScanOrder);
    return controls;
}

Selectable* ControlAt(QQuickItem* root, QPointF point) {
    return qobject_cast<Selectable*>(Receiver(root, point));
}

void BringIntoView(QQuickItem* item) {
    // Goes from the innermost view outwards, so each outer view measures the item where the inner
    // scroll left it.
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable")) {
            const QRectF place = item->mapRectToItem(view, item->boundingRect());
            ScrollBy(view, "contentX", Overhang(place.left(), place.right(), view->width()));
            ScrollBy(view, "contentY", Overhang(place.top(), place.bottom(), view->height()));
        }
    }
}

Selectable* FindReachable(QQuickItem* root, const QString& name) {
    QList<Selectable*> controls = ControlsOf(root);
    controls.removeIf([&](const Selectable* control) { return control->Name() != name; });
    // Among controls of equal scan order, the one painted last now comes first.
    std::ranges::reverse(controls);
    const auto reachable = [&](Selectable* control) {
        const QPointF centre = control->Rectangle().center();
        return root->contains(centre) && ControlAt(root, centre) == control;
    };
    // The first pass tries all candidates as they stand, so nothing scrolls when one is already
    // reachable.
    for (const bool scroll : {false, true}) {
        for (Selectable* control : std::as_const(controls)) {
            if (scroll) {
                BringIntoView(control);
            }
            if (reachable(control)) {
                return control;
            }
        }
    }
    return nullptr;
}

}  // namespace ovra

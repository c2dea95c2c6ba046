#include "access/scanning/ScanList.h"

#include "ui/controls/Stage.h"

namespace ovra {
namespace {

/// A scan that scrolled through hundreds of entries would take an hour to come back to "home". So of a long list it
/// takes only what is in sight, and the list's scroll buttons lead to the rest.
bool IsOutOfSightInALongList(const QQuickItem& control) {
    constexpr qreal kMostScreenfuls = 3;
    for (const QQuickItem* view = control.parentItem(); view; view = view->parentItem()) {
        if (view->inherits("QQuickItemView")) {
            const bool isLong = view->property("contentHeight").toReal() > view->height() * kMostScreenfuls ||
                                view->property("contentWidth").toReal() > view->width() * kMostScreenfuls;
            return isLong && !view->contains(control.mapToItem(view, control.boundingRect().center()));
        }
    }
    return false;
}

bool IsOpaque(const QQuickItem& item) {
    for (const QQuickItem* level = &item; level; level = level->parentItem()) {
        if (level->opacity() < 1) {
            return false;
        }
    }
    return item.inherits("QQuickRectangle") && item.property("color").value<QColor>().alpha() == 255;
}

/// Out of sight behind something painted over it, as the navigation bar is behind a screen that takes the whole window.
bool IsHidden(const QQuickItem& control, const QList<QQuickItem*>& painted) {
    const QRectF area = control.mapRectToScene(control.boundingRect());
    return std::any_of(std::ranges::find(painted, &control), painted.end(), [&](const QQuickItem* item) {
        return !control.isAncestorOf(item) && IsOpaque(*item) &&
               item->mapRectToScene(item->boundingRect()).contains(area);
    });
}

}  // namespace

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
        if (!control->IsScanned()) {
            continue;
        }
        if (control->IsGlobal() && !busy) {
            list.controls.append(control);
            if (IsHidden(*control, painted)) {
                list.hidden.insert(control);
            }
        } else if (inFront.contains(control) && !IsOutOfSightInALongList(*control)) {
            (list.surface->isAncestorOf(control) ? own : others).append(control);
        }
    }
    list.controls += own + others;
    return list;
}

}  // namespace ovra

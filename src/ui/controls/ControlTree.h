#pragma once

#include <QList>

#include "ui/controls/Selectable.h"
#include "ui/controls/Surface.h"

// Finding controls in the item tree. This is all that an access method knows of the screens.
namespace ovra {

/// `root` and the visible items below it, in the order they are painted.
[[nodiscard]] QList<QQuickItem*> VisibleItems(QQuickItem* root);

/// The visible surface that is painted last; null when there is none.
[[nodiscard]] Surface* TopmostSurface(QQuickItem* root);

/// The visible, enabled controls below `item`, in scan order. Some may be scrolled out of sight.
[[nodiscard]] QList<Selectable*> ControlsOf(QQuickItem* item);

/// The control that a tap at that point of the window would reach; null when there is none.
[[nodiscard]] Selectable* ControlAt(QQuickItem* root, QPointF point);

/// The frontmost control of that name that a tap at its centre would reach, scrolled into view where only that lets a
/// tap reach it; null when there is none.
[[nodiscard]] Selectable* FindReachable(QQuickItem* root, const QString& name);

/// Scrolls every scroll view around `item` until it is in sight.
void BringIntoView(QQuickItem* item);

}  // namespace ovra

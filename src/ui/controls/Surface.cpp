/*
 * Takes the left presses, wheel turns and hovers that reach it, so they go no further to items
 * beneath, and turns a release that TapGuard admits into `backgroundTapped`.
 */
#include "ui/controls/Surface.h"

#include "ui/controls/TapGuard.h"

namespace ovra {

Surface::Surface(QQuickItem* parent) : QQuickItem(parent), shownAt_(TapGuard::Now()) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

// Accepting the press is what makes the release come here as well.
void Surface::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    // The second tap of the one that opened it would close a pop-up at once.
    if (TapGuard::Admit(*this, event->scenePosition())) {
        emit backgroundTapped(event->scenePosition());
    }
}

void Surface::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void Surface::hoverEnterEvent(QHoverEvent* event) {
    event->accept();
}

void Surface::hoverMoveEvent(QHoverEvent* event) {
    event->accept();
}

void Surface::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemVisibleHasChanged && data.boolValue) {
        // Showing it again counts as a new opening, so a reused panel is guarded too.
        shownAt_ = TapGuard::Now();
    }
    QQuickItem::itemChange(change, data);
}

}  // namespace ovra

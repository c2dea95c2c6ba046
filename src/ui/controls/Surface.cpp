#include "ui/controls/Surface.h"

namespace ovra {

Surface::Surface(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void Surface::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Surface::mouseReleaseEvent(QMouseEvent* /*event*/) {
    emit backgroundTapped();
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

}  // namespace ovra

/*
 * Parses the drawing anew at each paint and stretches it to the bounds.
 */
#include "ui/controls/SvgItem.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ovra {

void SvgItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(file_).render(painter, boundingRect());
}

}  // namespace ovra

/*
 * Shows counted progress in an overlay that Enable creates once and Disable drops, resetting the
 * circle.
 */
#include "ui/dialogs/PercentageLoader.h"

namespace ovra {

void PercentageLoader::Enable() {
    if (!overlay_) {
        overlay_ = Stage::Show(Layer::Busy, "Ovra/Ui/dialogs/ProgressOverlay.qml",
                               {{"progress", QVariant::fromValue<QObject*>(this)}});
    }
}

void PercentageLoader::Disable() {
    overlay_.Reset();
    fill_ = 0;
    emit changed();
}

void PercentageLoader::Actualize(const QString& message, int current, int all) {
    message_ = message;
    // Widened before multiplying: 30,000,000 * 100 would overflow an int. The division rounds
    // down, so 2 of 3 gives 66%.
    percentage_ = QString::number(all == 0 ? 0 : qint64{current} * 100 / all) + u'%';
    // Without a positive count the circle keeps its last fill.
    if (current > 0 && all > 0) {
        fill_ = static_cast<double>(current) / all;
    }
    emit changed();
}

}  // namespace ovra

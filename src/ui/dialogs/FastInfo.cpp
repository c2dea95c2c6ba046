/*
 * Opens a banner in the column that Dialogs holds and, for a time above zero, schedules its
 * closing.
 */
#include "ui/dialogs/FastInfo.h"

#include "framework/scene/CommonManager.h"
#include "ui/dialogs/Dialogs.h"

namespace ovra {

FastInfo* FastInfo::Create(const QString& message, const QColor& color, Seconds time, VoidMethod onClick) {
    FastInfo* banner = new Shielded<FastInfo>(message);
    // The colour and the lasting flag are set before Open, as QML reads them as CONSTANT and would
    // not follow a later change.
    banner->color_ = color;
    banner->lasting_ = time <= Seconds::zero();
    banner->onClick_ = std::move(onClick);
    banner->Open("Ovra/Ui/dialogs/Banner.qml", Dialogs::Current().Banners());
    if (!banner->lasting_) {
        CommonManager::Schedule(
            banner, [banner] { banner->Disable(); }, time);
    }
    return banner;
}

}  // namespace ovra

#pragma once

#include <QLocale>

#include "web/community/CloudRecords.h"

// What the cloud panel shows of the account's space.
namespace ovra {

/// The used part from 0 to 1, for a bar. An account without space is full as soon as anything is used.
[[nodiscard]] double UsedShare(const CloudStatus& status);
/// "Wykorzystano 12% (1.20MB) z 10.00MB. ...", translated, with numbers as `locale` writes them.
[[nodiscard]] QString StatusText(const CloudStatus& status, const QLocale& locale);

/// Whether an item of `size` bytes still fits. Before any status is known nothing fits.
[[nodiscard]] inline bool HasRoomFor(double maxSpace, double usedSpace, double size) {
    return !(maxSpace < usedSpace + size);
}

/// The device's own number format (its LC_NUMERIC), whatever the interface language.
[[nodiscard]] QLocale DeviceNumbers();

}  // namespace ovra

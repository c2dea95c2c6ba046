/*
 * Averages the charge of the batteries that the kernel lists as folders with one small file per
 * attribute. The files are read afresh at each call, and without a usable battery there is no
 * value rather than 0.
 */
#include "platform/desktop/system/SysfsBattery.h"

#include <algorithm>

#include <QDir>

namespace ovra {
namespace {

QByteArray Attribute(const QDir& supply, const QString& name) {
    // A file that cannot be opened reads as empty, so a battery without "scope" or "present" still
    // counts.
    QFile file(supply.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

/// A wireless mouse or switch reports its own battery here too.
bool PowersTheComputer(const QDir& supply) {
    return Attribute(supply, "type") == "Battery" && Attribute(supply, "scope") != "Device" &&
           Attribute(supply, "present") != "0";
}

}  // namespace

std::optional<double> SysfsBattery::ChargePercent() const {
    double sum = 0;
    int count = 0;
    for (const QFileInfo& entry : QDir(folder_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir supply(entry.filePath());
        if (!PowersTheComputer(supply)) {
            continue;
        }
        bool known = false;
        const int capacity = Attribute(supply, "capacity").toInt(&known);
        // A battery without a numeric capacity stays out of both sum and count: 80 and unknown
        // give 80, not 40.
        if (known) {
            sum += std::clamp(capacity, 0, 100);
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

}  // namespace ovra

/*
 * Writes numbers in the system's format but without group separators, so a count of 12345 stays in
 * one piece.
 */
#include "web/community/catalogue/CatalogueNumbers.h"

#include <QLocale>

namespace ovra {
namespace {

QLocale DeviceNumbers() {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

QString GradeText(double grade) {
    return DeviceNumbers().toString(grade, 'f', 2);
}

QString CountText(double count) {
    return DeviceNumbers().toString(count, 'f', 0);
}

QString SizeText(double bytes) {
    constexpr double kKilo = 1024;
    const QLocale locale = DeviceNumbers();
    if (bytes < kKilo) {
        return locale.toString(bytes, 'f', 0) + "B";
    }
    const double kilobytes = bytes / kKilo;
    // With a decimal point, 1536 bytes give "1.50KB"; 1048576 bytes make exactly 1024 kilobytes,
    // which already reads "1.00MB". Larger sizes stay in megabytes.
    return kilobytes < kKilo ? locale.toString(kilobytes, 'f', 2) + "KB"
                             : locale.toString(kilobytes / kKilo, 'f', 2) + "MB";
}

}  // namespace ovra

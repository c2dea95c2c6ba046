#include "web/community/catalogue/CatalogueNumbers.h"

#include <QLocale>

#include "settings/language/Lang.h"

namespace ovra {
namespace {

QLocale InterfaceLocale() {
    QLocale locale(Lang::GetFromOldDictionary("langCode"));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

QString GradeText(double grade) {
    return InterfaceLocale().toString(grade, 'f', 2);
}

QString CountText(double count) {
    return InterfaceLocale().toString(count, 'f', 0);
}

QString SizeText(double bytes) {
    constexpr double kKilo = 1024;
    const QLocale locale = InterfaceLocale();
    if (bytes < kKilo) {
        return locale.toString(bytes, 'f', 0) + "B";
    }
    const double kilobytes = bytes / kKilo;
    return kilobytes < kKilo ? locale.toString(kilobytes, 'f', 2) + "KB"
                             : locale.toString(kilobytes / kKilo, 'f', 2) + "MB";
}

}  // namespace ovra

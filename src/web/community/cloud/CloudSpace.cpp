/*
 * Works out how full the account is, as a fraction for a bar and as a translated sentence. Both
 * guard against an account without space, which would otherwise mean a division by zero.
 */
#include "web/community/cloud/CloudSpace.h"

#include "framework/text/TextFormat.h"
#include "platform/SourceText.h"
#include "settings/TextTranslationModule.h"

namespace ovra {
namespace {

constexpr double kPercent = 100;

}  // namespace

double UsedShare(const CloudStatus& status) {
    if (status.maxSpace <= 0) {
        return status.space > 0 ? 1 : 0;
    }
    // Using 12 of 10 gives 1 here, while the sentence from StatusText says 120%.
    return std::clamp(status.space / status.maxSpace, 0.0, 1.0);
}

QString StatusText(const CloudStatus& status, const QLocale& locale) {
    // An account that holds more than its space says so, rather than stopping at 100%.
    const double percent =
        status.maxSpace > 0 ? status.space / status.maxSpace * kPercent : (status.space > 0 ? kPercent : 0);
    // The resources' part is what remains after messages: 12 used with 2 for messages leaves 10.
    // It is held at zero should messages exceed the total.
    return Fill(TextTranslationModule::GetWord("Wykorzystano {0}% ({1}) z {2}. {3} - zasoby, {4} - wiadomości."_pl),
                {locale.toString(percent, 'f', 0), GetMemoryFormat(status.space, locale),
                 GetMemoryFormat(status.maxSpace, locale),
                 GetMemoryFormat(std::max(0.0, status.space - status.messagesSpace), locale),
                 GetMemoryFormat(status.messagesSpace, locale)});
}

QLocale DeviceNumbers() {
    return QLocale::system();
}

}  // namespace ovra

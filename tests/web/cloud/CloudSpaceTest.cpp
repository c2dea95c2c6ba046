/*
 * Checks the cloud space arithmetic: the status sentence, the used share and whether one more item
 * fits. The sentence is Polish under both locales; the locale only changes the decimal separator,
 * as in 1,50MB and 1.50MB.
 */
#include "support/settings/SettingsBench.h"
#include "web/community/cloud/CloudSpace.h"

namespace ovra::test {
namespace {

class CloudSpace : public SettingsBench {};

// With 1500 of 1000 bytes used the text says 150% while the share stops at 1. A maximum of 0 gives
// 0 when nothing is used and 1 otherwise.
TEST_F(CloudSpace, TheStatusIsWrittenInTheInterfaceLanguageAndAnEmptySpaceIsNoDivision) {
    const struct {
        CloudStatus status;
        QLocale locale;
        double share;
        QString text;
    } cases[] = {
        {{10 * 1024 * 1024, 1536 * 1024, 512 * 1024},
         QLocale("pl"),
         0.15,
         "Wykorzystano 15% (1,50MB) z 10,00MB. 1,00MB - zasoby, 512,00KB - wiadomości."},
        {{10 * 1024 * 1024, 1536 * 1024, 512 * 1024},
         QLocale("en"),
         0.15,
         "Wykorzystano 15% (1.50MB) z 10.00MB. 1.00MB - zasoby, 512.00KB - wiadomości."},
        {{0, 0, 0}, QLocale("pl"), 0, "Wykorzystano 0% (0B) z 0B. 0B - zasoby, 0B - wiadomości."},
        {{0, 300, 0}, QLocale("pl"), 1, "Wykorzystano 100% (300B) z 0B. 300B - zasoby, 0B - wiadomości."},
        {{1000, 1500, 0}, QLocale("pl"), 1, "Wykorzystano 150% (1,46KB) z 1000B. 1,46KB - zasoby, 0B - wiadomości."},
    };
    for (const auto& [status, locale, share, text] : cases) {
        EXPECT_EQ(StatusText(status, locale), text);
        EXPECT_DOUBLE_EQ(UsedShare(status), share) << text.toStdString();
    }
}

TEST_F(CloudSpace, NothingFitsBeforeTheSpaceIsKnownAndAnItemMayFillItExactly) {
    // The maximum comes first, then the used space, then the item: 60 + 40 just fits into 100.
    EXPECT_FALSE(HasRoomFor(0, 0, 1));
    EXPECT_TRUE(HasRoomFor(0, 0, 0));
    EXPECT_TRUE(HasRoomFor(100, 60, 40));
    EXPECT_FALSE(HasRoomFor(100, 60, 41));
}

}  // namespace
}  // namespace ovra::test

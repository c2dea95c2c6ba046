/*
 * Checks that choosing symbols leaves no record in the statistics file, and that the statistics
 * screen shows four headings with nothing beneath them. The test writes an old file before the
 * first launch, expects it to read as empty afterwards, taps symbols on the board and in a table,
 * and reads the file again. It then opens the screen in Polish and in English.
 */
#include <QDir>
#include <QFileInfo>

#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"
#include "web/usage/View_Statistics.h"

namespace ovra::test {
namespace {

/// The carer's screen of how often each symbol was chosen, after the user has used the board and a table.
class UsageJourney : public Journey {
protected:
    void OpenUsage() {
        Tap("Ustawienia");
        Tap("Opiekun");
        Tap("Statystyki użycia symboli");
        ASSERT_TRUE(View_Statistics::Instance()->IsActive());
        Screen().Settle();
    }
};

TEST_F(UsageJourney, AfterTapsOnTheBoardAndATableTheScreenShowsItsHeadingsOnly) {
    // A file of uses that an earlier version wrote goes at the first start.
    const QString file = options.profile.data + "/" + UserFiles::kStatistics;
    // Nothing has been launched yet, so the folder for the file has to be made here.
    QDir().mkpath(QFileInfo(file).absolutePath());
    WriteFile(file, R"([{"ID":1,"Array":[{"time":"2026-12-29T21:10:05.123Z","source":1}]}])");
    LaunchAtHome();
    EXPECT_EQ(ReadFile(file), "");
    Tap("Książka komunikacyjna");
    for (int tap = 0; tap < 3; ++tap) {
        Screen().Tap("ja");
    }
    Tap("Menu główne");
    Tap("Tablice komunikacyjne");
    Screen().Tap("Jestem głodny");
    Tap("Menu główne");
    // Time passes before the second reading, so that a write that comes late would be noticed too.
    StepFor(Seconds{5});
    EXPECT_EQ(ReadFile(file), "") << "no tap is written down";

    for (const QString language : {"Polish", "English"}) {
        SCOPED_TRACE(language.toStdString());
        // Each language starts from a new launch, as the pass before it ends on the statistics
        // screen.
        LaunchAtHome();
        Lang::SetLanguage(language);
        OpenUsage();
        // The words are looked up after the language is set, so this must stay inside the loop.
        // Comparing the whole text means that a single name or count under a heading would fail
        // the test.
        const QString expected =
            QStringList{"<b>" + TextTranslationModule::GetWord("Używane piktogramy.") + "</b> ",
                        "<b>" + TextTranslationModule::GetWord("Wybierane do układania wyrażeń:") + "</b> ",
                        "<b>" + TextTranslationModule::GetWord("Wybierane do tablic komunikacyjnych:") + "</b> ",
                        "<b>" + TextTranslationModule::GetWord("Wybierane do gier:") + "</b> "}
                .join("<br><br>");
        EXPECT_EQ(View_Statistics::Instance()->MainText(), expected);
        Screen().Screenshot("usage-headings-" + language);
    }
}

}  // namespace
}  // namespace ovra::test

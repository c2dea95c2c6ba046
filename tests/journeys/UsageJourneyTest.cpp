#include "communication/tables/View_Communicate.h"
#include "data/Data.h"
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

    [[nodiscard]] static QString Counted(const QString& name, int count) {
        return TextTranslationModule::GetCounted("{0} ({1} {1:raz|razy|razy}),", {name, QString::number(count)});
    }
};

TEST_F(UsageJourney, TapsOnTheBoardAndATableAreCountedAndStillShownAfterARestart) {
    // Once in each run of the app: the second time the word in the sentence would be found first.
    for (int run = 0; run < 2; ++run) {
        LaunchAtHome();
        Tap("Książka komunikacyjna");
        Screen().Tap("ja");
    }
    const SymbolUsage& uses = UserConfig::Instance()->statistics;
    ASSERT_EQ(uses.Size(), 1);
    const int me = uses.Keys().first();
    ASSERT_EQ(uses.Value(me).size(), 2);
    Tap("Menu główne");
    Tap("Tablice komunikacyjne");
    Screen().Tap("Jestem głodny");
    const QList<CommandPictogram>& entries = View_Communicate::Instance()->Shelf().GetCurrentView().commands;
    const auto hungry = std::ranges::find(entries, QString("Jestem głodny"), &CommandPictogram::command);
    ASSERT_NE(hungry, entries.end());
    const int tableSymbol = hungry->pictogramID;
    Tap("Menu główne");

    for (const QString language : {"Polish", "English"}) {
        SCOPED_TRACE(language.toStdString());
        // The uses are read back from their file.
        LaunchAtHome();
        Lang::SetLanguage(language);
        OpenUsage();
        EXPECT_TRUE(Screen().Shows(Counted(Data::GetPictogramName(me), 2)));
        EXPECT_TRUE(Screen().Shows(Counted(Data::GetPictogramName(tableSymbol), 1)));
        EXPECT_TRUE(Screen().Shows(TextTranslationModule::GetWord("Wybierane do gier:")));
        Screen().Screenshot("usage-counts-" + language);
    }
}

}  // namespace
}  // namespace ovra::test

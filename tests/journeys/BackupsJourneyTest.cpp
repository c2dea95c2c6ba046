/*
 * Drives the backups panel through the running app, once by touch and once by switch in English.
 * The fixture's helpers open the panel, count its rows and build button names, while the tests
 * change tables, a password and files on disk around them. Backups are made and deleted some time
 * after the tap, so each such step is followed by a wait on the row count before a row or a file
 * is looked at. The steps of a test build on each other: a path or a row number taken early is
 * used again further down.
 */
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/settings/View_Settings.h"
#include "web/backups/View_Backups.h"
#include "web/usage/View_Statistics.h"

namespace ovra::test {
namespace {

class BackupsJourney : public Journey {
protected:
    [[nodiscard]] static View_Backups& Panel() { return *View_Backups::Instance(); }

    // Reads the configuration anew at each call, so a list taken before a step can be compared
    // with one taken after it.
    [[nodiscard]] static QStringList TableNames() {
        QStringList names;
        for (const CommandView& table : UserConfig::GetCommunicationTables()) {
            names.append(table.name);
        }
        return names;
    }

    // Needs a prompt on show, as the text goes in as typed keys and OK closes it.
    void Answer(const QString& text) {
        Screen().Type(text);
        Tap("OK");
    }

    /// From the home menu, through the lock when it is on.
    void OpenBackups(const QString& password = {}) {
        // An empty password means that no prompt is expected. With a password given and the lock
        // off, the answer would be typed where no prompt waits.
        Tap("Ustawienia");
        if (!password.isEmpty()) {
            Answer(password);
        }
        Tap("Opiekun");
        Tap("Kopie zapasowe");
        ASSERT_TRUE(Panel().IsActive());
    }

    /// The name of a row's button, in the interface language.
    [[nodiscard]] static QString ButtonOf(const QString& polishCaption, qsizetype row) {
        // The date may stand on two lines, but the button's name has it on one: a date text "A\nB"
        // under "Usuń" gives "Usuń: A B". The row must exist, since its entry is used without a
        // check.
        return TextTranslationModule::GetWord(polishCaption) + ": " +
               Panel().Rows().value(row)->DateText().replace(u'\n', u' ');
    }

    void MakeBackup() {
        // Counted before the tap: a count taken afterwards could already hold the new row, and the
        // wait for one more would never end well.
        const qsizetype before = Panel().Rows().size();
        Tap("Utwórz kopię zapasową");
        ASSERT_TRUE(StepUntil([&] { return Panel().Rows().size() == before + 1; }));
        Screen().Settle();
    }
};

TEST_F(BackupsJourney, ARestoreBringsBackTheWorkKeepsTheNewPasswordAndADamagedCopyChangesNothing) {
    LaunchAtHome();
    OpenBackups();
    EXPECT_TRUE(Screen().Shows(TextTranslationModule::GetWord("Kopie zapasowe leżą w folderze:")));
    MakeBackup();
    Screen().Screenshot("backups-made");
    // Kept as text, because the panel is closed next and the path is needed again for the damaged
    // copy and for the last check on disk.
    const QString backup = Panel().Rows()[0]->Path();
    Tap("Zamknij");
    Tap("Zapisz");

    // The table "Dom" is made after the backup, so its absence after the restore shows that the
    // older state came back.
    Tap("Tablice komunikacyjne");
    Tap("Narzędzia");
    Tap("Nowa tablica");
    Screen().Type("Dom");
    Screen().Press(Qt::Key_Return);
    ASSERT_TRUE(TableNames().contains("Dom"));
    Tap("Menu główne");

    // The password is also newer than the backup. Unlike the table it has to survive the restore,
    // which the wrong "stare" and then the right "nowe" show below.
    Tap("Ustawienia");
    Tap("Opiekun");
    Tap("Blokada hasłem");
    Tap("Wpisz hasło");
    Answer("nowe");
    Answer("nowe");
    Tap("OK");
    Tap("Zapisz");

    OpenBackups("nowe");
    Screen().Tap(ButtonOf("Przywróć", 0));
    Tap("Tak");
    ASSERT_TRUE(WaitForHome());
    Screen().Settle();
    EXPECT_FALSE(TableNames().contains("Dom"));
    Tap("Ustawienia");
    Answer("stare");
    Tap("OK");
    EXPECT_FALSE(View_Settings::Instance()->IsActive()) << "the lock is still on";
    OpenBackups("nowe");

    // A copy broken off by hand, made to look newer than the whole one.
    const QString broken = QFileInfo(backup).dir().filePath("User_backup_01-01-2099_10-00-00.gzip");
    // The first half of the whole copy: of 1001 bytes, 500 stay. The start of the file is intact,
    // so the damage lies in what is missing at the end.
    WriteFile(broken, ReadFile(backup).first(ReadFile(backup).size() / 2));
    QFile(broken).setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    // The file was written behind the panel's back; closing and opening the panel makes it list
    // both copies.
    Tap("Zamknij");
    Tap("Kopie zapasowe");
    ASSERT_EQ(Panel().Rows().size(), 2);
    // Found by path, so the test doesn't depend on the order of the rows. With exactly two rows,
    // asserted above, the broken one is in row 1 if it isn't in row 0.
    const qsizetype brokenRow = Panel().Rows()[0]->Path() == broken ? 0 : 1;
    // Taken just before the failing restore, to show that it left the tables as they were.
    const QStringList tablesBefore = TableNames();
    Screen().Tap(ButtonOf("Przywróć", brokenRow));
    Tap("Tak");
    ASSERT_TRUE(StepUntil([this] {
        return Screen().Shows(TextTranslationModule::GetWord("Plik kopii zapasowej jest uszkodzony albo niepełny."));
    }));
    Screen().Screenshot("backups-damaged");
    Tap("OK");
    EXPECT_EQ(TableNames(), tablesBefore);
    EXPECT_TRUE(Panel().IsActive());

    // The row number still holds, as the failed restore neither added nor removed a copy.
    Screen().Tap(ButtonOf("Usuń", brokenRow));
    Tap("Tak");
    ASSERT_TRUE(StepUntil([] { return Panel().Rows().size() == 1; }));
    EXPECT_FALSE(QFileInfo::exists(broken));
    EXPECT_TRUE(QFileInfo::exists(backup));
    Tap("Zamknij");

    Tap("Statystyki użycia symboli");
    EXPECT_TRUE(View_Statistics::Instance()->IsActive());
    EXPECT_TRUE(Screen().Shows(TextTranslationModule::GetWord("Wybierane do gier:")));
}

TEST_F(BackupsJourney, InEnglishASwitchMakesAndDeletesABackupAndOpensTheUsageScreen) {
    LaunchAtHome();
    Lang::SetLanguage("English");
    Choose("virtualMouse", "switchCtrl");
    // Each name is translated just before it is selected, so the steps can stay in Polish while
    // the interface is in English.
    const auto select = [this](const QStringList& polishNames) {
        for (const QString& name : polishNames) {
            SelectBySwitch(Screen(), TextTranslationModule::GetWord(name));
        }
    };
    select({"Ustawienia", "Opiekun", "Kopie zapasowe", "Utwórz kopię zapasową"});
    ASSERT_TRUE(StepUntil([] { return Panel().Rows().size() == 1; }));
    for (const QSize size : {QSize(1280, 800), QSize(800, 480)}) {
        Screen().Resize(size);
        Screen().Screenshot(QString("backups-en-%1").arg(size.width()));
    }
    // Read while the row is there; after the deletion the list is empty and the path could not be
    // asked for.
    const QString made = Panel().Rows()[0]->Path();
    SelectBySwitch(Screen(), ButtonOf("Usuń", 0));
    select({"Tak"});
    ASSERT_TRUE(StepUntil([] { return Panel().Rows().isEmpty(); }));
    EXPECT_FALSE(QFileInfo::exists(made));
    select({"Zamknij", "Statystyki użycia symboli"});
    EXPECT_TRUE(View_Statistics::Instance()->IsActive());
    Screen().Screenshot("usage-en");
    select({"Menu główne"});
    EXPECT_FALSE(View_Statistics::Instance()->IsActive());

    // Until a carer sets a sponsor, About shows none.
    select({"Więcej", "O aplikacji"});
    EXPECT_FALSE(Screen().Shows(TextTranslationModule::GetWord("Fundator aplikacji: ")));
    select({"Ustaw fundatora"});
    // Under a switch the field comes with the app's keyboard, and the prompt waits for its OK.
    Enter("Fundacja");
    select({"OK"});
    EXPECT_TRUE(Screen().WaitFor(TextTranslationModule::GetWord("Usuń fundatora")));
    EXPECT_TRUE(Screen().Shows(TextTranslationModule::GetWord("Fundator aplikacji: ") + "Fundacja"));
    Screen().Screenshot("sponsor-en");
}

}  // namespace
}  // namespace ovra::test

/*
 * Walks through the backups panel as a carer would, from the settings button to making, deleting
 * and restoring a backup. The fixture wires the real service, the panel and the settings view
 * together, and the tests tap captions and then look at the panel's rows, the files on disk and
 * the number of reloads the host was asked for. Making, deleting and restoring may take several
 * frames, so the tests step until the result shows before they go on.
 */
#include <QDir>

#include "settings/language/Lang.h"
#include "support/ui/ShellBench.h"
#include "ui/settings/View_Settings.h"
#include "web/backups/Backups.h"
#include "web/backups/View_Backups.h"

namespace ovra::test {
namespace {

class BackupsPanel : public ShellBench {
protected:
    // Set in the constructor because googletest calls SetUp only afterwards, and the account's
    // number is the last part of the backup folder's path.
    BackupsPanel() { Preferences::SetString("USER_ID", "7"); }

    void Build(Scene& built) override {
        ShellBench::Build(built);
        // Without this listener a change of language would not reach the texts on the stage.
        Lang::AddListener(Stage::Instance(), [] { Stage::Instance()->Retranslate(); });
        built.Add<View_Settings>();
        auto& panel = built.Add<View_Backups>(built.Add<Backups>());
        View_Settings::Instance()->Panel()->AddCarerTool("backup", "Kopie zapasowe", [&panel] { panel.Open(); });
    }

    void SetUp() override {
        ShellBench::SetUp();
        WriteFile(Profile::DataPath("Views/1"), "the first board");
    }

    static View_Backups& Panel() { return *View_Backups::Instance(); }

    void OpenFromTheSettings() const {
        View_Settings::Instance()->Enable();
        screen.Tap("Opiekun");
        screen.Tap("Kopie zapasowe");
    }

    /// The name of a row's button.
    static QString ButtonOf(const QString& caption, int row) {
        // A row's date text has two lines, while the button's name has one: "14:05:09\n7.03.2026"
        // becomes "Usuń: 14:05:09 7.03.2026". The row has to exist when this is called.
        return caption + ": " + Panel().Rows().value(row)->DateText().replace(u'\n', u' ');
    }

    void MakeOne() const {
        // Counted before the tap, so that the helper works with any number of rows already there.
        // A failed ASSERT leaves only this helper, not the test that called it.
        const qsizetype before = Panel().Rows().size();
        screen.Tap("Utwórz kopię zapasową");
        ASSERT_TRUE(StepUntil([&] { return Panel().Rows().size() == before + 1; }));
        screen.Settle();
    }
};

TEST_F(BackupsPanel, OpensFromTheCarersSettingsAndSaysWhereTheBackupsLie) {
    OpenFromTheSettings();
    ASSERT_TRUE(Panel().IsActive());
    EXPECT_TRUE(screen.Shows("Nie ma jeszcze kopii zapasowych"));
    EXPECT_TRUE(screen.Shows(QDir::toNativeSeparators(QDir(Profile::Paths().storage).filePath("OVRA_Backups/7"))));

    MakeOne();
    MakeOne();
    EXPECT_FALSE(screen.Shows("Nie ma jeszcze kopii zapasowych"));
    EXPECT_TRUE(screen.Shows(Panel().Rows().value(0)->Title()));
    EXPECT_TRUE(Panel().Rows().value(0)->Title().endsWith(".gzip"));
    screen.Screenshot("backups-panel");

    screen.Tap("Zamknij");
    EXPECT_FALSE(Panel().IsActive());
    EXPECT_TRUE(Panel().Rows().isEmpty()) << "the rows go with the panel";
    EXPECT_TRUE(View_Settings::Instance()->IsActive());
}

TEST_F(BackupsPanel, ARowIsDeletedAfterTheQuestionAndRestoredAfterItsOwn) {
    OpenFromTheSettings();
    MakeOne();
    MakeOne();
    // The paths are noted before anything is deleted, since the test does not assume which backup
    // stands in row 0. The one that remains is looked up here, and the other one's file must be
    // gone.
    const QStringList made{Panel().Rows()[0]->Path(), Panel().Rows()[1]->Path()};

    screen.Tap(ButtonOf("Usuń", 0));
    screen.Tap("Nie");
    EXPECT_EQ(Panel().Rows().size(), 2);
    screen.Tap(ButtonOf("Usuń", 0));
    screen.Tap("Tak");
    ASSERT_TRUE(StepUntil([] { return Panel().Rows().size() == 1; }));
    const QString kept = Panel().Rows()[0]->Path();
    ASSERT_TRUE(made.contains(kept));
    EXPECT_FALSE(QFileInfo::exists(made[made.indexOf(kept) == 0 ? 1 : 0]));

    // The board differs from the backup from here on, so finding the first text again proves that
    // the restore wrote it.
    WriteFile(Profile::DataPath("Views/1"), "changed");
    screen.Settle();
    screen.Tap(ButtonOf("Przywróć", 0));
    EXPECT_TRUE(screen.Shows(Lang::Get("loadBckpQ")));
    screen.Tap("Tak");
    ASSERT_TRUE(StepUntil([&] { return host.reloads == 1; }));
    EXPECT_EQ(ReadFile(Profile::DataPath("Views/1")), "the first board");
}

TEST_F(BackupsPanel, ADamagedBackupIsRefusedWithItsReason) {
    OpenFromTheSettings();
    MakeOne();
    const QString path = Panel().Rows()[0]->Path();
    // Only the first 40 bytes stay, so the file keeps its name and its row but the archive breaks
    // off early.
    WriteFile(path, ReadFile(path).first(40));
    WriteFile(Profile::DataPath("Views/1"), "changed");

    screen.Tap(ButtonOf("Przywróć", 0));
    screen.Tap("Tak");
    ASSERT_TRUE(StepUntil([this] { return screen.Shows("uszkodzony albo niepełny"); }));
    screen.Screenshot("backups-damaged");
    screen.Tap("OK");
    EXPECT_EQ(ReadFile(Profile::DataPath("Views/1")), "changed");
    EXPECT_EQ(host.reloads, 0);
}

TEST_F(BackupsPanel, WithoutTheStorageItSaysSoAndStaysClosedUntilItCanBeReached) {
    const QString storage = Profile::Paths().storage;
    QDir(storage).removeRecursively();
    // A file at the storage's own path makes it impossible to create or open any folder below it.
    WriteFile(storage, "a file where the folder should be");
    OpenFromTheSettings();
    EXPECT_TRUE(screen.Shows(Lang::Get("noExtStorage")));
    EXPECT_FALSE(Panel().IsActive());
    screen.Tap("OK");

    QFile::remove(storage);
    // The settings are still open behind the message, so the same button can be tapped again
    // without going through them anew.
    screen.Tap("Kopie zapasowe");
    EXPECT_TRUE(Panel().IsActive());
}

TEST_F(BackupsPanel, ARowShowsItsWholeNameAndItsTimeAndDateInTheInterfaceLanguage) {
    const QDateTime made(QDate(2026, 3, 7), QTime(14, 5, 9));
    // One row serves all the languages, which shows that the date is worded when it is asked for
    // and not when the row is made.
    const BackupElement row("/b/User_backup_07-03-2026_14-05-09.gzip", "User_backup_07-03-2026_14-05-09.gzip", made,
                            nullptr);
    EXPECT_EQ(row.Title(), "User_backup_07-03-2026_14-05-09.gzip");
    // The system here speaks none of them, so each is written as the app's own texts are: English is British.
    const std::pair<QString, QString> cases[] = {{"Polish", "14:05:09\n7.03.2026"},
                                                 {"English", "14:05:09\n07/03/2026"},
                                                 {"German", "14:05:09\n07.03.26"},
                                                 {"Portuguese", "14:05:09\n07/03/26"}};
    for (const auto& [language, shown] : cases) {
        Lang::SetLanguage(language);
        EXPECT_EQ(row.DateText(), shown) << language.toStdString();
    }
}

TEST_F(BackupsPanel, TheBackKeyClosesItAndGoingHomeToo) {
    OpenFromTheSettings();
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(Panel().IsActive());
    screen.Tap("Kopie zapasowe");
    Bar().GoHome();
    EXPECT_FALSE(Panel().IsActive());
}

}  // namespace
}  // namespace ovra::test

/*
 * Drives the application shell by its visible controls: the home menu, the back key, edit mode,
 * the password lock and the release of hidden screens. The fixture registers an editable board
 * with the home menu, enables that menu and lets the stage settle, so tests begin on its first
 * page. Steps tap captions or press Escape and then ask the views which one is active. The back
 * slot, the home guard and the run of wrong passwords carry over from step to step, so the order
 * within a test matters.
 */
#include <QSignalSpy>

#include "support/ui/ShellBench.h"
#include "ui/controls/Stage.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/shell/AuthorizedEntry.h"
#include "ui/shell/InfoViews.h"

namespace ovra::test {
namespace {

// A screen with an edit mode whose QML stays in memory while it is hidden, unlike the screens that
// ReleaseHidden() lets go.
class EditableView : public View {
public:
    EditableView()
        : View({.qml = "Ovra/Ui/shell/GuideScreen.qml",
                .title = "Tablica próbna",
                .icon = "book",
                .editable = true,
                .hasTopBar = true,
                .whenHidden = LazyItem::WhenHidden::Kept}) {}

    void EditMode() override {
        // The flag flips before the base method runs, so the base sees the new state.
        SetEditMode(!InEditMode());
        View::EditMode();
    }
};

class NavigationTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        board = &built.Add<EditableView>();
        Home().Register(*board);
        built.Add<View_Presentation>();
        built.Add<View_ZORLIK>();
    }
    void SetUp() override {
        ShellBench::SetUp();
        Home().Enable();
        screen.Settle();
    }

    // Recognises the page by a control that is found on the second page and not on the first.
    [[nodiscard]] bool OnSecondPage() const { return screen.Find("O aplikacji") != nullptr; }

    View* board = nullptr;
};

TEST_F(NavigationTest, TheBackKeyRunsTheSlotOnceAndThenGoesHome) {
    const QSignalSpy wentHome(&Bar(), &View_LeftMenu::wentHome);
    int closed = 0;
    const QObject holder;
    screen.Tap("Tablica próbna");
    EXPECT_FALSE(Home().IsActive());
    Bar().SetReturnMethod([&] { ++closed; }, &holder);
    // Cleared after the board has opened, so that the count covers the way back alone.
    sounds.silences = 0;

    // The first press runs the method and uses it up while the board stays open. The button then
    // finds the slot empty and goes home, so closed stays at 1.
    screen.Press(Qt::Key_Escape);
    EXPECT_TRUE(board->IsActive());
    screen.Tap("Wstecz");

    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(board->IsActive());
    EXPECT_EQ(Bar().GetCurrentView(), &Home());
    EXPECT_EQ(sounds.silences, 1);
    EXPECT_EQ(wentHome.size(), 1);
}

// Whatever lies on top holds the slot, and hands it back to what lies below when it closes, however it closes.
TEST_F(NavigationTest, TheSlotReturnsToWhatLiesBelowWhenTheTopmostCloses) {
    screen.Tap("Tablica próbna");
    QStringList ran;
    const QObject editor;
    const QObject list;
    auto picker = std::make_unique<QObject>();
    const auto hold = [&](const QObject& holder, const QString& name) {
        Bar().SetReturnMethod([&ran, name] { ran.append(name); }, &holder);
    };
    hold(editor, "editor");
    hold(*picker, "picker");
    hold(list, "list");

    // Closed by its own button, deleted, or by the back key: each time the one below comes next.
    Bar().ReleaseReturnMethod(&list);
    // list has been released, so this press reaches picker and uses it up. list then goes back on
    // top of editor, and deleting picker must disturb neither.
    screen.Press(Qt::Key_Escape);
    hold(list, "list");
    picker.reset();
    screen.Press(Qt::Key_Escape);
    screen.Press(Qt::Key_Escape);
    EXPECT_EQ(ran, QStringList({"picker", "list", "editor"}));
    EXPECT_TRUE(board->IsActive());

    // Taking it again puts it on top, in place of where it was.
    hold(editor, "editor");
    hold(list, "list");
    hold(editor, "editor");
    screen.Press(Qt::Key_Escape);
    EXPECT_EQ(ran.last(), "editor");

    // A screen that is enabled starts with nothing over it.
    board->Enable();
    screen.Press(Qt::Key_Escape);
    // list was still waiting in the slot, but enabling the board emptied it, so Escape went home
    // and ran nothing.
    EXPECT_EQ(ran.size(), 4);
    EXPECT_EQ(Bar().GetCurrentView(), &Home());
}

TEST_F(NavigationTest, BackLeavesEditModeOnTheScreenAndOnlyThenGoesHome) {
    screen.Tap("Tablica próbna");
    screen.Tap("Tryb edycji");
    ASSERT_TRUE(board->InEditMode());
    const QObject dialog;
    int closed = 0;
    // This method lies above the one that edit mode put in the slot, so the dialog and edit mode
    // take one press each.
    Bar().SetReturnMethod([&] { ++closed; }, &dialog);

    screen.Press(Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(board->InEditMode());
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(board->InEditMode());
    EXPECT_TRUE(board->IsActive());

    // Left by its own button, it gives the slot up.
    screen.Tap("Tryb edycji");
    screen.Tap("Tryb edycji");
    // If edit mode had left its method in the slot, this press would be spent on it and the board
    // would stay open.
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(board->InEditMode());
    EXPECT_EQ(Bar().GetCurrentView(), &Home());
}

TEST_F(NavigationTest, OnlyTheHiddenScreensLetGoOfTheirQmlAndTheyAreMadeAnewWhenOpened) {
    const View& about = *View_ZORLIK::Instance();
    screen.Tap("Więcej");
    screen.Tap("O aplikacji");
    ASSERT_NE(about.Item(), nullptr);
    // The first tap returns to the second page of the menu, and the next one turns to the first
    // page, where the board is.
    screen.Tap("Menu główne");
    screen.Tap("Menu główne");
    screen.Tap("Tablica próbna");

    // The result tells whether something was let go: true now, false on the repeat below. The home
    // menu goes as well, because the board is the screen on show.
    EXPECT_TRUE(LazyItem::ReleaseHidden());
    EXPECT_EQ(about.Item(), nullptr);
    EXPECT_EQ(Home().Item(), nullptr);
    EXPECT_NE(board->Item(), nullptr);
    EXPECT_FALSE(LazyItem::ReleaseHidden());
    // Their compiled files go too, once nothing made from them is left, and are read again when next needed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The order matters: the event call above destroys items waiting for deletion, and the
    // collector drops what scripts still held. Trimming comes last because the engine keeps
    // components that are still in use.
    Stage::Instance()->ForgetCompiledFiles();
    Stage::Instance()->Engine().collectGarbage();
    Stage::Instance()->Engine().trimComponentCache();

    // The board is kept while it is hidden.
    screen.Tap("Menu główne");
    EXPECT_FALSE(LazyItem::ReleaseHidden());
    EXPECT_NE(board->Item(), nullptr);
    screen.Tap("Więcej");
    screen.Tap("O aplikacji");
    ASSERT_NE(about.Item(), nullptr);
    EXPECT_TRUE(about.IsActive());
    EXPECT_TRUE(about.Item()->isVisible());
    screen.Tap("Menu główne");
    screen.Tap("Menu główne");
    screen.Tap("Tablica próbna");
    EXPECT_TRUE(board->IsActive());
}

// Adds a screen that leaves its behaviour when hidden at the default, in contrast to the board,
// which is kept.
class ModulesFromHomeTest : public NavigationTest {
protected:
    void Build(Scene& built) override {
        NavigationTest::Build(built);
        other = &built.Add<OtherView>();
        Home().Register(*other);
    }

    class OtherView : public View {
    public:
        OtherView() : View({.qml = "Ovra/Ui/shell/GuideScreen.qml", .title = "Ekran próbny", .icon = "apps"}) {}
    };

    View* other = nullptr;
};

TEST_F(ModulesFromHomeTest, AModuleMadeFromTheHomeMenuLetsGoOfTheScreensLeftBeforeIt) {
    const View& about = *View_ZORLIK::Instance();
    screen.Tap("Tablica próbna");
    screen.Tap("Menu główne");
    screen.Tap("Więcej");
    screen.Tap("O aplikacji");
    ASSERT_NE(about.Item(), nullptr);
    screen.Tap("Menu główne");
    screen.Tap("Menu główne");

    screen.Tap("Ekran próbny");
    ASSERT_TRUE(other->IsActive());
    const QQuickItem* made = other->Item();
    // Opening the other screen had to make its QML, and that is when screens hidden earlier are
    // let go; the test does not call ReleaseHidden() itself.
    EXPECT_EQ(about.Item(), nullptr);
    // The menu it was opened from, and the board, stay.
    EXPECT_NE(Home().Item(), nullptr);
    EXPECT_NE(board->Item(), nullptr);

    // One that is still there comes back as it was.
    screen.Tap("Menu główne");
    screen.Tap("Ekran próbny");
    // The same address shows that the item was shown again and not rebuilt.
    EXPECT_EQ(other->Item(), made);
    EXPECT_TRUE(other->Item()->isVisible());

    screen.Tap("Menu główne");
    screen.Tap("Więcej");
    screen.Tap("O aplikacji");
    ASSERT_TRUE(about.IsActive());
    EXPECT_EQ(other->Item(), nullptr);
}

TEST_F(NavigationTest, OnlyALongSidewaysSwipeTurnsThePage) {
    // The page carries over from case to case, so their order matters. A pull of 120 is too short
    // and a diagonal one does not count, but 200 with a drift of 40 turns the page. The fifth case
    // is already on the second page and stays there; the last turns back.
    const std::vector<std::pair<QPointF, bool>> swipes{{{-120, 0}, false}, {{-200, 200}, false}, {{200, 0}, false},
                                                       {{-200, 40}, true}, {{-200, 0}, true},    {{200, 0}, false}};
    for (const auto& [distance, second] : swipes) {
        screen.Drag({680, 400}, QPointF(680, 400) + distance);
        EXPECT_EQ(OnSecondPage(), second) << distance.x() << ", " << distance.y();
        EXPECT_TRUE(Home().IsActive());
    }
}

TEST_F(NavigationTest, ThePageIsKeptOnReturnAndGoingHomeAgainShowsTheFirst) {
    screen.Tap("Więcej");
    screen.Tap("O aplikacji");
    screen.Tap("Menu główne");
    EXPECT_TRUE(OnSecondPage());
    screen.Tap("Menu główne");
    EXPECT_FALSE(OnSecondPage());
}

TEST_F(NavigationTest, TheHomeMenuOffersOnlyWhatExistsAndIsAllowed) {
    Home().Register({.icon = "book", .caption = "Gry", .open = [] {}, .visibilitySetting = "displayGamesInMenu"});
    for (const bool allowed : {false, true}) {
        Choose("displayGamesInMenu", allowed ? "yes" : "no");
        // The setting takes effect when the menu is enabled, so each round enables it again.
        Home().Enable();
        screen.Settle();
        EXPECT_EQ(screen.Find("Gry") != nullptr, allowed);
    }

    int toggles = 0;
    EXPECT_EQ(screen.Find("Klawiatura"), nullptr);
    Home().RegisterKeyboard([&] { ++toggles; });
    screen.Tap("Klawiatura");
    screen.Tap("Wyjdź");
    // Leaving asks first, and nothing quits until the answer is yes.
    EXPECT_EQ(host.quits, 0);
    screen.Tap("Tak");

    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(host.quits, 1);
}

TEST_F(NavigationTest, TheHomeButtonDoesNothingUnderTheBusyBar) {
    screen.Tap("Tablica próbna");
    Selectable* home = screen.Find("Menu główne");
    ASSERT_TRUE(home);
    LoadBar::Run("Import");
    // Activate() does not go through the pointer, so the refusal comes from the button's action
    // and not from a bar that covers it.
    home->Activate();
    EXPECT_TRUE(board->IsActive());

    LoadBar::Stop();
    home->Activate();
    EXPECT_FALSE(board->IsActive());
}

// Unsaved work holds the home button back to ask; the back key's own way home is not the button's.
TEST_F(NavigationTest, TheHomeButtonWaitsForTheWorkThatHoldsItAndGoesWhenThatAgrees) {
    screen.Tap("Tablica próbna");
    Selectable* home = screen.Find("Menu główne");
    ASSERT_TRUE(home);
    bool unsaved = true;
    VoidMethod agree;
    auto holder = std::make_unique<QObject>();
    // The guard receives the way home as a callable and returns true to hold the button back.
    // Keeping the callable lets the work go home later; returning false lets the button carry on
    // at once.
    Bar().SetHomeGuard(
        [&](const VoidMethod& goHome) {
            agree = goHome;
            return unsaved;
        },
        holder.get());

    home->Activate();
    EXPECT_TRUE(board->IsActive());
    ASSERT_TRUE(agree);
    // Goes home although unsaved is still true, so the stored callable does not ask the guard
    // again.
    agree();
    EXPECT_TRUE(Home().IsActive());

    screen.Tap("Tablica próbna");
    unsaved = false;
    home->Activate();
    EXPECT_TRUE(Home().IsActive());

    // Its holder gone, nothing holds it back.
    screen.Tap("Tablica próbna");
    unsaved = true;
    // The guard lasts as long as its holder. With unsaved true again, it would have held the
    // button back if it had been asked.
    holder.reset();
    home->Activate();
    EXPECT_TRUE(Home().IsActive());
}

TEST_F(NavigationTest, TheLockGuardsEnteringEditModeButNotLeavingIt) {
    Lock("hasło");
    screen.Tap("Tablica próbna");

    screen.Tap("Tryb edycji");
    // Differs from the password in its capital letter alone, so the refusal shows that case
    // counts. The typed text must not be readable on the screen.
    screen.Type("Hasło");
    EXPECT_FALSE(screen.Shows("Hasło"));
    screen.Screenshot("lock");
    screen.Tap("OK");
    EXPECT_TRUE(screen.Shows("Błędne hasło. Brak dostępu."));
    // Closing the question, whether after a wrong try or before one, leaves edit mode off.
    screen.Press(Qt::Key_Escape);
    screen.Tap("Tryb edycji");
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(board->InEditMode());

    screen.Tap("Tryb edycji");
    Answer("hasło");
    EXPECT_TRUE(board->InEditMode());
    EXPECT_TRUE(screen.Shows("Włączono tryb edycji"));
    screen.Tap("Tryb edycji");
    EXPECT_FALSE(board->InEditMode());
}

TEST_F(NavigationTest, TheLockAsksOnlyWhenItIsOnAndHasAPassword) {
    // Asking takes both the switch and a password that is not empty; otherwise the action runs at
    // once.
    const std::vector<std::tuple<int, QString, bool>> cases{{0, "hasło", false}, {1, "", false}, {1, "hasło", true}};
    for (const auto& [lock, password, asks] : cases) {
        Settings::Get<InputFieldObj>("password")->SetValue(password);
        Preferences::SetInt("authorization", lock);
        int runs = 0;
        AccessGuard::Instance()->Knock([&] { ++runs; });
        EXPECT_EQ(runs, asks ? 0 : 1) << lock << " " << password.toStdString();
        EXPECT_EQ(screen.Shows("Ograniczony dostęp"), asks);
        screen.Press(Qt::Key_Escape);
        EXPECT_EQ(runs, asks ? 0 : 1);
    }
}

TEST_F(NavigationTest, AfterFiveWrongPasswordsEachTryWaitsLongerUpToHalfAMinute) {
    Lock("hasło");
    const auto& guard = dynamic_cast<const AuthorizedEntry&>(*AccessGuard::Instance());
    int runs = 0;
    const auto knock = [&] { AccessGuard::Instance()->Knock([&] { ++runs; }); };
    const auto wrong = [&] {
        knock();
        Answer("haslo");
        EXPECT_TRUE(screen.Shows("Błędne hasło. Brak dostępu."));
    };
    // Counting from 1 makes one try fewer than kFreeTries, so the first wrong answer in the next
    // loop is the one that brings a pause.
    for (int round = 1; round < AuthorizedEntry::kFreeTries; ++round) {
        wrong();
        EXPECT_FALSE(screen.Shows("Kolejna próba"));
        screen.Press(Qt::Key_Escape);
    }
    // The pause doubles from 5 and stops at 30 where 40 would follow. Each round lets its pause
    // run out, so that the next wrong try is taken and counted.
    for (const int pause : {5, 10, 20, 30, 30}) {
        wrong();
        EXPECT_TRUE(screen.Shows(QString("Kolejna próba za %1 s.").arg(pause))) << pause;
        screen.Screenshot("lock-pause");
        screen.Press(Qt::Key_Escape);
        EXPECT_NEAR(guard.Pause().count(), pause, 0.25) << "the escape key took a few frames";

        // Half a second is left, which the message rounds up to 1. Knocking during a pause shows
        // that message in place of the password question.
        FrameLoop::Instance()->Step(Seconds(pause - 0.5));
        knock();
        EXPECT_TRUE(screen.Shows("Zbyt wiele błędnych haseł. Kolejna próba za 1 s.")) << pause;
        EXPECT_FALSE(screen.Shows("Ograniczony dostęp"));
        screen.Press(Qt::Key_Escape);
        FrameLoop::Instance()->Step(Seconds{0.5});
    }
    knock();
    Answer("hasło");
    EXPECT_EQ(runs, 1);
    // If the count had carried on, this wrong try would have brought another 30 seconds.
    wrong();
    screen.Press(Qt::Key_Escape);
    EXPECT_EQ(guard.Pause(), Seconds{}) << "a right password starts the count again";
}

TEST_F(NavigationTest, TheWrongPasswordsInARowAndTheirPauseOutliveARestart) {
    Lock("hasło");
    const auto knock = [] { AccessGuard::Instance()->Knock([] {}); };
    // Just enough wrong tries to start the first pause of 5 seconds, which has to be in force
    // after the restart.
    for (int round = 0; round < AuthorizedEntry::kFreeTries; ++round) {
        knock();
        Answer("haslo");
        screen.Press(Qt::Key_Escape);
    }
    Restart();
    knock();
    EXPECT_TRUE(screen.Shows("Zbyt wiele błędnych haseł. Kolejna próba za 5 s."));
    EXPECT_FALSE(screen.Shows("Ograniczony dostęp"));
    screen.Press(Qt::Key_Escape);

    FrameLoop::Instance()->Step(Seconds{5});
    knock();
    Answer("haslo");
    // Had the restart cleared the count, this single wrong try would have brought no pause at all.
    EXPECT_TRUE(screen.Shows("Kolejna próba za 10 s.")) << "the count goes on";
    screen.Press(Qt::Key_Escape);
    FrameLoop::Instance()->Step(Seconds{10});
    knock();
    Answer("hasło");
    Restart();
    EXPECT_EQ(dynamic_cast<const AuthorizedEntry&>(*AccessGuard::Instance()).Pause(), Seconds{});
}

TEST_F(NavigationTest, ALockTiedToASettingAsksOnlyWhileThatIsOn) {
    Lock("hasło");
    int runs = 0;
    // A name that matches no setting runs the action at once even though the lock is on. The
    // second call names a setting that is on, so its action waits for the password.
    AuthorizedEntry::Knock([&] { ++runs; }, "noSuchSetting");
    AuthorizedEntry::Knock([&] { ++runs; }, "authorization");

    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(screen.Shows("Ograniczony dostęp"));
}

TEST_F(NavigationTest, AToolClosesTheMenuAndAGuardedOneWaitsForThePassword) {
    QStringList ran;
    board->AddMenuAction("printer", "Drukuj", [&] { ran += "print"; }).SetChecked(true);
    board->AddMenuAction("remove", "Wyczyść", [&] { ran += "clear"; }).SetGuarded();
    board->AddMenuAction("share", "Wyślij", [&] { ran += "send"; }).SetEnabled(false);
    Lock("hasło");
    EXPECT_EQ(screen.Find("Narzędzia"), nullptr);
    screen.Tap("Tablica próbna");

    screen.Tap("Narzędzia");
    screen.Screenshot("tools");
    // A disabled tool is left out of the menu.
    EXPECT_EQ(screen.Find("Wyślij"), nullptr);
    screen.Tap("Drukuj");
    screen.Tap("Narzędzia");
    screen.Tap("Wyczyść");
    // Cancelling the password leaves the tool menu open beneath it, so the tool can be tapped
    // again straight away. The right answer then runs it and closes the menu.
    screen.Press(Qt::Key_Escape);
    screen.Tap("Wyczyść");
    Answer("hasło");
    screen.Tap("Narzędzia");
    screen.Press(Qt::Key_Escape);

    EXPECT_THAT(ran, testing::ElementsAre("print", "clear"));
    EXPECT_FALSE(screen.Shows("Drukuj"));
    EXPECT_TRUE(board->IsActive());
}

TEST_F(NavigationTest, FullScreenIsKeptAcrossVisits) {
    screen.Tap("Tablica próbna");
    screen.Tap("Pełny ekran");
    screen.Tap("Menu główne");
    // The home menu has no such button. The board itself remembers the mode, and the next visit
    // needs no further tap.
    EXPECT_EQ(screen.Find("Pełny ekran"), nullptr);
    screen.Tap("Tablica próbna");

    EXPECT_TRUE(board->InFullscreenMode());
}

TEST_F(NavigationTest, EveryScreenKeepsItsControlsLargeAndInsideTheWindow) {
    // Gives the board a tools button and, with the entries below, fills the home menu, so that the
    // size check meets more controls.
    board->AddMenuAction("printer", "Drukuj", [] {});
    Home().Register({.icon = "speak", .caption = "Tablice komunikacyjne"});
    Home().Register({.icon = "settings", .caption = "Ustawienia"});
    Home().RegisterKeyboard([] {});
    // Settles the layout before measuring. A control has to lie wholly inside the window, and its
    // shorter side must reach 48.
    const auto check = [&](const QString& name) {
        screen.Settle();
        screen.Screenshot(QString("%1-%2").arg(name).arg(window.width()));
        for (const Selectable* control : ControlsOf(window.contentItem())) {
            EXPECT_TRUE(window.contentItem()->boundingRect().contains(control->Rectangle()))
                << qPrintable(control->Name());
            EXPECT_GE(std::min(control->width(), control->height()), 48) << qPrintable(control->Name());
        }
    };
    for (const QSize size : {QSize(1280, 800), QSize(800, 480), QSize(480, 800)}) {
        screen.Resize(size);
        screen.Tap("Menu główne");
        check("home");
        screen.Tap("Tablica próbna");
        check("guide");
        screen.Tap("Menu główne");
        screen.Tap("Więcej");
        screen.Tap("O aplikacji");
        check("about");
        // This returns to the second page of the menu; the tap that opens the next round then
        // shows the first page, where the board is.
        screen.Tap("Menu główne");
    }
}

}  // namespace
}  // namespace ovra::test

/*
 * Drives the settings screen by its labels, as a user does, and compares what Settings,
 * Preferences and Lang then hold with what is on show. The fixture adds a fake system and the
 * settings view to the shell. Open brings the view up on a category; a test then taps rows and
 * leaves with "Anuluj" to decline, or with "Zapisz" or the way home to accept. A change holds from
 * the tap on, so declining has to put the former state back. Labels are Polish until a test
 * switches the language.
 */
#include "framework/files/IO.h"
#include "framework/system/Native.h"
#include "settings/language/Lang.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"
#include "ui/settings/View_Settings.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

// The order matters: index 0 is "no" and index 1 is "yes", so a setting made with current 1 starts
// switched on.
const QStringList kNoYes{"no", "yes"};

/// Declared first, so that the system outlives the scene.
struct SettingsDevices {
    FakeSystem system;
};

// Bases are destroyed in the reverse of this order, so SettingsDevices has to stay in front:
// Native, part of the scene, is built on system.Devices().
class SettingsScreen : public SettingsDevices, public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Native>(system.Devices());
        // Without this listener a change of language would leave the labels on the stage as they
        // were, and the tests that tap "Cancel" or a translated category would not find them.
        Lang::AddListener(Stage::Instance(), [] { Stage::Instance()->Retranslate(); });
        built.Add<View_Settings>();
    }

    static SettingsPanel& Panel() { return *View_Settings::Instance()->Panel(); }

    // Takes the label in the current language, not the key of the category: "Ogólne", where
    // Settings::Add takes "general".
    void Open(const QString& category) const {
        View_Settings::Instance()->Enable();
        screen.Tap(category);
    }

    static QStringList CategoryLabels() {
        QStringList labels;
        for (const CatPanel* category : Panel().Categories()) {
            labels.append(category->Label());
        }
        return labels;
    }

    // Asks the field whether the password matches instead of comparing texts, because what is
    // stored is not the password as typed.
    static bool PasswordIs(const QString& password) {
        return Settings::Get<InputFieldObj>("password")->Matches(password);
    }
    // Reads the stored preference, not the row on the screen, so it tells what outlasts the
    // settings view.
    static bool IsLocked() { return Preferences::GetInt("authorization") == 1; }

    // Gives the password and its repetition, then confirms. Two answers that differ take the same
    // path, so a mismatch shows in what is stored afterwards, not here.
    void EnterPassword(const QString& first, const QString& second) const {
        screen.Tap("Wpisz hasło");
        Answer(first);
        Answer(second);
        screen.Tap("OK");
    }
};

TEST_F(SettingsScreen, ChangesHoldAtOnceAndOnlyAcceptingAnnouncesThem) {
    int accepted = 0;
    // Counts announcements for charCapital alone; the taps on the reading button do not add to it.
    Settings::AddAcceptedEventListener(
        &owner, [&] { ++accepted; }, "charCapital");
    const auto change = [this] {
        Open("Wygląd");
        screen.Tap("Wielkie litery");
        screen.Tap("Duży przycisk czytania");
        EXPECT_EQ(Settings::CheckVariant("charCapital"), "upperCase");
        EXPECT_EQ(Settings::CheckVariant("bigReadBtn"), "no");
    };

    change();
    // Declining goes back to the home menu with both settings restored and nothing announced.
    screen.Tap("Anuluj");
    EXPECT_TRUE(Home().IsActive());
    EXPECT_EQ(Settings::CheckVariant("charCapital"), "asWritten");
    EXPECT_EQ(Settings::CheckVariant("bigReadBtn"), "yes");
    EXPECT_EQ(accepted, 0);

    change();
    // With the file gone, its existence right after GoHome proves that this very step wrote it.
    IO::Remove({Settings::SettingsPath()});
    Bar().GoHome();
    EXPECT_TRUE(QFile::exists(Settings::SettingsPath())) << "written without waiting for a frame";
    // Changed outside the screen, after the accepted visit. The next visit is declined without a
    // change, so it must return to the state at its own opening and keep both this choice and
    // "upperCase"; the count stays at 1.
    Choose("picsColors", "blackAndWhite");
    Open("Wygląd");
    screen.Tap("Anuluj");
    EXPECT_EQ(Settings::CheckVariant("charCapital"), "upperCase");
    EXPECT_EQ(Settings::CheckVariant("picsColors"), "blackAndWhite");
    EXPECT_EQ(accepted, 1);
}

TEST_F(SettingsScreen, ARefusedChangeLeavesTheSettingAsItWas) {
    // Refuses index 0, the variant behind "Bardzo cicho". The tap on "Cicho" passes first, so the
    // refused tap has to leave "quiet" standing.
    Settings::AddConditional([](const QVariant& index) { return index != 0; }, "volume");
    Open("Głos i dźwięk");
    screen.Tap("Cicho");
    screen.Tap("Bardzo cicho");
    EXPECT_EQ(Settings::CheckVariant("volume"), "quiet");
}

TEST_F(SettingsScreen, NumbersMoveInRoundStepsWithinTheirLimits) {
    // Runs from 1 to 6 and starts at 5.8, two steps below its upper limit.
    Settings::Add(UnitObj("delay", 1, 6, 5.8, "0.00", "s"), {"general", 5});
    Settings::Add(IntegerObj("count", 0, 3, 1), {"general", 5});
    Open("Ogólne");
    EXPECT_TRUE(screen.Shows(QLocale().toString(5.8, 'f', 2) + "s"));

    screen.Tap("Zwiększ: delay");
    // The comparison is exact. In doubles 5.8 + 0.1 gives 5.8999999999999995, so a step has to
    // land on the round number instead of carrying the error of the sum.
    EXPECT_EQ(Settings::Check<UnitObj>("delay"), 5.9);
    screen.Tap("Zwiększ: delay");
    // The second step reached 6, the limit, and the button can no longer be found there.
    EXPECT_EQ(screen.Find("Zwiększ: delay"), nullptr);
    screen.Tap("Zmniejsz: count");
    EXPECT_EQ(Settings::Check<IntegerObj>("count"), 0);

    // The track lies between the two buttons. Its right end is taken from the row of count, since
    // the button of delay itself cannot be found at the limit.
    const QPointF left = screen.Find("Zmniejsz: delay")->Rectangle().center();
    const QPointF middle((left.x() + screen.Find("Zwiększ: count")->Rectangle().center().x()) / 2, left.y());
    screen.TapAt(middle);
    // Halfway between 1 and 6 is 3.5.
    EXPECT_EQ(Settings::Check<UnitObj>("delay"), 3.5);
    // The drag ends on the button, beyond the track, and the value stops at the lower limit of 1.
    screen.Drag(middle, left);
    EXPECT_EQ(Settings::Check<UnitObj>("delay"), 1);

    screen.Tap("Anuluj");
    EXPECT_EQ(Settings::Check<UnitObj>("delay"), 5.8);
    EXPECT_EQ(Settings::Check<IntegerObj>("count"), 1);
}

TEST_F(SettingsScreen, ATextMustSuitItsKind) {
    Settings::Add(InputFieldObj("age", "4", InputFieldObj::InputFieldType::Integer), {"general", 5});
    Open("Ogólne");
    // The field opens with its stored text, and typing adds to it: "x" is refused and leaves "4",
    // then "2" makes "42". The second round finds "age: 4" because the first changed nothing.
    for (const auto& [typed, stored] : {std::pair{"x", "4"}, {"2", "42"}}) {
        screen.Tap("age: 4");
        Answer(typed);
        EXPECT_EQ(Settings::Check<InputFieldObj>("age"), stored);
    }
}

TEST_F(SettingsScreen, DecliningRestoresAChoiceThatWasRegisteredAnewMeanwhile) {
    QStringList voices;
    for (int number = 1; number <= 12; ++number) {
        voices.append(QString("Voice %1").arg(number));
    }
    // Registers the setting anew but reads the chosen index first, so the choice passes to the new
    // object.
    const auto offer = [&voices] {
        const int chosen = Settings::GetVariantsObjCurrentID("voices");
        Settings::Add(VariantsObj("voices", voices, chosen), {"voiceSettings", 1, true});
    };
    offer();
    Lang::AddListener(&owner, offer);

    Open("Głos i dźwięk");
    screen.Tap("Lektor: Voice 1");
    screen.Tap("Voice 3");
    EXPECT_EQ(Settings::CheckVariant("voices"), "Voice 3");
    screen.Tap("Ogólne");
    // Switching the language runs offer, which replaces the object that was there when the screen
    // opened. Declining must therefore bring "Voice 1" back on the new object, which was
    // registered with index 2, "Voice 3". The button already reads "Cancel" by then.
    screen.Tap("English");
    screen.Tap("Cancel");
    EXPECT_EQ(Lang::GetCurrentLanguage(), "Polish");
    EXPECT_EQ(Settings::CheckVariant("voices"), "Voice 1");
}

TEST_F(SettingsScreen, AChoiceThatNoVariantNamesShowsAsOtherAndDecliningReturnsToIt) {
    QStringList many;
    for (int number = 1; number <= 9; ++number) {
        many.append(QString("v%1").arg(number));
    }
    // Three forms of a choice: the two variants of few are tapped in place, the nine of many open
    // from their row, and no/yes is a single switch.
    Settings::Add(VariantsObj("few", {"a", "b"}), {"general", 5});
    Settings::Add(VariantsObj("many", many), {"general", 5});
    Settings::Add(VariantsObj("flag", kNoYes), {"general", 5});
    for (const char* name : {"few", "many", "flag"}) {
        // Set directly on the object, so no variant has this index: the longest list ends at 8.
        Settings::Get<VariantsObj>(name)->current = 12;
    }
    Open("Ogólne");
    screen.Screenshot("settings-other");

    // An assertion, because the next line dereferences the result.
    ASSERT_NE(screen.Find("Inne"), nullptr);
    EXPECT_TRUE(screen.Find("Inne")->property("checked").toBool());
    screen.Tap("many: Inne");
    screen.Tap("v2");
    screen.Tap("b");
    screen.Tap("flag");
    EXPECT_EQ(Settings::CheckVariant("many"), "v2");
    EXPECT_EQ(Settings::CheckVariant("few"), "b");
    // From an unknown index the switch goes to "no", not to "yes".
    EXPECT_EQ(Settings::CheckVariant("flag"), "no");

    screen.Tap("Anuluj");
    for (const char* name : {"few", "many", "flag"}) {
        // No variant has a name for 12, so the index itself must have been kept for the way back.
        EXPECT_EQ(Settings::GetVariantsObjCurrentID(name), 12) << name;
    }
}

TEST_F(SettingsScreen, TheRowOfTheVoicesLetsTheUserHearTheChosenOne) {
    Settings::Add(VariantsObj("voices", {"Anna", "Jan"}), {"voiceSettings", 1, true});
    Open("Głos i dźwięk");
    // One button serves the row, although there are two voices.
    EXPECT_EQ(screen.ControlNames().count("Posłuchaj głosu"), 1);

    screen.Tap("Posłuchaj głosu");
    screen.Screenshot("settings-voices");

    EXPECT_EQ(sounds.read, QStringList{"Dzień dobry! Tak brzmi mój głos."});

    // More voices come from the system's settings, which the app leaves for only once the user agrees.
    screen.Tap("Więcej głosów");
    EXPECT_TRUE(system.openedSettings.isEmpty());
    screen.Tap("Nie");
    screen.Tap("Więcej głosów");
    screen.Tap("Tak");
    // A single entry after both rounds shows that "Nie" opened nothing.
    EXPECT_THAT(system.openedSettings, ElementsAre(SettingsPage::Accessibility));
}

TEST_F(SettingsScreen, RowsFollowTheirParents) {
    // Every row starts at "yes", so what hides one is its parents and not its own value.
    const auto add = [](const QString& name, const SettingObj::Parents& parents) {
        Settings::Add(VariantsObj(name, kNoYes, 1, parents), {"general", 9});
    };
    add("a", {});
    // The parent "missing" is not registered. It does not keep b hidden while a is "yes", nor on
    // show once a is "no".
    add("b", {{"missing", {"yes"}}, {"a", {"maybe", "yes"}}});
    add("c", {{"b", {"yes"}}});
    add("nameless", {{"", {"yes"}}});
    // A row that is its own parent stays hidden, though its value is the one asked for.
    add("loop", {{"loop", {"yes"}}});
    Open("Ogólne");
    QStringList hidden;
    // Connected after Open, so that changes made while opening do not count. A row that appeared
    // would add "shown" and break the expected list.
    QObject::connect(Settings::Instance(), &Settings::visibilityChanged, &owner,
                     [&](const QString& name, bool shown) { hidden.append(shown ? "shown" : name); });

    EXPECT_NE(screen.Find("c"), nullptr);
    EXPECT_EQ(screen.Find("nameless"), nullptr);
    EXPECT_EQ(screen.Find("loop"), nullptr);
    screen.Tap("a");
    // c goes although b is still "yes": a hidden parent hides its children. The signals come
    // parent first.
    EXPECT_EQ(screen.Find("c"), nullptr);
    EXPECT_THAT(hidden, ElementsAre("b", "c"));
}

TEST_F(SettingsScreen, CategoriesComeAndGoWithTheirSettings) {
    Open("Ogólne");
    Settings::Add(VariantsObj("extra", kNoYes), {"Łączność"});
    // The category "hidden" gets no panel, so it is missing from the labels below.
    Settings::Add(VariantsObj("secret", kNoYes), {"hidden"});
    Settings::Add(VariantsObj("scanned", kNoYes, 0, {{"virtualMouse", {"switchCtrl"}}}), {"control"});
    // The order is that of the Polish alphabet. By code point Ł would come after W.
    EXPECT_THAT(CategoryLabels(),
                ElementsAre("Głos i dźwięk", "Łączność", "Ogólne", "Opiekun", "Sterowanie", "Wygląd"));
    EXPECT_EQ(screen.Find("Sterowanie"), nullptr) << "none of its rows is shown";

    screen.Tap("Łączność");
    screen.Tap("extra");
    // Removing the last row of the open category takes the category away too, and the screen moves
    // on to "Ogólne", where the languages are.
    Settings::RemoveObj("extra");
    EXPECT_EQ(screen.Find("Łączność"), nullptr);
    EXPECT_TRUE(screen.WaitFor("Polski"));

    Panel().SetCustomCategory("Logo", "qrc:/Ovra/Ui/shell/Logo.qml");
    screen.Tap("Logo");
    EXPECT_EQ(screen.Find("Polski"), nullptr);
}

TEST_F(SettingsScreen, OnlyModulesThatExistCanBeTakenOffTheMenu) {
    // Only the book is registered as a module, so the row for the games stays away while the one
    // for the book is offered.
    Home().Register({.icon = "book", .caption = "Książka", .visibilitySetting = "displayBookInMenu"});
    Open("Opiekun");
    EXPECT_EQ(screen.Find("Wyświetlaj gry w menu"), nullptr);
    screen.Tap("Wyświetlaj książkę komunikacyjną w menu");
    screen.Tap("Zapisz");
    EXPECT_EQ(screen.Find("Książka"), nullptr);
}

TEST_F(SettingsScreen, TheLockNeedsAPasswordThatWasTypedTwice) {
    Open("Opiekun");
    screen.Tap("Blokada hasłem");
    // The repetition differs, so no password is set and saving must not lock.
    EnterPassword("one", "two");
    screen.Tap("Zapisz");
    EXPECT_FALSE(IsLocked());

    Lock("old");
    Open("Opiekun");
    // Off and on again: the old password does not come back with the switch, and without a new one
    // saving leaves the app unlocked.
    screen.Tap("Blokada hasłem");
    screen.Tap("Blokada hasłem");
    screen.Tap("Zapisz");
    EXPECT_FALSE(IsLocked());
}

TEST_F(SettingsScreen, ThePasswordRowShowsNoPasswordAndTypingThereSetsANewOne) {
    Lock("old");
    Open("Opiekun");
    // Part of the stored form of a password, which the row must not give away.
    EXPECT_FALSE(screen.Shows("pbkdf2"));
    screen.Tap("Wpisz hasło");
    EXPECT_TRUE(screen.Shows("Wpisz hasło"));
    // Unlike the row of age, this one does not open with what is stored.
    EXPECT_FALSE(screen.Shows("old"));
    screen.Press(Qt::Key_Escape);

    EnterPassword("new", "new");
    screen.Tap("Zapisz");
    EXPECT_TRUE(IsLocked());
    EXPECT_TRUE(PasswordIs("new"));
    EXPECT_FALSE(PasswordIs("old"));
}

TEST_F(SettingsScreen, DecliningKeepsTheLockAndItsPassword) {
    Lock("old");
    // Nothing, the lock switched off, and a new password. Lock runs once, so each round also
    // relies on the one before having restored everything.
    const VoidMethod changes[] = {[] {}, [this] { screen.Tap("Blokada hasłem"); },
                                  [this] { EnterPassword("new", "new"); }};
    for (const VoidMethod& change : changes) {
        Open("Opiekun");
        change();
        screen.Tap("Anuluj");
        EXPECT_TRUE(IsLocked());
        EXPECT_TRUE(PasswordIs("old"));
    }
}

TEST_F(SettingsScreen, AFileThatListsAMissingSettingIsSetAside) {
    Json damaged = Settings::Instance()->GetJson();
    // Names a setting that nobody registers, which makes the file one that cannot be applied as it
    // stands.
    damaged["Categories"][0]["list"].push_back({{"name", "gone"}, {"type", 2}});
    // Gives a save that still waits for a frame time to finish, or it could overwrite the damaged
    // file.
    StepFrames(3);
    IO::SaveJson(Settings::SettingsPath(), damaged);
    Restart();

    screen.Tap("OK");
    StepFor(Seconds{2});
    EXPECT_TRUE(QFile::exists(Settings::SettingsPathDump()));
}

TEST_F(SettingsScreen, EveryControlCanBeReachedAtEverySize) {
    // Index 2 is "switchCtrl". With this and the lock on, rows that depend on them are laid out
    // and checked too.
    Settings::Add(VariantsObj("virtualMouse", {"touch", "pointerCtrl", "switchCtrl"}, 2), {"control", 0, true});
    Choose("authorization", "yes");
    View_Settings::Instance()->Enable();
    const std::pair<QString, QSize> cases[] = {
        {"Polish", {1280, 800}}, {"German", {800, 480}}, {"Ukrainian", {480, 800}}, {"English", {800, 1280}}};
    for (const auto& [language, size] : cases) {
        Choose("language", language);
        screen.Resize(size);
        for (const CatPanel* category : Panel().Categories()) {
            // Labels are read from the panel in each round, since they change with the language
            // chosen above.
            screen.Tap(category->Label());
            screen.Screenshot("settings-" + language + "-" + category->Category());
            for (const Selectable* control : ControlsOf(View_Settings::Instance()->Item())) {
                // Reaching the last row disables the button that scrolls down.
                EXPECT_TRUE(!control->isEnabled() || screen.Find(control->Name())) << control->Name().toStdString();
                // The shorter side counts: a control of 200 x 40 fails.
                EXPECT_GE(std::min(control->width(), control->height()), 48) << control->Name().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace ovra::test

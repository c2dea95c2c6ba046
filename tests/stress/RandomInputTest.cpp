#include <iostream>

#include <QImage>

#include "data/Data.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "support/journeys/Journey.h"
#include "support/stress/Stress.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/Stage.h"
#include "ui/grid/GridElement.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

/// One step in this many goes home and opens an entry of the menu, so that the walk does not stay where it got stuck.
constexpr int kHomeEvery = 100;
/// The steps that a failure shows, the latest last.
constexpr qsizetype kStepsShown = 12;
/// A long walk says how far it has gone this often.
constexpr int kProgressEvery = 1'000;

/// The warnings that random input causes on purpose: an editor's tool pressed with nothing, or too much, chosen, a
/// folder moved or copied into itself, the shipped symbols chosen for deletion, or symbols moved outside the library's
/// categories. Any other warning, such as a file that could not be saved or read, fails the walk.
const QStringList kDeliberateWarnings{
    "Najpierw zaznacz dowolny element.",
    "Pominięto przeniesienie niektórych elementów.",
    "Zaznaczono piktogramy podstawowe. Pominięto ich usunięcie",
    "Musisz zaznaczyć przynajmniej jeden piktogram",
    "Do edycji zaznacz tylko jeden piktogram",
    "Aby przenosić piktogramy, przejdź do zakładki Kategorie",
    "Nie można skopiować piktogramu do jego własnego wnętrza.",
    "Do edycji zaznacz jedną komendę",
    "Musisz zaznaczyć przynajmniej jedną komendę",
    "Do zmiany miejsca zaznacz przynajmniej jedną komendę",
};

/// The ways to the screens that lie deepest, which chance alone reaches in some walks and not in others: the names
/// tapped from the home menu, a folder of symbols tapped by its name in the language on show, a text typed and
/// entered, and the names tapped after that.
struct Way {
    QString screen;
    /// The setting that takes the way's module off the home menu.
    QString shownBy;
    QStringList to;
    int folder = 0;
    QString typed;
    QStringList then;
};

const QList<Way> kWays{
    // The home menu's own entries. A carer can take some of the modules off it, which the walk may do early on, and two
    // lie on its second page.
    {.screen = "BoardScreen", .shownBy = "displayBookInMenu", .to = {"Książka komunikacyjna"}},
    {.screen = "LibraryScreen", .shownBy = "displayDatabaseInMenu", .to = {"Biblioteka symboli"}},
    {.screen = "PassportScreen", .shownBy = "displayPassportInMenu", .to = {"Paszport"}},
    {.screen = "TasksScreen", .shownBy = "displayTasksInMenu", .to = {"Zadania"}},
    {.screen = "CommunityScreen", .shownBy = "displayResourcesInMenu", .to = {"Społeczność"}},
    {.screen = "GamesScreen", .shownBy = "displayGamesInMenu", .to = {"Gry"}},
    {.screen = "TablesScreen", .to = {"Tablice komunikacyjne"}},
    {.screen = "SettingsScreen", .to = {"Ustawienia"}},
    {.screen = "GuideScreen", .to = {"Przewodnik"}},
    {.screen = "AboutScreen", .to = {"O aplikacji"}},
    {.screen = "EnlargedSentence",
     .shownBy = "displayBookInMenu",
     .to = {"Książka komunikacyjna", "Narzędzia", "Powiększ wyrażenie"}},
    {.screen = "EditorScreen",
     .shownBy = "displayDatabaseInMenu",
     .to = {"Biblioteka symboli", "Tryb edycji", "Dodaj", "Nowy symbol w edytorze"},
     .typed = "kubek"},
    // A new symbol's picture begins in the painter, here with the gallery's photo; a photo added as a layer after that
    // goes to the crop first.
    {.screen = "CropScreen",
     .shownBy = "displayDatabaseInMenu",
     .to = {"Biblioteka symboli", "Tryb edycji", "Dodaj", "Nowy symbol w edytorze"},
     .typed = "kubek",
     .then = {"Z galerii", "Gotowe", "Z galerii"}},
    {.screen = "TaskEditorPanel",
     .shownBy = "displayTasksInMenu",
     .to = {"Zadania", "Szablony", "Nowy szablon"},
     .typed = "Mycie",
     .then = {"Edytuj"}},
    // The folder of fruit, the first that the game offers.
    {.screen = "SlicingScreen",
     .shownBy = "displayGamesInMenu",
     .to = {"Gry", "Cięcie", "Bez bomb", "Graj"},
     .folder = 3,
     .then = {"Gotowe"}},
    {.screen = "CandyScreen", .shownBy = "displayGamesInMenu", .to = {"Gry", "Trzy w rzędzie", "Łatwy", "Graj"}},
    {.screen = "ColourScreen",
     .shownBy = "displayGamesInMenu",
     .to = {"Gry", "Kolorowanka z pamięci", "Łatwy", "Graj"}},
    {.screen = "UsageScreen", .to = {"Ustawienia", "Opiekun", "Statystyki użycia symboli"}},
};

/// Once this share of the walk is done, a step that goes home takes the way to a screen of `kWays` not on show yet.
constexpr int kWaysAfterPercent = 75;

class RandomInputTest : public Journey {
protected:
    /// With a microphone that hears something: one that hears nothing is a fault of the device, which the app reports.
    /// And with a photo in the gallery, so that a picture taken from it leads on to the crop, as it does for a carer.
    void Start() {
        const QString photo = folder.filePath("photo.jpg");
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(photo));
        system.chosen = {photo};
        LaunchAtHome();
        microphone->sound = QList<float>(1'000, 0.5F);
    }

    /// A place on a control that a tap can reach, or now and then anywhere in the window.
    QPointF AnyPlace() {
        QQuickItem* root = Stage::Instance()->Root();
        QList<Selectable*> controls = ControlsOf(root);
        controls.removeIf([&](const Selectable* control) {
            // Or half of all steps would lead home.
            return control->IsGlobal() || !root->contains(control->Rectangle().center()) ||
                   ControlAt(root, control->Rectangle().center()) != control;
        });
        if (controls.isEmpty() || chance.Below(20) == 0) {
            return {1.0 + chance.Below(1270), 1.0 + chance.Below(790)};
        }
        // Half of the time, one of the controls pressed least so far here, so that the walk goes deeper than chance
        // alone would take it: to the editors behind a selection, for one.
        const Selectable* control = chance.AnyOf(controls);
        if (chance.Below(2) == 0) {
            const auto presses = [&](const Selectable* candidate) { return pressed.value(KeyOf(candidate)); };
            const int fewest = presses(*std::ranges::min_element(controls, {}, presses));
            controls.removeIf([&](const Selectable* candidate) { return presses(candidate) != fewest; });
            control = chance.AnyOf(controls);
        }
        ++pressed[KeyOf(control)];
        return control->Rectangle().center();
    }

    /// A control by the surface it is on and its name. The cells of a grid count as one, or the hundreds of symbols
    /// would each be pressed before any tool beside them.
    static QString KeyOf(const Selectable* control) {
        const Surface* top = TopmostSurface(Stage::Instance()->Root());
        const QString name = qobject_cast<const GridElement*>(control) ? QString("cell") : control->Name();
        return (top ? TypeOf(top) : QString()) + '/' + name;
    }

    /// By the home button, or by the back key while a dialog covers it.
    void GoHome() {
        if (!View_Menu::Instance()->IsActive()) {
            const QString home = TextTranslationModule::GetWord("Menu główne");
            Screen().Find(home) ? Screen().Tap(home) : Screen().Press(Qt::Key_Escape);
        }
    }

    /// Whether the home menu is on top, with nothing over it.
    static bool AtHome() {
        if (!Stage::Instance()) {
            return false;
        }
        const Surface* top = TopmostSurface(Stage::Instance()->Root());
        return View_Menu::Instance()->IsActive() && top && TypeOf(top) == "HomeScreen";
    }

    /// Once home, one of the entries of the menu that were opened least, so that each module gets its share of the walk
    /// whatever chance does.
    void GoHomeAndOpenAnything() {
        GoHome();
        if (View_Menu::Instance()->IsActive()) {
            QList<Selectable*> entries = ControlsOf(TopmostSurface(Stage::Instance()->Root()));
            entries.removeIf([](const Selectable* control) { return control->IsGlobal(); });
            if (!entries.isEmpty()) {
                const auto opens = [&](const Selectable* entry) { return opened.value(entry->Name()); };
                const int fewest = opens(*std::ranges::min_element(entries, {}, opens));
                entries.removeIf([&](const Selectable* entry) { return opens(entry) != fewest; });
                const Selectable* entry = chance.AnyOf(entries);
                ++opened[entry->Name()];
                Note("open " + entry->Name());
                Screen().TapAt(entry->Rectangle().center());
            }
        }
    }

    /// Takes the way to a screen of `kWays` that was not on show, if any, the one tried least so far: a way that some
    /// state blocks does not stand before the others. The walk goes on from there.
    bool TakeAWay() {
        QList<const Way*> open;
        for (const Way& candidate : kWays) {
            if (!reached.contains(candidate.screen) && !taken.contains(candidate.screen)) {
                open.append(&candidate);
            }
        }
        if (open.isEmpty()) {
            return false;
        }
        const Way* way =
            *std::ranges::min_element(open, {}, [&](const Way* candidate) { return tries.value(candidate->screen); });
        ++tries[way->screen];
        taken.insert(way->screen);
        Note("way to " + way->screen);
        // What a screen asks on the way out, such as whether to drop a change, is answered yes.
        const QString home = TextTranslationModule::GetWord("Menu główne");
        const QString yes = TextTranslationModule::GetWord("Tak");
        for (int attempt = 0; attempt < 6 && Stage::Instance() && !AtHome(); ++attempt) {
            if (Screen().Find(yes)) {
                Screen().Tap(yes);
            } else {
                attempt % 2 == 0 && Screen().Find(home) ? Screen().Tap(home) : Screen().Press(Qt::Key_Escape);
            }
            Screen().Settle();
        }
        // A yes that quit the app: the walk starts it again.
        if (!Stage::Instance()) {
            taken.remove(way->screen);
            return true;
        }
        // Some state of a screen keeps the walk there, such as a table being edited; a later step tries again, as it
        // does when something that the way taps is not on show.
        if (!AtHome()) {
            taken.remove(way->screen);
            blocked[way->screen] = "no way home from " + TypeOf(TopmostSurface(Stage::Instance()->Root()));
            return false;
        }
        // A module that the walk took off the home menu comes back on it as a carer brings it back.
        if (!way->shownBy.isEmpty() && Settings::GetVariantsObjCurrentID(way->shownBy) == 0 &&
            !TapAll(*way, {"Ustawienia", "Opiekun", Settings::Get<VariantsObj>(way->shownBy)->Label(), "Zapisz"})) {
            taken.remove(way->screen);
            return true;
        }
        const PictogramPtr folder = way->folder != 0 ? Data::GetPictogram(way->folder) : nullptr;
        if (!TapAll(*way, way->to) || (folder && !TapShown(*way, folder->GetName()))) {
            taken.remove(way->screen);
            return true;
        }
        if (!way->typed.isEmpty()) {
            Screen().Type(way->typed);
            Screen().Press(Qt::Key_Return);
            Calm();
        }
        if (!TapAll(*way, way->then) || !Stage::Instance()) {
            taken.remove(way->screen);
            return true;
        }
        Screen().Settle();
        // Every name was on show, and still the screen may not be, such as when a message came up instead.
        if (!SurfacesOnShow().contains(way->screen)) {
            taken.remove(way->screen);
            blocked[way->screen] = "the way ended on " + TypeOf(TopmostSurface(Stage::Instance()->Root()));
        }
        return true;
    }

    /// Half a second of real time, in which pictures read by the workers arrive: the painter, for one, opens a moment
    /// after the editor.
    static void Calm() {
        const QDeadlineTimer calm(std::chrono::milliseconds(500));
        EXPECT_TRUE(StepUntil([&] { return calm.hasExpired(); }));
    }

    /// Taps those names, in the language on show, in turn, and says whether each was on show.
    bool TapAll(const Way& way, const QStringList& names) {
        return std::ranges::all_of(
            names, [&](const QString& name) { return TapShown(way, TextTranslationModule::GetWord(name)); });
    }

    /// Taps the control of that name, and says whether it was on show.
    bool TapShown(const Way& way, const QString& word) {
        if (!Stage::Instance()) {
            return false;
        }
        Screen().Settle();
        // The home menu may be on its other page, where the walk left it.
        if (!Screen().Find(word) && AtHome()) {
            // One button turns the page either way, named for where it leads.
            for (const QString& turn : {QString("Więcej"), QString("Początek")}) {
                if (Screen().Find(TextTranslationModule::GetWord(turn))) {
                    Screen().Tap(TextTranslationModule::GetWord(turn));
                    Screen().Settle();
                    break;
                }
            }
        }
        if (!Screen().Find(word)) {
            blocked[way.screen] = "no " + word + " on " + TypeOf(TopmostSurface(Stage::Instance()->Root()));
            return false;
        }
        Screen().Tap(word);
        Calm();
        return true;
    }

    void Note(const QString& step) {
        steps.append(step);
        if (steps.size() > kStepsShown) {
            steps.removeFirst();
        }
    }

    /// The types of the surfaces on show, covered or not.
    static QSet<QString> SurfacesOnShow() {
        QSet<QString> types;
        for (QQuickItem* item : VisibleItems(Stage::Instance()->Root())) {
            if (qobject_cast<Surface*>(item)) {
                types.insert(TypeOf(item));
            }
        }
        return types;
    }

    /// Records what is on show, and fails on an error dialog or a warning that the input did not ask for.
    void Look() {
        reached.unite(SurfacesOnShow());
        QStringList deliberate;
        std::ranges::transform(kDeliberateWarnings, std::back_inserter(deliberate), TextTranslationModule::GetWord);
        QStringList warnings = Warnings();
        warnings.removeIf([&](const QString& message) { return deliberate.contains(message); });
        for (const QString& message : Messages(InfoType::Error) + warnings) {
            ADD_FAILURE() << "Shown: " << message.toStdString() << "\nafter " << steps.join(" | ").toStdString();
        }
    }

    Chance chance;
    QStringList steps;
    /// The types of the surfaces that were on show, covered or not: screens, panels and dialogs.
    QSet<QString> reached;
    /// How often each control was pressed, by `KeyOf`.
    QHash<QString, int> pressed;
    /// How often each entry of the home menu was opened by a step that went home.
    QHash<QString, int> opened;
    /// The screens of `kWays` to which the walk was led, and which came on show.
    QSet<QString> taken;
    /// How often the way to each screen was tried.
    QHash<QString, int> tries;
    /// Why the way to a screen could not be taken, the last time it was tried.
    QHash<QString, QString> blocked;
};

// The journey fails by itself on a QML warning or a logged error.
TEST_F(RandomInputTest, TapsDragsAndBackKeysBreakNothing) {
    Start();
    const int rounds = Rounds(300, 20'000);
    int round = 0;
    for (; round < rounds && !HasFailure(); ++round) {
        const int kind = chance.Below(100);
        if (!Stage::Instance()) {
            Note("start");
            Start();  // It was told to quit.
        } else if (chance.Below(kHomeEvery) == 0) {
            if (round < rounds * kWaysAfterPercent / 100 || !TakeAWay()) {
                Note("home");
                GoHomeAndOpenAnything();
            }
        } else if (kind < 3) {
            Note("back");
            Screen().Press(Qt::Key_Escape);
        } else if (kind < 8) {
            Note("type");
            Screen().Type("ko");
        } else if (kind < 20) {
            const QPointF from = AnyPlace();
            const QPointF to = AnyPlace();
            Note(QString("drag %1,%2 %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
            Screen().Drag(from, to);
        } else {
            const QPointF place = AnyPlace();
            Note(QString("tap %1,%2").arg(place.x()).arg(place.y()));
            Screen().TapAt(place);
        }
        if (Stage::Instance()) {
            Look();
        }
        if ((round + 1) % kProgressEvery == 0) {
            std::cout << "Step " << round + 1 << " of " << rounds << ", " << reached.size()
                      << " kinds of surface on show so far" << std::endl;
        }
    }

    // The sign-in screen comes only before the home menu, and the home menu after every screen.
    const QSet<QString> screens = QmlTypesBasedOn("ScreenPage") - QSet<QString>{"LoginScreen", "HomeScreen"};
    const QSet<QString> missed = screens - reached;
    QStringList sorted = reached.values();
    sorted.sort();
    std::cout << "In " << round << " steps, reached " << screens.size() - missed.size() << " of the " << screens.size()
              << " screens that the home menu leads to, " << taken.size() << " of them by a way taken for it ("
              << taken.values().join(", ").toStdString() << ")"
              << (missed.isEmpty() ? QString() : "; not " + missed.values().join(", ")).toStdString()
              << ".\nOn show were " << sorted.join(", ").toStdString() << '.' << std::endl;
    // A full run reaches every screen that the home menu leads to, directly or further on.
    if (IsFullRun()) {
        EXPECT_TRUE(missed.isEmpty());
    }
    for (const QString& screen : missed) {
        if (blocked.contains(screen)) {
            std::cout << "The way to " << screen.toStdString() << " was blocked: " << blocked[screen].toStdString()
                      << std::endl;
        }
    }
}

}  // namespace
}  // namespace ovra::test

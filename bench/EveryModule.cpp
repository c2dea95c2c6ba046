/*
 * Drives the running app through a fixed list of screens, each visit starting and ending at the
 * home menu. A visit is a pair of functions, one that opens a screen by taps or a direct call and
 * one that leaves it. The loop waits for the home menu to give way, for a frame and for the
 * pictures, notes the topmost surface, then closes and waits for home again. The first failure
 * throws, so later visits are not made.
 */
#include "bench/EveryModule.h"

#include "communication/board/View_Main.h"
#include "data/Data.h"
#include "imaging/painter/Painter.h"
#include "library/editor/View_EditElement.h"
#include "library/pickers/View_PickElements.h"
#include "personal/tutorials/Tutorial.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/Stage.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"
#include "web/backups/View_Backups.h"
#include "web/community/View_Resources.h"

namespace ovra::bench {
namespace {

// Applies to each wait anew, not to a whole visit: a visit of four taps may spend it once per
// name.
constexpr Seconds kScreenLimit{60};
/// After the screen is painted: long enough for what a screen fetches from the service to arrive and be shown.
constexpr Seconds kLook{1};

QString TopSurface() {
    // QML adds a suffix to the class names of its types, so HomeScreen_QMLTYPE_12 is cut to
    // HomeScreen. The answer is empty when there is no surface.
    const Surface* top = TopmostSurface(Stage::Instance()->Root());
    return top ? QString(top->metaObject()->className()).section("_QML", 0, 0) : QString();
}

bool AtHome() {
    // The menu being active is not enough: a surface above it or a load bar still on show means
    // that home is not reached.
    return View_Menu::Instance()->IsActive() && TopSurface() == "HomeScreen" && !LoadBar::IsActive();
}

/// Taps the control of that name once a tap can reach it.
void TapWhenThere(AppRun& app, const QString& name) {
    const QString word = TextTranslationModule::GetWord(name);
    if (!WaitUntil([&] { return app.Find(word) != nullptr; }, kScreenLimit)) {
        throw std::runtime_error("Nothing to tap named " + word.toStdString() + " on " + TopSurface().toStdString());
    }
    app.Tap(word);
    // Lets the tap's effect reach a frame before the next name is looked for.
    app.WaitForNextFrame();
}

std::function<void(AppRun&)> Taps(const QStringList& names) {
    // The names are copied into the function, because it runs long after the caller's list is
    // gone.
    return [names](AppRun& app) {
        for (const QString& name : names) {
            TapWhenThere(app, name);
        }
    };
}

/// As the home button does, also where a game has put the navigation bar away.
void LeaveForHome() {
    if (View* current = View_LeftMenu::Instance()->GetCurrentView(); current && current != View_Menu::Instance()) {
        current->Disable();
    }
    View_Menu::Instance()->Enable();
}

// An entry that gives only the way in leaves through LeaveForHome; the painter and the backups
// name their own way out, as they need a step before it.
struct Visit {
    std::function<void(AppRun&)> open;
    VoidMethod close = LeaveForHome;
};

/// A symbol of the board on show, for the editor.
PictogramPtr SomeSymbol() {
    // Cells without a symbol are passed over and the first one found is taken.
    for (const GridElement* cell : View_Main::Instance()->Container().Elements()) {
        if (const PictogramPtr symbol = cell->Symbol()) {
            return symbol;
        }
    }
    throw std::runtime_error("The board shows no symbol");
}

QList<Visit> Visits(const PictogramPtr& symbol) {
    constexpr int kPainterSide = 1000;
    // Nothing opens while this list is built. The singletons and words are looked up when a visit
    // runs, and the symbol is held by the function that needs it.
    return {
        {Taps({"Tablice komunikacyjne"})},
        {Taps({"Biblioteka symboli"})},
        // The editor of a symbol, with the composer of its picture under it.
        {[symbol](AppRun&) { View_EditElement::Instance()->Enable(symbol); }},
        {[](AppRun&) { Painter::Open(kPainterSide, kPainterSide, {}); },
         [] {
             Painter::Instance()->Cancel();
             LeaveForHome();
         }},
        {Taps({"Paszport"})},
        {Taps({"Zadania"})},
        {[](AppRun&) { Tutorial::Instance()->Enable(); }},
        {Taps({"Społeczność"})},
        {[](AppRun& app) {
            Taps({"Społeczność"})(app);
            View_Resources::Instance()->EnableMailer();
        }},
        {[](AppRun& app) {
            Taps({"Społeczność"})(app);
            View_Resources::Instance()->EnableGlobal();
        }},
        {Taps({"Gry"})},
        {Taps({"Gry", "Trzy w rzędzie", "Łatwy", "Graj"})},
        {Taps({"Gry", "Kolorowanka z pamięci", "Łatwy", "Graj"})},
        {[](AppRun& app) {
            Taps({"Gry", "Puzzle", "Łatwy (2x2)", "Graj"})(app);
            // The cast gives null when another kind of picker is in use; the wait then runs out
            // and throws rather than reaching the elements below.
            const auto* picker = dynamic_cast<View_PickElements*>(SymbolPicker::Instance());
            if (!WaitUntil([picker] { return picker && !picker->Container().Elements().isEmpty(); })) {
                throw std::runtime_error("The jigsaw's picker shows no symbol");
            }
            // The symbol to tap depends on the profile, so its name is read from the picker once
            // that has elements.
            Taps({picker->Container().Elements().first()->Symbol()->GetName(), "Gotowe"})(app);
        }},
        {Taps({"Gry", "Cięcie", "Bez bomb", "Graj", "owoce", "Gotowe"})},
        {Taps({"Ustawienia"})},
        {Taps({"Ustawienia", "Opiekun", "Kopie zapasowe"}),
         [] {
             View_Backups::Instance()->Close();
             LeaveForHome();
         }},
        {[](AppRun&) { UserConfig::Instance()->ShowStatisticsForPictograms(); }},
    };
}

}  // namespace

QStringList VisitEveryModule(AppRun& app) {
    QStringList tops;
    // The symbol is taken from the board before anything is left or opened.
    const QList<Visit> visits = Visits(SomeSymbol());
    LeaveForHome();
    if (!WaitUntil(AtHome)) {
        throw std::runtime_error("The home menu did not come up");
    }
    for (const Visit& visit : visits) {
        visit.open(app);
        if (!WaitUntil([] { return !AtHome(); }, kScreenLimit) || !app.WaitForNextFrame() ||
            !WaitUntil([&] { return app.PicturesReady(); }, kScreenLimit)) {
            throw std::runtime_error("A module's screen did not open after " + tops.join(", ").toStdString());
        }
        WaitFor(kLook);
        app.WaitForNextFrame();
        // Read before closing, as the home menu would be on top afterwards; the error below also
        // relies on the last entry being this visit.
        tops.append(TopSurface());
        visit.close();
        if (!WaitUntil(AtHome, kScreenLimit) || !app.WaitForNextFrame()) {
            throw std::runtime_error("No way home from " + tops.last().toStdString());
        }
    }
    return tops;
}

}  // namespace ovra::bench

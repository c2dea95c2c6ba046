#include "access/VirtualMouse.h"
#include "data/Data.h"
#include "framework/scene/Notices.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/crop/PictogramCrop.h"
#include "library/pickers/View_PickElements.h"
#include "personal/tutorials/Tutorial.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/records/TaskLists.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/console/ConsoleManager.h"
#include "ui/dialogs/PopUpColorText.h"
#include "ui/dialogs/TimePicker.h"
#include "ui/grid/GridElement.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/system/CameraDialog.h"
#include "ui/system/GalleryDialog.h"
#include "web/community/catalogue/Resources_Global.h"
#include "web/messages/chat/MailComposer.h"
#include "web/messages/chat/View_SendMessage.h"

namespace ovra::test {
namespace {

/// Presses every control of the app until none is new, and checks the scan on whatever comes up.
class EveryScreenTest : public Journey {
protected:
    void Explore() {
        constexpr int kMostSteps = 1500;
        QStringList way;
        for (int step = 0; step < kMostSteps && !HasFailure(); ++step) {
            KeepScanning();
            CheckTheScan();
            Selectable* control = NextToTry();
            if (!control) {
                if (Top() == "HomeScreen") {
                    return;
                }
                LeaveBySwitch();
                way.clear();
                continue;
            }
            const QString key = KeyOf(*control);
            std::cout << key.toStdString() << std::endl;
            way.append(Place());
            control->Activate();
            KeepScanning();
            // A control that led further in is pressed again for as long as something there is new.
            const qsizetype earlier = way.indexOf(Place());
            way.resize(earlier < 0 ? way.size() : earlier);
            constexpr int kMostReturns = 60;
            if (earlier >= 0 || !NextToTry() || ++returns_[key] == kMostReturns) {
                tried_.insert(key);
            }
        }
    }

    void CheckTheScan() {
        const QStringList names = Screen().ControlNames();
        if (checked_.contains(Top() + u'/' + QString::number(names.size()))) {
            return;
        }
        checked_.insert(Top() + u'/' + QString::number(names.size()));
        const QString surface = Top();
        SCOPED_TRACE(surface.toStdString());
        if (!seen.contains(surface)) {
            seen.insert(surface);
            Screen().Screenshot("screens/" + surface);
        }

        // What a finger can reach on the topmost surface and on the navigation bar, a switch must reach too.
        QList<QPointer<Selectable>> missed;
        for (Selectable* control :
             ControlsOf(TopSurface()) + ControlsOf(Stage::Instance()->LayerItem(Layer::Navigation))) {
            if (ControlAt(Stage::Instance()->Root(), control->Rectangle().center()) == control || control->IsGlobal()) {
                EXPECT_FALSE(control->Name().isEmpty()) << TypeOf(control).toStdString();
                missed.append(control);
            }
        }
        constexpr int kLongestScan = 400;
        for (int step = 0; step < kLongestScan && !missed.isEmpty() && Top() == surface; ++step) {
            FrameLoop::Instance()->Step(Seconds{1});
            HandleEvents();
            missed.removeIf([](const Selectable* control) {
                return !control || !control->isEnabled() || !control->isVisible() ||
                       control == VirtualMouse::Instance()->Scanner()->CurrentButton();
            });
        }
        for (const Selectable* control : std::as_const(missed)) {
            ADD_FAILURE() << "Never highlighted: " << control->Name().toStdString();
        }
    }

    /// Goes home with the switch alone.
    void LeaveBySwitch() {
        const QString from = Top();
        for (int attempt = 0; attempt < 8 && Top() != "HomeScreen"; ++attempt) {
            QStringList scanned;
            std::ranges::transform(ControlsOf(TopSurface()), std::back_inserter(scanned), &Selectable::Name);
            QStringList exits{"Anuluj", "Zamknij", "Zamknij konsolę", "Nie", "OK"};
            exits.removeIf([&](const QString& name) { return !scanned.contains(name) || Top().endsWith("Screen"); });
            // The slicing game hides the navigation bar and has a way out of its own.
            if (Top() == "SlicingScreen") {
                exits = {"Zakończ"};
            }
            // Going home from unsaved work asks first, and the way out is to let the work go.
            if (scanned.contains("Tak") && Screen().Shows("Odrzucić zmiany?")) {
                exits = {"Tak"};
            }
            const QString before = Top();
            SelectBySwitch(Screen(), exits.value(0, "Menu główne"));
            // Some ways out finish work in the background first, as a cancelled export does with the pictures it is
            // writing; under load that takes a while of real time, which stepped frames do not give it.
            std::ignore = StepUntil([&] { return Top() != before; }, Seconds{5});
            KeepScanning();
            // A dialog that asks for text lies under the keyboard until the way out comes to it.
            CheckTheScan();
        }
        EXPECT_EQ(Top(), "HomeScreen") << "No way out of " << from.toStdString();
    }

    /// Undoes what the walk itself has chosen in the settings, and waits out long work.
    void KeepScanning() {
        for (const auto& [setting, variant] : {std::pair{"virtualMouse", "switchCtrl"},
                                               {"language", "Polish"},
                                               {"reversed_switch", "no"},
                                               {"ovraKeyboard", "yes"}}) {
            if (Settings::CheckVariant(setting) != variant) {
                Choose(setting, variant);
            }
        }
        Screen().Settle();
        ASSERT_TRUE(StepUntil([] { return !Notices::Instance()->IsBusy(); }));
    }

    QSet<QString> seen;

private:
    static Surface* TopSurface() { return TopmostSurface(Stage::Instance()->Root()); }
    static QString Top() { return TypeOf(TopSurface()); }

    static bool IsCategoryTab(const Selectable& control) { return TypeOf(&control) == "CatBtn"; }

    /// The settings screen is one place for each of its categories.
    static QString Place() {
        const View* screen = View_LeftMenu::Instance()->GetCurrentView();
        QString place = Top() + (Top().endsWith("Screen") && screen->InEditMode() ? " editing" : "");
        for (const Selectable* control : ControlsOf(TopSurface())) {
            if (IsCategoryTab(*control) && control->property("checked").toBool()) {
                place += u'/' + control->Name();
            }
        }
        return place;
    }

    /// Tiles, keys and rows of a list are alike enough for one to stand for all.
    static QString KeyOf(const Selectable& control) {
        const auto* tile = qobject_cast<const GridElement*>(&control);
        const bool alike =
            tile || control.Name().size() == 1 || (Top() == "ListDialog" && control.Name().contains(u'('));
        if (IsCategoryTab(control)) {
            return Top() + u'/' + control.Name();
        }
        return Place() + u'/' + (alike ? TypeOf(&control) : control.Name().section(u':', 0, 0)) +
               (tile && tile->Look().folder ? "/" : "");
    }

    /// The rows of a category of settings come before the tab that leads on to the next one, so that the walk goes
    /// through every category's rows and presses each tab once.
    Selectable* NextToTry() const {
        const QStringList spoilTheWalk{"Wyjdź", "Pasek wyrażenia"};
        const QList<Selectable*> scanned = ScanList::Of(Stage::Instance()->Root()).controls;
        for (const bool tabs : {false, true}) {
            for (Selectable* control : scanned) {
                if (IsCategoryTab(*control) == tabs && !control->IsGlobal() &&
                    !spoilTheWalk.contains(control->Name()) && !tried_.contains(KeyOf(*control))) {
                    return control;
                }
            }
        }
        return nullptr;
    }

    QSet<QString> checked_;
    QSet<QString> tried_;
    QHash<QString, int> returns_;
};

TEST_F(EveryScreenTest, ASwitchReachesEachControlAndAWayOut) {
    Launch();
    ASSERT_TRUE(StepUntil([this] { return Screen().Find(TextTranslationModule::GetWord("Zaloguj się")); }));
    KeepScanning();
    CheckTheScan();
    Quit();
    QDir(folder.path()).removeRecursively();

    LaunchAtHome();
    // No control opens these, or only after a certain choice.
    system.hasCamera = true;
    const auto select = [this](const QStringList& names) {
        std::ranges::for_each(names, [this](const QString& name) { SelectBySwitch(Screen(), name); });
    };
    for (const VoidMethod& open : std::initializer_list<VoidMethod>{
             [] {
                 TimePicker::Create(
                     {{.current = 1, .max = 9}}, [](const auto&) {}, "Czas");
             },
             [] {
                 PopUpColorText::Enable(
                     {.title = "Grupa", .acceptCaption = "OK", .backCaption = "Anuluj", .colors = {Qt::red}});
             },
             [this] { CameraDialog::Create(system, [](const QImage&) {}); },
             [] { GalleryDialog::Create(Gallery::Choice::Several, {}, [](const QStringList&) {}, {}); },
             [] { ConsoleManager::Instance()->CloseOpen(); }, [] { SymbolEnlarger::Instance()->Enlarge(26); },
             [] { PictogramCrop::Open(QImage(300, 200, QImage::Format_ARGB32), {}); },
             // The message with a title opens from the mailbox, which needs a service; the composer opens from a chat.
             [] { View_SendMessage::Instance()->Enable(); },
             [] {
                 MailComposer::Instance()->EnableWrite(Json{{"id", "2"}, {"client", "Bartek"}});
             },
             // The screen that lies under the list of clips, once the list is gone some other way.
             [] {
                 Tutorial::Instance()->Enable();
                 Tutorial::Instance()->HelpList()->Clear();
             },
             [&] {
                 select({"Książka komunikacyjna", "Tryb edycji", "Zaznacz: ja", "Wygląd"});
             },
             [&] {
                 select(
                     {"Tablice komunikacyjne", "Tryb edycji", "Zaznacz: Dzień dobry", "Zmień", "Gotowe", "OK", "Tak"});
             },
             [&] {
                 select({"Biblioteka symboli", "Tryb edycji", "Zaznacz: ja", "Edytuj"});
             },
             // The walk leaves the carer's page for the next category before it comes to its buttons.
             [&] {
                 select({"Ustawienia", "Opiekun", "Kopie zapasowe", "Utwórz kopię zapasową"});
             },
             [&] {
                 select({"Ustawienia", "Opiekun", "Statystyki użycia symboli"});
             },
             [&] {
                 // An own symbol's picture with a layer on it: the composer's layer tools, and the crop on the way.
                 Data::GetPictogram(Data::AddPictogram(0))->SetName("kubek");
                 select({"Biblioteka symboli", "Tryb edycji", "Zaznacz: kubek", "Edytuj", "Piktogram", "ja", "Gotowe",
                         "Gotowe"});
                 EXPECT_EQ(PictogramComposer::Instance()->Layers().size(), 1);
             },
             // The games share their level and play buttons, which the walk presses for the first game alone.
             [&] {
                 select({"Gry", "Kolorowanka z pamięci", "Łatwy", "Graj"});
             },
             // The catalogue comes from the service a moment after its tab is pressed.
             [&] {
                 select({"Społeczność", "Katalog zasobów"});
                 ASSERT_TRUE(StepUntil([] { return Resources_Global::Instance()->IsLoaded(); }));
                 Screen().Settle();
                 select({Resources_Global::Instance()->Categories().value(0)->Tiles().value(0)->Text()});
             },
             [&] {
                 TaskLists lists;
                 lists.templates = {Task()};
                 lists.templates[0].name = "Mycie";
                 lists.SaveToFile();
                 select({"Zadania", "Szablony", "Edytuj"});
             },
             // The games behind a picker: a symbol for the jigsaw, a category for the slicing game.
             [&] {
                 select({"Gry", "Puzzle", "Łatwy (2x2)", "Graj"});
                 const auto* picker = dynamic_cast<View_PickElements*>(SymbolPicker::Instance());
                 ASSERT_TRUE(picker && !picker->Container().Elements().isEmpty());
                 select({picker->Container().Elements().first()->Symbol()->GetName(), "Gotowe"});
             },
             [&] {
                 select({"Gry", "Cięcie", "Bez bomb", "Graj", "owoce", "Gotowe"});
             }}) {
        KeepScanning();
        open();
        KeepScanning();
        CheckTheScan();
        LeaveBySwitch();
    }
    Explore();

    const QSet<QString> endByThemselves{"BusyOverlay", "ProgressOverlay"};
    // The community screen is only its tabs, which each of its panels carries over it.
    const QSet<QString> alwaysCovered{"CommunityScreen"};
    EXPECT_THAT((QmlTypesBasedOn("Surface") - seen - endByThemselves - alwaysCovered).values().join(u' ').toStdString(),
                testing::IsEmpty());
}

}  // namespace
}  // namespace ovra::test

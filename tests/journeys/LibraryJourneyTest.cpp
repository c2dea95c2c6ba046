#include <QImageReader>

#include "access/AccessSettings.h"
#include "communication/board/View_Main.h"
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/text/TextFormat.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/crop/PictogramCrop.h"
#include "library/book/View_Book.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/Stage.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// What a carer does with their own symbols, from the home menu to the board and back, by touch.
class LibraryJourney : public Journey {
protected:
    /// Symbols and own names are not in the translation table.
    void TapNamed(const QStringList& names) {
        for (const QString& name : names) {
            Screen().Tap(name);
        }
    }

    void Taps(const QStringList& polishNames) {
        for (const QString& name : polishNames) {
            Tap(name);
        }
    }

    /// Taps a control whose caption is a translated pattern with a number in it.
    void TapCounted(const QString& polishPattern, int count) {
        Screen().Tap(TextTranslationModule::GetCounted(polishPattern, {QString::number(count)}));
    }

    void Answer(const QString& text) {
        Screen().Type(text);
        Screen().Press(Qt::Key_Return);
    }

    /// A photo of that size, a plain colour with a darker square in the middle.
    QString Photo(const QString& name, QSize size, const QColor& color) const {
        const QString path = folder.filePath("photos/" + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(color);
        for (int y = size.height() / 4; y < size.height() * 3 / 4; ++y) {
            for (int x = size.width() / 4; x < size.width() * 3 / 4; ++x) {
                photo.setPixelColor(x, y, color.darker());
            }
        }
        EXPECT_TRUE(photo.save(path));
        return path;
    }

    /// The picture files of an own symbol from the largest level down, each read back as a JPEG.
    static QList<QSize> Levels(int symbol) {
        QList<QSize> sizes;
        for (auto level = kImageSizes.rbegin(); level != kImageSizes.rend(); ++level) {
            const QString path = ImageUtility::GetCustomImagePath(QString("%1.jpg").arg(symbol), *level);
            if (QFileInfo::exists(path)) {
                QImageReader reader(path);
                EXPECT_EQ(reader.format(), "jpeg") << path.toStdString();
                sizes.append(reader.read().size());
            }
        }
        return sizes;
    }

    [[nodiscard]] static int OwnNamed(const QString& name) {
        for (const auto& [id, symbol] : Data::Pictograms()) {
            if (symbol->IsCustom() && symbol->GetName() == name) {
                return id;
            }
        }
        return kNoSymbol;
    }

    /// The folders on the root's first page that hold the fewest symbols, so that what is added shows on their
    /// first page too; the smallest first.
    [[nodiscard]] static QList<int> SmallFolders() {
        QList<int> folders;
        for (const int id : Data::GetPictogram(0)->Children) {
            if (const PictogramPtr symbol = Data::GetPictogram(id); symbol && symbol->HasChildren()) {
                folders.append(id);
            }
        }
        std::ranges::stable_sort(folders, {}, [](int id) { return Data::GetPictogram(id)->Children.size(); });
        return folders;
    }

    [[nodiscard]] static QStringList Shown() {
        QStringList names;
        for (const EntryPtr& entry : View_Book::Instance()->Container().InitList()) {
            names.append(entry->GetName());
        }
        return names;
    }

    [[nodiscard]] static QStringList OnTheBoard() {
        QStringList names;
        for (const EntryPtr& entry : View_Main::Instance()->Container().InitList()) {
            names.append(entry->GetName());
        }
        return names;
    }

    bool WaitForTheBusyBar() {
        return StepUntil([] { return !LoadBar::IsActive(); });
    }

    void Look(const QString& name) {
        Screen().Screenshot(QString("library-%1-%2").arg(Lang::GetCurrentLanguage(), name));
    }

    /// Also in the smallest window and in portrait, then back.
    void LookInEveryShape(const QString& name) {
        for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
            Screen().Resize(size);
            Look(QString("%1-%2").arg(name).arg(size.width()));
        }
    }
};

TEST_F(LibraryJourney, AnOwnSymbolFromAPhotoGoesFromTheLibraryToTheBoardAndAway) {
    for (const auto& [language, cup] : {std::pair{"Polish", "kubek"}, std::pair{"English", "mug"}}) {
        SCOPED_TRACE(language);
        // A system whose gallery picks several pictures at once.
        system.apiLevel = 22;
        LaunchAtHome();
        Lang::SetLanguage(language);
        Choose("authorization", "yes");
        Settings::Get<InputFieldObj>("password")->SetValue("1234");
        Settings::Instance()->ValueChanged("password");

        Tap("Biblioteka symboli");
        Look("home");
        const QList<int> folders = SmallFolders();
        ASSERT_GE(folders.size(), 2);
        const QString first = Data::GetPictogramName(folders[0]);
        const QString second = Data::GetPictogramName(folders[1]);

        // Browse, hear a name, search and sort.
        TapNamed({first});
        EXPECT_EQ(View_Book::Instance()->Container().GetCurrentID(), folders[0]);
        const QString word = Shown().first();
        TapNamed({word});
        EXPECT_TRUE(StepUntil([&] { return !speech->spoken.isEmpty() && speech->spoken.last().trimmed() == word; }));
        Tap("Szukaj");
        Screen().Type(word.left(3));
        EXPECT_THAT(Shown(), Contains(word));
        Look("search");
        Tap("Zamknij wyszukiwanie");
        Taps({"Wszystkie"});
        const QStringList unsorted = Shown();
        View_Book::Instance()->Container().Parameters().SetSorting("Z-A");
        View_Book::Instance()->Container().Refresh();
        const QStringList descending = Shown();
        EXPECT_NE(descending, unsorted);
        EXPECT_GT(QString::localeAwareCompare(descending.first(), descending.last()), 0);
        View_Book::Instance()->Container().Parameters().SetSorting("");
        Taps({"Kategorie"});

        // Edit mode lies behind the lock.
        Tap("Tryb edycji");
        Answer("1234");
        ASSERT_TRUE(View_Book::Instance()->InEditMode());

        // A photo file becomes a new symbol in the folder on show.
        TapNamed({first});
        system.chosen = {Photo("cup.jpg", {1600, 1200}, Qt::darkRed)};
        Taps({"Dodaj", "Z galerii"});
        Answer(cup);
        ASSERT_TRUE(WaitForTheBusyBar());
        const int own = OwnNamed(cup);
        ASSERT_NE(own, kNoSymbol);
        EXPECT_THAT(Data::GetPictogram(own)->Parents, ElementsAre(folders[0]));
        EXPECT_THAT(Levels(own),
                    ElementsAre(QSize(1000, 750), QSize(700, 525), QSize(400, 300), QSize(150, 112), QSize(50, 37)));

        // Its words and grammar in the editor, its picture in the composer beside it.
        TapNamed({Fill(TextTranslationModule::GetWord("Zaznacz: {0}"), {cup})});
        Tap("Edytuj");
        LookInEveryShape("editor");
        TapCounted("{0} {0:Synonim|Synonimy|Synonimów}", 0);
        Tap("Dodaj");
        Answer(QString(cup) + "2");
        Tap("Zamknij");
        TapCounted("{0} {0:Sugestia|Sugestie|Sugestii}", 0);
        TapNamed({Data::GetPictogramName(Data::GetPictogram(0)->Children.first())});
        Tap("Gotowe");
        TapCounted("Gramatyka ({0} {0:Odmiana|Odmiany|Odmian})", 0);
        Screen().Tap(Fill(TextTranslationModule::GetWord("Typ: {0}"), {TextTranslationModule::GetWord("Inny")}));
        Tap("Rzeczownik");
        Tap("On");
        Look("grammar");
        Tap("Gotowe");

        Tap("Obróć w prawo");
        system.chosen = {Photo("dot.png", {300, 300}, Qt::darkBlue)};
        Tap("Z galerii");
        ASSERT_TRUE(StepUntil([this] { return Screen().Find(TextTranslationModule::GetWord("Mniejsza ramka")); }));
        LookInEveryShape("crop");
        Taps({"Mniejsza ramka", "Ramka w lewo", "Gotowe"});
        Taps({"Warstwa w prawo", "Powiększ warstwę", "Obróć warstwę w prawo"});
        LookInEveryShape("layer");
        Tap("Połącz warstwy");
        Screen().Tap(TextTranslationModule::GetWord("Nazwa symbolu"));
        Screen().Press(Qt::Key_A, Qt::ControlModifier);
        Screen().Type(QString(cup) + " Oli");
        Look("composer");
        Taps({"Zapisz", "Tak"});
        ASSERT_TRUE(WaitForTheBusyBar());
        const QString named = QString(cup) + " Oli";
        const PictogramPtr symbol = Data::GetPictogram(own);
        EXPECT_EQ(symbol->GetName(), named);
        EXPECT_THAT(symbol->GetSynonyms(), ElementsAre(QString(cup) + "2"));
        EXPECT_EQ(symbol->Suggestions.Size(), 1);
        EXPECT_EQ(symbol->type, Pictogram::NounWord);
        // Turned on its side: the levels are those of a picture 1200 wide and 1600 high.
        EXPECT_THAT(Levels(own),
                    ElementsAre(QSize(750, 1000), QSize(525, 700), QSize(300, 400), QSize(112, 150), QSize(37, 50)));
        EXPECT_TRUE(View_Book::Instance()->IsActive() && View_Book::Instance()->InEditMode());

        // Into the second folder.
        TapNamed({first, Fill(TextTranslationModule::GetWord("Zaznacz: {0}"), {named})});
        Tap("Przenieś");
        TapNamed({second});
        Tap("Tutaj");
        EXPECT_THAT(symbol->Parents, ElementsAre(folders[1]));

        // On the board, through its picker, and still there after a restart.
        Taps({"Menu główne", "Książka komunikacyjna", "Tryb edycji"});
        Answer("1234");
        Taps({"Dodaj", "Szukaj"});
        Screen().Type(cup);
        TapNamed({named});
        Tap("Gotowe");
        EXPECT_THAT(OnTheBoard(), Contains(named));
        Look("board");
        LaunchAtHome();
        Tap("Książka komunikacyjna");
        EXPECT_THAT(OnTheBoard(), Contains(named));
        EXPECT_EQ(Data::GetPictogram(own)->image, QString("%1.jpg").arg(own));

        // Three files at once make a folder of three.
        Taps({"Menu główne", "Biblioteka symboli", "Tryb edycji"});
        Answer("1234");
        system.chosen = {Photo("jabłko.jpg", {400, 300}, Qt::darkGreen), Photo("banan.png", {300, 400}, Qt::yellow),
                         Photo("chleb.jpg", {200, 200}, Qt::darkYellow)};
        Taps({"Dodaj", "Z galerii"});
        Answer("zakupy");
        ASSERT_TRUE(WaitForTheBusyBar());
        const int shopping = OwnNamed("zakupy");
        ASSERT_NE(shopping, kNoSymbol);
        // Each at the levels that its own size fills, and no larger.
        QMap<QString, QList<QSize>> children;
        for (const int child : Data::GetPictogram(shopping)->Children) {
            children.insert(Data::GetPictogramName(child), Levels(child));
        }
        EXPECT_EQ(children, (QMap<QString, QList<QSize>>{
                                {"jabłko", {{400, 300}, {150, 112}, {50, 37}}},
                                {"banan", {{300, 400}, {112, 150}, {37, 50}}},
                                {"chleb", {{150, 150}, {50, 50}}},
                            }));

        // Deleted with its own button, and its picture files go with it.
        TapNamed({second});
        Screen().Tap(Fill(TextTranslationModule::GetWord("Usuń: {0}"), {named}));
        Tap("Tak");
        ASSERT_TRUE(WaitForTheBusyBar());
        EXPECT_EQ(Data::GetPictogram(own), nullptr);
        EXPECT_TRUE(StepUntil([&] { return Levels(own).isEmpty(); }));
        Tap("Menu główne");
        EXPECT_TRUE(View_Menu::Instance()->IsActive());
        Quit();
        QDir(folder.path()).removeRecursively();
    }
}

/// The same way by a single switch: every button of the library, the editor, the composer and the crop comes up in
/// the scan, and the way leads back home.
class LibraryBySwitch : public LibraryJourney {
protected:
    /// Symbols and own names are not in the translation table.
    void Select(const QString& name) { SelectBySwitch(Screen(), name); }

    /// Turns the pages until the control shows.
    void SelectPaged(const QString& name) {
        const QString next = TextTranslationModule::GetWord("Następna strona");
        const auto shown = [&] {
            // The cells of a page are made a moment after it, in the time of the clock on the wall.
            const QDeadlineTimer calm(std::chrono::milliseconds(500));
            EXPECT_TRUE(StepUntil([&] { return calm.hasExpired(); }));
            return Screen().ControlNames().contains(name);
        };
        for (int page = 0; page < 20 && !shown(); ++page) {
            Select(next);
        }
        Select(name);
    }

    void FindBySearch(const QString& text) {
        Selects({"Szukaj"});
        Spell(text);
        // The keyboard hands the text over when it is done.
        Selects({"Gotowe"});
    }

    void Selects(const QStringList& polishNames) {
        for (const QString& name : polishNames) {
            Select(TextTranslationModule::GetWord(name));
        }
    }

    /// Letter by letter on the app's keyboard, which a text dialog opens at once.
    void Spell(const QString& text) { SpellAs("switchCtrl", Screen(), text); }

    /// Each control that a finger could reach on the surface in front, and on the navigation bar, is highlighted
    /// within one round of the scan.
    void ExpectEveryButtonScanned(const QString& where) {
        SCOPED_TRACE(where.toStdString());
        Screen().Settle();
        QQuickItem* root = Stage::Instance()->Root();
        QStringList missed;
        for (const Selectable* control :
             ControlsOf(TopmostSurface(root)) + ControlsOf(Stage::Instance()->LayerItem(Layer::Navigation))) {
            if (control->isEnabled() && ControlAt(root, control->Rectangle().center()) == control) {
                missed.append(control->Name());
            }
        }
        ASSERT_FALSE(missed.isEmpty());
        constexpr int kLongestRound = 400;
        for (int step = 0; step < kLongestRound && !missed.isEmpty(); ++step) {
            missed.removeAll(Highlighted());
            FrameLoop::Instance()->Step(ReadScanTuning().timeBetween);
            HandleEvents();
        }
        EXPECT_THAT(missed, testing::IsEmpty());
    }
};

TEST_F(LibraryBySwitch, EveryButtonOfTheLibraryTheEditorTheComposerAndTheCropIsReachedAndTheWayLeadsHome) {
    LaunchAtHome();
    Choose("virtualMouse", "switchCtrl");
    Choose("ovraKeyboard", "yes");
    const QList<int> folders = SmallFolders();
    ASSERT_GE(folders.size(), 2);
    const QString first = Data::GetPictogramName(folders[0]);
    const QString second = Data::GetPictogramName(folders[1]);

    Selects({"Biblioteka symboli"});
    ExpectEveryButtonScanned("library");
    SelectPaged(first);
    EXPECT_EQ(View_Book::Instance()->Container().GetCurrentID(), folders[0]);
    FindBySearch("ko");
    EXPECT_EQ(View_Book::Instance()->SearchText(), "ko");
    EXPECT_TRUE(
        std::ranges::all_of(Shown(), [](const QString& name) { return name.contains("ko", Qt::CaseInsensitive); }));
    ExpectEveryButtonScanned("search");
    Selects({"Zamknij wyszukiwanie", "Wszystkie"});
    ExpectEveryButtonScanned("every symbol");
    Selects({"Kategorie", "Tryb edycji"});
    ASSERT_TRUE(View_Book::Instance()->InEditMode());
    ExpectEveryButtonScanned("edit mode");

    // A photo becomes a symbol in the folder on show, here the top one.
    system.chosen = {Photo("cup.jpg", {1600, 1200}, Qt::darkRed)};
    Selects({"Dodaj"});
    ExpectEveryButtonScanned("adding");
    Selects({"Z galerii"});
    Spell("mojkubek");
    Selects({"Gotowe", "OK"});
    ASSERT_TRUE(WaitForTheBusyBar());
    const int own = OwnNamed("mojkubek");
    ASSERT_NE(own, kNoSymbol);
    Select(Fill(TextTranslationModule::GetWord("Zaznacz: {0}"), {"mojkubek"}));
    ExpectEveryButtonScanned("selected");

    // The editor with the composer beside it, and its grammar.
    Selects({"Edytuj"});
    ExpectEveryButtonScanned("editor");
    Select(TextTranslationModule::GetCounted("{0} {0:Synonim|Synonimy|Synonimów}", {"0"}));
    Selects({"Dodaj"});
    Spell("kubas");
    Selects({"Gotowe", "OK", "Zamknij"});
    Select(TextTranslationModule::GetCounted("Gramatyka ({0} {0:Odmiana|Odmiany|Odmian})", {"0"}));
    Select(Fill(TextTranslationModule::GetWord("Typ: {0}"), {TextTranslationModule::GetWord("Inny")}));
    Selects({"Rzeczownik"});
    ExpectEveryButtonScanned("grammar");
    Selects({"Gotowe", "Obróć w prawo"});

    // A second picture through the crop becomes a layer.
    system.chosen = {Photo("dot.png", {300, 300}, Qt::darkBlue)};
    Selects({"Z galerii"});
    ASSERT_TRUE(StepUntil([] { return PictogramCrop::Instance()->IsOpen(); }));
    ExpectEveryButtonScanned("crop");
    Selects({"Mniejsza ramka", "Ramka w lewo", "Gotowe"});
    ASSERT_EQ(PictogramComposer::Instance()->Layers().size(), 1);
    ExpectEveryButtonScanned("layer");
    Selects({"Warstwa w prawo", "Powiększ warstwę", "Obróć warstwę w prawo", "Połącz warstwy", "Zapisz", "Tak"});
    ASSERT_TRUE(WaitForTheBusyBar());
    EXPECT_THAT(Data::GetPictogram(own)->GetSynonyms(), ElementsAre("kubas"));
    EXPECT_EQ(Data::GetPictogram(own)->type, Pictogram::NounWord);
    EXPECT_THAT(Levels(own),
                ElementsAre(QSize(750, 1000), QSize(525, 700), QSize(300, 400), QSize(112, 150), QSize(37, 50)));

    // Moved into a folder, then found and deleted with its own button.
    ASSERT_TRUE(View_Book::Instance()->IsActive() && View_Book::Instance()->InEditMode());
    SelectPaged(Fill(TextTranslationModule::GetWord("Zaznacz: {0}"), {"mojkubek"}));
    Selects({"Przenieś"});
    SelectPaged(second);
    Selects({"Tutaj"});
    EXPECT_THAT(Data::GetPictogram(own)->Parents, ElementsAre(folders[1]));
    FindBySearch("mojk");
    Select(Fill(TextTranslationModule::GetWord("Usuń: {0}"), {"mojkubek"}));
    Selects({"Tak"});
    ASSERT_TRUE(WaitForTheBusyBar());
    EXPECT_EQ(Data::GetPictogram(own), nullptr);

    Selects({"Menu główne"});
    EXPECT_TRUE(View_Menu::Instance()->IsActive());
}

}  // namespace
}  // namespace ovra::test

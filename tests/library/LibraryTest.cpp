/*
 * Drives the symbol library and the symbol editor through their screens, then checks the data, the
 * list behind the grid and the messages on show. The fixture builds the library together with the
 * pickers and editors that it leads to, and opens it before each test. Tests add their own
 * symbols, which may be moved, renamed and deleted, while the sample symbols count as standard and
 * are refused. The editor tests share the fixture and enter either from the library or straight
 * with a symbol and a folder.
 */
#include "data/Data.h"
#include "framework/system/Native.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/editor/ImageEditor.h"
#include "library/book/View_Book.h"
#include "library/book/View_NewPictogramType.h"
#include "library/editor/View_EditElement.h"
#include "library/pickers/View_PickElements.h"
#include "library/pickers/View_PlacePicker.h"
#include "support/data/SampleDatabase.h"
#include "support/library/PictureTools.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// FakeSystem stands first among the bases, so it is constructed before ShellBench and destroyed
// after it.
class LibraryTest : public FakeSystem, public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Native>(Devices());
        AddPictureTools(built);
        built.Add<View_PickElements>();
        built.Add<View_PlacePicker>();
        library = &built.Add<View_Book>();
        built.Add<View_EditElement>();
        auto& adding = built.Add<View_NewPictogramType>();
        // The lambda keeps a reference to `adding`, so that page has to live as long as the
        // library may call it. The two arguments change places on the way.
        library->SetAddSymbols(
            [&adding](int folderID, VoidMethod back) { adding.EnableFromContainer(back, folderID); });
    }

    void SetUp() override {
        // This has to come first: `library` is null until Build has run.
        ShellBench::SetUp();
        library->Enable();
        screen.Settle();
    }

    /// A new own symbol in `parent`, on show at once.
    int Own(int parent, const QString& name) const {
        // With parent 0 the symbol lies at the top level. The refresh comes last, so that the grid
        // lists the symbol under its name.
        const int id = Data::AddPictogram(parent);
        Data::GetPictogram(id)->SetName(name);
        library->Container().Refresh();
        return id;
    }

    void Tap(const QStringList& names) const {
        for (const QString& name : names) {
            screen.Tap(name);
        }
    }

    void EditMode() const { screen.Tap("Tryb edycji"); }

    // Asks for the list behind the grid rather than the tiles drawn, so the size of the window
    // does not matter.
    [[nodiscard]] QStringList Shown() const { return Names(library->Container().InitList()); }

    // Set in Build and held by the scene, so nothing here deletes it.
    View_Book* library = nullptr;
};

TEST_F(LibraryTest, BrowsesTheCatalogsAndSpeaksWhatIsTapped) {
    screen.Screenshot("library");
    EXPECT_THAT(Shown(), ElementsAre("ja", "ty", "tak", "nie", "ludzie", "czynności", "rzeczy", "opisy"));
    Tap({"ludzie", "mama"});
    // Opening the folder "ludzie" was silent, and only the symbol inside it was spoken.
    EXPECT_THAT(sounds.read, ElementsAre("mama"));
    EXPECT_THAT(Shown(), ElementsAre("ona", "mama"));

    screen.Tap("Wszystkie");
    // Every symbol that lies in some catalog, and never the root.
    EXPECT_EQ(Shown().size(), Data::Pictograms().Size() - 1);
    // Among all symbols a folder is spoken like any other and not opened, so the library stays at
    // the root.
    screen.Tap("ludzie");
    EXPECT_THAT(sounds.read, ElementsAre("mama", "ludzie"));
    EXPECT_TRUE(library->Container().CheckRoot(library->Container().GetCurrentID()));
}

TEST_F(LibraryTest, TheSearchCoversEveryCatalogAndAFolderTapEndsIt) {
    screen.Tap("Szukaj");
    screen.Type("M");
    EXPECT_THAT(Shown(), UnorderedElementsAre("mama", "mały"));
    screen.Screenshot("library-search");

    // A search set from code replaces the typed one. The tap then opens the folder found, clears
    // the text and lists the folder's members.
    library->Search("ludz");
    screen.Tap("ludzie");
    EXPECT_TRUE(library->SearchText().isEmpty());
    EXPECT_FALSE(library->IsSearching());
    EXPECT_THAT(Shown(), ElementsAre("ona", "mama"));
}

TEST_F(LibraryTest, AnOpenSearchFollowsWhatChangesMeanwhile) {
    Own(kFood, "kubek");
    Own(kFood, "kubeczek");
    EditMode();
    screen.Tap("Szukaj");
    screen.Type("KUB");
    EXPECT_THAT(Shown(), UnorderedElementsAre("kubek", "kubeczek"));
    // The deletion renews the grid while the search is open. The list must still be that of the
    // search, not of the whole library.
    Tap({"Usuń: kubeczek", "Tak"});
    EXPECT_THAT(Shown(), ElementsAre("kubek"));
}

TEST_F(LibraryTest, SortsByNameInEitherOrder) {
    for (const auto& [order, first] : {std::pair{"A-Z", "czynności"}, std::pair{"Z-A", "ty"}}) {
        library->Container().Parameters().SetSorting(order);
        // The sorting is set in the parameters first and taken up by the reload. Under Z-A "ty"
        // comes before "tak", as y sorts after a.
        library->Container().ReloadParameters();
        EXPECT_EQ(Shown().value(0), first) << order;
    }
}

TEST_F(LibraryTest, AnEmptyFolderSaysSoInEditModeWithItsNameAsPlainText) {
    const int folder = Own(kPeople, "<b>Ala</b>");
    EditMode();
    Tap({"ludzie", "<b>Ala</b>"});
    EXPECT_EQ(library->Container().GetCurrentID(), folder);
    EXPECT_TRUE(screen.Shows("Brak dalszych piktogramów w symbolu"));
    // The heading is in capitals with its tags readable. Taken as markup, the name would show as a
    // bold "ALA" without them.
    EXPECT_TRUE(screen.Shows("<B>ALA</B>"));
    screen.Screenshot("library-empty-folder");
}

TEST_F(LibraryTest, SelectAllTakesWhatTheGridListsAndNothingElse) {
    const int cup = Own(kFood, "kubek");
    Own(kPeople, "kot");
    EditMode();
    screen.Tap("Wszystkie");
    library->Search("kub");
    // The search narrows all symbols to "kubek", so "kot" must stay out of the selection. A second
    // tap, with everything listed already selected, clears it.
    screen.Tap("Zaznacz wszystko");
    EXPECT_THAT(library->Selected(), ElementsAre(cup));
    screen.Tap("Zaznacz wszystko");
    EXPECT_THAT(library->Selected(), IsEmpty());
}

TEST_F(LibraryTest, MovesOwnSymbolsAndRefusesTheRestBeforeUnlinkingAnything) {
    // The drawer lies inside the box, which makes it a forbidden target for the box and a valid
    // one for the cup.
    const int box = Own(0, "pudełko");
    const int inner = Own(box, "szuflada");
    const int cup = Own(0, "kubek");
    EditMode();
    for (const QString& name : QStringList{"pudełko", "kubek", "ja"}) {
        screen.Tap(QString("Zaznacz: %1").arg(name));
    }
    screen.Tap("Przenieś");
    // Into the box's own drawer: the box is refused, the cup moves, and "ja" is a standard symbol.
    Tap({"pudełko", "szuflada", "Tutaj"});
    EXPECT_TRUE(screen.Shows("Pominięto przeniesienie niektórych elementów."));
    screen.Tap("OK");

    // The box still has its old parent, so it was refused before being unlinked. The cup has the
    // drawer as its sole parent: it was moved, not linked a second time.
    EXPECT_THAT(Data::GetPictogram(box)->Parents, ElementsAre(0));
    EXPECT_THAT(Data::GetPictogram(cup)->Parents, ElementsAre(inner));
    EXPECT_THAT(Data::GetPictogram(kI)->Parents, ElementsAre(0));
    // The selection is cleared even though part of it was refused.
    EXPECT_THAT(library->Selected(), IsEmpty());
}

TEST_F(LibraryTest, AnOwnSymbolDraggedOntoAFolderMovesIntoItAndAStandardOneStays) {
    const int cup = Own(0, "kubek");
    EditMode();
    // Both tiles are looked up at each drag, so a grid laid out anew in between does no harm.
    const auto drag = [this](const QString& what, const QString& onto) {
        screen.Drag(screen.Find(what)->Rectangle().center(), screen.Find(onto)->Rectangle().center());
    };
    drag("ja", "ludzie");
    // A standard symbol is refused at once, while an own symbol first brings up a question.
    EXPECT_TRUE(screen.Shows("Nie można przenosić piktogramów podstawowych."));
    screen.Tap("OK");
    EXPECT_THAT(Data::GetPictogram(kI)->Parents, ElementsAre(0));

    drag("kubek", "ludzie");
    ASSERT_TRUE(screen.Shows("Przenieść element w hierarchii?"));
    screen.Screenshot("library-drop");
    screen.Tap("Tak");
    EXPECT_THAT(Data::GetPictogram(cup)->Parents, ElementsAre(kPeople));
    EXPECT_THAT(Shown(), testing::Not(testing::Contains("kubek")));
}

TEST_F(LibraryTest, HoldingATileTurnsEditModeOnAndSelectsIt) {
    screen.Hold("ty");
    EXPECT_TRUE(library->InEditMode());
    EXPECT_THAT(library->Selected(), ElementsAre(kYou));
    screen.Hold("ja");
    // The selection keeps the order of choosing: "ty" comes first, although "ja" stands before it
    // in the grid.
    EXPECT_THAT(library->Selected(), ElementsAre(kYou, kI));
}

TEST_F(LibraryTest, DeletesOwnSymbolsAndSkipsStandardOnesWithAWarning) {
    const int cup = Own(0, "kubek");
    EditMode();
    Tap({"Zaznacz: kubek", "Zaznacz: ja", "Usuń"});
    // The question counts both selected symbols, also the standard one. That one is left out after
    // the answer, with a warning.
    EXPECT_TRUE(screen.Shows("Usunąć 2 elementy?"));
    screen.Tap("Tak");
    EXPECT_TRUE(screen.Shows("Zaznaczono piktogramy podstawowe. Pominięto ich usunięcie"));
    EXPECT_EQ(Data::GetPictogram(cup), nullptr);
    EXPECT_NE(Data::GetPictogram(kI), nullptr);
}

TEST_F(LibraryTest, TheTileOwnDeleteRefusesAStandardSymbol) {
    const int cup = Own(0, "kubek");
    // Called directly and outside edit mode, so the refusal has to come from the method itself and
    // not from a missing button.
    library->DeleteTile(kI);
    EXPECT_TRUE(screen.Shows("Nie można modyfikować piktogramów podstawowych"));
    screen.Tap("OK");
    EXPECT_NE(Data::GetPictogram(kI), nullptr);

    EditMode();
    // "Usuń: kubek" is the button on the tile, while plain "Usuń" in the menu acts on the
    // selection.
    Tap({"Usuń: kubek", "Tak"});
    EXPECT_EQ(Data::GetPictogram(cup), nullptr);
    EXPECT_FALSE(screen.Find("kubek"));
}

TEST_F(LibraryTest, TheMenuShowsWhatTheSelectionAllows) {
    Own(0, "kubek");
    EditMode();
    screen.Screenshot("library-edit");
    // The three values stand for edit, move and delete, in that order.
    const auto offered = [this] {
        return std::tuple(screen.Find("Edytuj") != nullptr, screen.Find("Przenieś") != nullptr,
                          screen.Find("Usuń") != nullptr);
    };
    EXPECT_EQ(offered(), std::tuple(false, false, false));
    screen.Tap("Zaznacz: kubek");
    EXPECT_EQ(offered(), std::tuple(true, true, true));
    screen.Tap("Zaznacz: ja");
    // With "ja" added, editing is no longer offered. Moving and deleting stay, because they skip
    // standard symbols when they run.
    EXPECT_EQ(offered(), std::tuple(false, true, true));
}

TEST_F(LibraryTest, QuickRenameChangesOnlyAnOwnSymbol) {
    const int cup = Own(0, "kubek");
    EditMode();
    Tap({"Zaznacz: ja", "Szybki przybornik", "Zmień nazwę"});
    EXPECT_TRUE(screen.Shows("Nie można modyfikować piktogramów podstawowych"));
    // The refusal leaves the selection as it was, so this second tap on "Zaznacz: ja" takes the
    // symbol out and "kubek" is selected alone.
    Tap({"OK", "Zaznacz: ja", "Zaznacz: kubek", "Szybki przybornik", "Zmień nazwę"});
    // The cursor goes to the end of the old name, so that " Ali" is added to it.
    screen.Press(Qt::Key_End);
    Answer(" Ali");
    EXPECT_EQ(Data::GetPictogram(cup)->GetName(), "kubek Ali");
}

}  // namespace
}  // namespace ovra::test

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;

class EditorTest : public LibraryTest {};

TEST_F(EditorTest, OpensFromTheLibraryAndComesBackInEditMode) {
    const int cup = Own(kFood, "kubek");
    // Each suggestion maps a symbol to its count. The caption tells the number of entries, here 2,
    // and not the sum of the counts.
    Data::GetPictogram(cup)->Suggestions = {{kI, 7}, {kYou, 2}};
    EditMode();
    Tap({"rzeczy", "jedzenie", "Zaznacz: kubek", "Edytuj"});
    EXPECT_TRUE(View_EditElement::Instance()->IsActive());
    EXPECT_TRUE(screen.Find("0 Synonimów") && screen.Find("2 Sugestie") && screen.Find("Gramatyka (0 Odmian)"));
    screen.Screenshot("editor");

    Tap({"0 Synonimów", "Dodaj"});
    Answer("kubeczek");
    EXPECT_THAT(Data::GetPictogram(cup)->GetSynonyms(), ElementsAre("kubeczek"));
    // The noun follows the number: "0 Synonimów", "1 Synonim".
    EXPECT_TRUE(screen.Texts().contains("1 Synonim"));
    Tap({"Usuń: kubeczek", "Tak"});
    EXPECT_THAT(Data::GetPictogram(cup)->GetSynonyms(), testing::IsEmpty());
    EXPECT_TRUE(screen.Texts().contains("0 Synonimów") && !screen.Find("Usuń: kubeczek"));
    screen.Tap("Zamknij");

    // A copy goes into the folder that the library had open.
    screen.Tap("Duplikuj");
    // The copy is not there at once, so the test waits until the editor holds it. Its name is the
    // old one after "Nowy ".
    ASSERT_TRUE(StepUntil([] { return View_EditElement::Instance()->CurrentPictogram()->GetName() == "Nowy kubek"; }));
    EXPECT_THAT(View_EditElement::Instance()->CurrentPictogram()->Parents, ElementsAre(kFood));

    // The composer beside it is the way out: unchanged, it closes at once.
    ASSERT_TRUE(PictogramComposer::Instance()->IsOpen());
    screen.Tap("Zapisz");
    EXPECT_FALSE(PictogramComposer::Instance()->IsOpen());
    // The library was left in edit mode and has to come back in it.
    EXPECT_TRUE(library->IsActive() && library->InEditMode());
}

TEST_F(EditorTest, ChosenSuggestionsKeepTheirCountsAndLeaveOutTheSymbolItself) {
    const int cup = Own(kFood, "kubek");
    const PictogramPtr symbol = Data::GetPictogram(cup);
    symbol->Suggestions = {{kI, 7}, {kNo, 3}};
    // Opens the editor without the library: an empty way back, then the folder that the symbol is
    // edited in.
    View_EditElement::Instance()->EnableFromView(symbol, {}, kFood);

    // A cancelled choice changes nothing.
    Tap({"2 Sugestie", "Anuluj"});
    EXPECT_THAT(symbol->Suggestions.Keys(), ElementsAre(kI, kNo));

    // From {ja: 7, nie: 3}, "nie" is removed and "ty" is added. Its second tap neither removes it
    // nor raises its count, and "kubek" drops out as the symbol being edited. What remains is {ja:
    // 7, ty: 1}.
    Tap({"2 Sugestie", "Usuń: nie", "ty", "ty", "rzeczy", "jedzenie", "kubek", "Gotowe"});
    EXPECT_THAT(symbol->Suggestions.Keys(), ElementsAre(kI, kYou));
    EXPECT_EQ(symbol->Suggestions.Value(kI, 0), 7);
    EXPECT_EQ(symbol->Suggestions.Value(kYou, 0), 1);
    EXPECT_TRUE(View_EditElement::Instance()->IsActive() && screen.Find("2 Sugestie"));
}

TEST_F(EditorTest, ACountAndItsNounStayOnOneLineWhereTheToolsAreNarrow) {
    const PictogramPtr symbol = Data::GetPictogram(kI);
    symbol->Synonyms = {"a", "b", "c", "d", "e"};
    View_EditElement::Instance()->EnableFromView(symbol, {}, 0);
    for (const QSize size : {QSize(1280, 800), QSize(800, 600), QSize(480, 480)}) {
        screen.Resize(size);
        Selectable* tool = screen.Find("5 Synonimów");
        ASSERT_NE(tool, nullptr);
        const QList<QQuickItem*> parts = tool->childItems();
        // The label is found among the tool's own children by its text and by being visible.
        const auto label = std::find_if(parts.begin(), parts.end(), [](QQuickItem* part) {
            return part->isVisible() && part->property("text").toString() == "5 Synonimów";
        });
        ASSERT_NE(label, parts.end());
        EXPECT_EQ((*label)->property("lineCount").toInt(), 1) << size.width() << "x" << size.height();
        // One line could still run out of the label, so the painted width has to fit too, with
        // half a pixel allowed for rounding.
        EXPECT_LE((*label)->property("paintedWidth").toReal(), (*label)->width() + 0.5);
    }
}

TEST_F(EditorTest, AFolderIsCopiedWithItsMembersOnlyWhenAskedToAndNeverIntoItself) {
    const int wardrobe = Own(kFood, "szafa");
    const int cup = Own(wardrobe, "kubek");
    View_EditElement& editor = *View_EditElement::Instance();
    // The first copy is made without members, the second with them. The editor moves on to the
    // copy each time, so every pass opens the wardrobe again.
    for (const auto& [answer, members] : {std::pair{"Nie", QList<int>{}}, {"Tak", QList<int>{cup}}}) {
        editor.EnableFromView(Data::GetPictogram(wardrobe), {}, kFood);
        Tap({"Duplikuj", answer});
        ASSERT_TRUE(StepUntil([&] { return editor.CurrentPictogram()->id != wardrobe; }));
        EXPECT_EQ(editor.CurrentPictogram()->GetName(), "Nowy szafa");
        EXPECT_EQ(editor.CurrentPictogram()->Children, members);
        EXPECT_THAT(editor.CurrentPictogram()->Parents, ElementsAre(kFood));
    }
    // The copy holds the same cup and not a duplicate, so the cup now lies in two folders: the
    // wardrobe and its second copy.
    EXPECT_EQ(Data::GetPictogram(cup)->Parents.size(), 2);

    // Into its own member, with the members, it would hold itself.
    editor.EnableFromView(Data::GetPictogram(wardrobe), {}, cup);
    Tap({"Duplikuj", "Tak"});
    EXPECT_TRUE(screen.Shows("Nie można skopiować piktogramu do jego własnego wnętrza."));
    // After the refusal the editor still holds the original, so no copy has taken its place.
    EXPECT_EQ(editor.CurrentPictogram()->id, wardrobe);
}

TEST_F(EditorTest, TheGrammarPanelStoresTypeClassAndForms) {
    const int drink = Own(0, "łykać");
    const PictogramPtr symbol = Data::GetPictogram(drink);
    View_EditElement::Instance()->EnableFromView(symbol, {}, 0);
    screen.Tap("Gramatyka (0 Odmian)");
    // The button's caption names the current type. Once "Czasownik" is chosen, the button has to
    // be found as "Typ: Czasownik".
    Tap({"Typ: Inny", "Czasownik"});
    EXPECT_EQ(symbol->type, Pictogram::VerbWord);
    screen.Screenshot("editor-verb");
    View_EditElement::Instance()->Grammar()->SaveVerbs({"łykam", ""});
    // The forms are counted from 1, so the first one saved is number 1. A form left empty reads
    // back as an empty string.
    EXPECT_EQ(symbol->GetConjugation(1), "łykam");
    EXPECT_EQ(symbol->GetConjugation(2), "");

    Tap({"Typ: Czasownik", "Rzeczownik", "Ona"});
    EXPECT_EQ(symbol->type, Pictogram::NounWord);
    EXPECT_EQ(symbol->GetNounIndex(), 4);

    View_EditElement::Instance()->EnableFromView(Data::GetPictogram(kI), {}, 0);
    // A standard symbol can be opened on this page, but going on to the editor of its picture is
    // refused with a message.
    View_EditElement::Instance()->EnableEditor();
    EXPECT_TRUE(screen.Shows("Nie można edytować piktogramu."));
}

}  // namespace
}  // namespace ovra::test

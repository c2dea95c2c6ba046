/*
 * Drives the panel for adding own symbols by tapping through a test shell, and checks what ends up
 * in the library folder. SetUp walks from the library into the folder's edit mode and opens the
 * panel, so a test body starts with the panel on show. Build connects library and panel and counts
 * in `returns` how often the panel hands control back, while `added` collects the messages of its
 * pictogramAdded signal. Camera and gallery are faked through `hasCamera`, `camera` and `chosen`,
 * and Answer gives the name that a new symbol is asked for.
 */
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/system/Native.h"
#include "library/book/View_Book.h"
#include "library/book/View_NewPictogramType.h"
#include "library/editor/View_EditElement.h"
#include "library/pickers/View_PickElements.h"
#include "library/pickers/View_PlacePicker.h"
#include "support/data/SampleDatabase.h"
#include "support/library/PictureTools.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/system/CameraDialog.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

/// The panel that adds own symbols, opened from the library's edit mode in the folder "rzeczy".
class NewPictogramTest : public FakeSystem, public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        apiLevel = 22;
        built.Add<Native>(Devices());
        AddPictureTools(built);
        built.Add<View_PickElements>();
        built.Add<View_PlacePicker>();
        library = &built.Add<View_Book>();
        built.Add<View_EditElement>();
        panel = &built.Add<View_NewPictogramType>();
        // The panel gets a wrapped way back: the counter goes up first, then the library's own
        // `back` runs. A test can so tell a panel that closed and returned to the library (1) from
        // one that closed on the way home (0).
        library->SetAddSymbols([this](int folderID, VoidMethod back) {
            panel->EnableFromContainer(
                [this, back] {
                    ++returns;
                    back();
                },
                folderID);
        });
        QObject::connect(panel, &View_NewPictogramType::pictogramAdded, panel,
                         [this](const QString& message) { added.append(message); });
        // A photo request is answered with a camera dialog that works on this fixture as its
        // system, so `camera` and `hasCamera` decide what the dialog finds.
        QObject::connect(Native::Instance(), &Native::photoRequested, Native::Instance(),
                         [this](const Texture2DMethod& answer) { CameraDialog::Create(*this, answer); });
    }

    void SetUp() override {
        ShellBench::SetUp();
        library->Enable();
        screen.Tap("Tryb edycji");
        screen.Tap("rzeczy");
        screen.Tap("Dodaj");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test taps through a
        // panel that did not open.
        ASSERT_TRUE(panel->IsActive());
    }

    [[nodiscard]] QList<int> Things() const { return Data::GetPictogram(kThings)->Children; }
    // Symbols made by the user carry negative ids, which tells them from the sample ones in the
    // same folder. The order of the folder's children is kept, so `last()` is the one furthest
    // back in the folder.
    [[nodiscard]] QList<int> OwnThings() const {
        QList<int> own;
        for (const int id : Things()) {
            if (id < 0) {
                own.append(id);
            }
        }
        return own;
    }

    // Measures the stored file and not the symbol in memory. A file that is missing or is no JPEG
    // gives a null image and the size 0x0, so a comparison with the expected size fails.
    [[nodiscard]] static QSize Largest(int symbol) {
        const QString path = ImageUtility::GetBestImagePath(QString("%1.jpg").arg(symbol), ImageSize::_1000);
        return QImage(path, "JPEG").size();
    }

    /// Until the picture is written or the pick has said that it brought none.
    [[nodiscard]] bool WaitForThePick() const {
        return StepUntil([] { return !LoadBar::IsActive(); });
    }

    View_Book* library = nullptr;
    View_NewPictogramType* panel = nullptr;
    int returns = 0;
    QStringList added;
};

TEST_F(NewPictogramTest, APhotoFromTheCameraBecomesANewSymbolInTheFolder) {
    hasCamera = true;
    screen.Tap("Zrób zdjęcie");
    Answer("kubek");
    // The camera starts some frames after the name is given; `camera` stays null until then, and
    // the frame below needs it.
    ASSERT_TRUE(StepUntil([this] { return camera != nullptr; }));
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    camera->show(frame);
    StepFrames(1);
    screen.Screenshot("add-symbol-camera");
    // The same caption as on the panel, but now it is the shutter of the camera dialog.
    screen.Tap("Zrób zdjęcie");
    ASSERT_TRUE(WaitForThePick());

    ASSERT_EQ(OwnThings().size(), 1);
    const int cup = OwnThings().first();
    EXPECT_EQ(Data::GetPictogramName(cup), "kubek");
    // The 640x480 frame is scaled by 0.625 to 400x300, so the 4:3 shape is kept.
    EXPECT_EQ(Largest(cup), QSize(400, 300));
    // The signal came exactly once and with an empty message; the editor's way, in contrast, sends
    // the symbol's name.
    EXPECT_THAT(added, ElementsAre(""));
    // The library is back in the folder, in edit mode.
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(library->IsActive() && library->InEditMode());
    EXPECT_EQ(library->Container().GetCurrentID(), kThings);
}

TEST_F(NewPictogramTest, APickThatBringsNoPictureSaysSoAndLeavesThePanelOpen) {
    // Neither `hasCamera` nor `chosen` is set in this test, so the camera is not found and the
    // gallery brings no file. As the panel has to stay open, the second case starts right where
    // the first one ended.
    const struct {
        const char* button;
        const char* told;
    } cases[] = {
        {"Zrób zdjęcie", "Nie znaleziono aparatu. Podłącz kamerę albo wybierz zdjęcie z galerii."},
        {"Z galerii", "Nie udało się wczytać obrazka."},
    };
    for (const auto& each : cases) {
        screen.Tap(each.button);
        Answer("talerz");
        ASSERT_TRUE(StepUntil([&] { return screen.Shows(each.told); })) << each.button;
        // One message for one event: nothing adds to it.
        screen.Tap("OK");
        ASSERT_TRUE(WaitForThePick());
        screen.Settle();
        // A second message would bring another OK button, so finding none after the first was
        // dismissed shows that the failure was told once.
        EXPECT_EQ(screen.Find("OK"), nullptr) << each.button;
        EXPECT_TRUE(panel->IsActive()) << each.button;
        EXPECT_THAT(OwnThings(), IsEmpty()) << each.button << ": the named symbol is made only with its picture";
    }
    EXPECT_EQ(returns, 0);
    EXPECT_THAT(added, IsEmpty());
    // Looks through all symbols and not just the folder, as a leftover without a parent there
    // would still be offered by the pickers.
    EXPECT_FALSE(std::ranges::any_of(Data::Pictograms(), [](const auto& entry) {
        return entry.second->GetName() == "talerz";
    })) << "nor anywhere else, for the pickers";
}

TEST_F(NewPictogramTest, ASymbolNamedForTheEditorStaysOnlyOnceItsPictureIsDone) {
    // Counts in the whole symbol data, so it also sees a symbol that is not listed in the folder.
    // The expected course is 1 while the editor is open and 0 after leaving it.
    const auto named = [] {
        return std::ranges::count_if(Data::Pictograms(),
                                     [](const auto& entry) { return entry.second->GetName() == "kubek"; });
    };
    // Cancelled in the composer, and left for the home menu: nothing is added.
    for (const bool home : {false, true}) {
        // In the first round the panel is still open from SetUp and this is skipped. If leaving
        // the editor closed the panel, the whole way through the library is walked again.
        if (!panel->IsActive()) {
            library->Enable();
            screen.Tap("Tryb edycji");
            screen.Tap("rzeczy");
            screen.Tap("Dodaj");
        }
        screen.Tap("Nowy symbol w edytorze");
        Answer("kubek");
        ASSERT_TRUE(screen.WaitFor("Anuluj"));
        EXPECT_EQ(named(), 1) << "the editor works on it meanwhile";
        home ? View_LeftMenu::Instance()->GoHome() : screen.Tap("Anuluj");
        screen.Settle();
        EXPECT_THAT(OwnThings(), IsEmpty()) << (home ? "home" : "Anuluj");
        EXPECT_EQ(named(), 0);
    }
    EXPECT_THAT(added, IsEmpty());

    // Done, it stays.
    library->Enable();
    screen.Tap("Tryb edycji");
    screen.Tap("rzeczy");
    screen.Tap("Dodaj");
    screen.Tap("Nowy symbol w edytorze");
    Answer("kubek");
    ASSERT_TRUE(screen.WaitFor("Odbij w pionie"));
    screen.Tap("Odbij w pionie");
    screen.Tap("Zapisz");
    // The confirmation is answered if it appears, but the test does not insist on it.
    if (screen.Find("Tak") != nullptr) {
        screen.Tap("Tak");
    }
    ASSERT_TRUE(StepUntil([&] { return !added.isEmpty(); }));
    EXPECT_EQ(OwnThings().size(), 1);
    // One message with the symbol's name. The two abandoned rounds sent none, or the list would be
    // longer.
    EXPECT_THAT(added, ElementsAre("kubek"));
}

// Leaving the editor can clean up after itself, but an app that ends cannot, so the unfinished
// symbol has to be gone once the data is loaded again. The second half is the counterpart: a
// symbol with a picture must survive the same restart.
TEST_F(NewPictogramTest, ASymbolNamedForTheEditorIsGoneAfterTheAppEndedInTheMiddleOfItsEditing) {
    screen.Tap("Nowy symbol w edytorze");
    Answer("kubek");
    ASSERT_TRUE(screen.WaitFor("Anuluj"));
    // What the editor saves meanwhile is written.
    StepFor(Seconds{5});
    Restart();
    StepFrames(2);
    EXPECT_THAT(OwnThings(), IsEmpty());
    EXPECT_FALSE(
        std::ranges::any_of(Data::Pictograms(), [](const auto& entry) { return entry.second->GetName() == "kubek"; }));

    // One that was done stays through a start.
    const int done = AddOwnSymbol("talerz", kThings);
    GivePicture(done);
    Restart();
    StepFrames(2);
    EXPECT_THAT(OwnThings(), ElementsAre(done));
}

TEST_F(NewPictogramTest, SeveralPicturesFromTheGalleryBecomeTheChildrenOfOneNewSymbol) {
    // The file names matter: without their ending they become the names of the children, while the
    // name typed later goes to the parent.
    for (const QString name : {"jabłko", "banan"}) {
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        chosen.append(folder.filePath(name + ".png"));
        ASSERT_TRUE(photo.save(chosen.last()));
    }
    screen.Tap("Z galerii");
    Answer("zakupy");
    // Both conditions are needed: the return to the library and the end of the load bar, after
    // which the children are complete.
    ASSERT_TRUE(StepUntil([this] { return returns == 1 && !LoadBar::IsActive(); }));

    ASSERT_EQ(OwnThings().size(), 1);
    const PictogramPtr shopping = Data::GetPictogram(OwnThings().first());
    QStringList children;
    for (const int child : shopping->Children) {
        children.append(Data::GetPictogramName(child));
    }
    // The children keep the order in which the files were chosen, and the folder itself gained
    // just the parent.
    EXPECT_THAT(children, ElementsAre("jabłko", "banan"));
    EXPECT_THAT(added, ElementsAre(""));
}

TEST_F(NewPictogramTest, ACopyOfAFolderTakesItsMembersOnlyWhenAskedTo) {
    // The sample folder "jedzenie" has three members. The same copy is made twice, with "Tak"
    // giving 3 children and "Nie" an empty folder of the same name.
    const struct {
        const char* answer;
        int members;
    } cases[] = {{"Tak", 3}, {"Nie", 0}};
    for (const auto& each : cases) {
        // After the first copy the library is back in the same folder and still in edit mode, so a
        // single tap reopens the panel.
        if (!panel->IsActive()) {
            screen.Tap("Dodaj");
        }
        screen.Tap("Kopia innego symbolu");
        screen.Screenshot("add-symbol-copy");
        // A catalog is chosen and opened at once; the choice is single, so the last one counts.
        screen.Tap("rzeczy");
        screen.Tap("jedzenie");
        screen.Tap("Gotowe");
        ASSERT_TRUE(screen.Shows("Skopiować z zawartością?"));
        screen.Tap(each.answer);

        // The second round finds two copies named "jedzenie"; the newer one stands last among the
        // children.
        const int copy = OwnThings().last();
        EXPECT_EQ(Data::GetPictogramName(copy), "jedzenie");
        EXPECT_EQ(Data::GetPictogram(copy)->Children.size(), each.members) << each.answer;
        EXPECT_FALSE(panel->IsActive());
        EXPECT_TRUE(library->IsActive());
    }
    EXPECT_EQ(OwnThings().size(), 2);
    EXPECT_EQ(returns, 2);
    // No usage is recorded for a copy.
    EXPECT_THAT(added, IsEmpty());
}

TEST_F(NewPictogramTest, ACancelledPickerOrNamingLeadsBackToThePanelAndItsBackKey) {
    // The hidden library's own tools are not on offer while the panel shows.
    const auto libraryTools = [this] { return screen.Find("Tryb edycji") || screen.Find("Narzędzia"); };
    EXPECT_FALSE(libraryTools());
    screen.Tap("Kopia innego symbolu");
    EXPECT_FALSE(panel->IsActive());
    screen.Tap("Anuluj");
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(libraryTools());
    // Closing the picker brings back the panel and not the library, so the way back has not been
    // used yet.
    EXPECT_EQ(returns, 0);
    EXPECT_THAT(OwnThings(), IsEmpty());
    // So does a dismissed naming dialog, and the back key then closes the panel and brings the library back.
    screen.Tap("Nowy symbol w edytorze");
    ASSERT_TRUE(screen.Shows("Dodaj nowy piktogram"));
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(screen.Shows("Dodaj nowy piktogram"));
    EXPECT_TRUE(panel->IsActive());
    // The first Escape was used up by the naming dialog; this one reaches the panel, which closes
    // and calls the way back once.
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(library->IsActive() && libraryTools());
}

TEST_F(NewPictogramTest, GoingHomeClosesThePanelWithoutBringingTheLibraryBack) {
    screen.Tap("Menu główne");
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(Home().IsActive());
    EXPECT_EQ(returns, 0);
    // Back on the home menu goes nowhere near the library.
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(library->IsActive());

    // Nor from the copy's picker, nor when a pick ends after the way home.
    library->Enable();
    screen.Tap("Tryb edycji");
    screen.Tap("Dodaj");
    screen.Tap("Kopia innego symbolu");
    screen.Tap("Menu główne");
    EXPECT_FALSE(panel->IsActive());

    hasCamera = true;
    library->Enable();
    screen.Tap("Tryb edycji");
    screen.Tap("Dodaj");
    screen.Tap("Zrób zdjęcie");
    Answer("kubek");
    ASSERT_TRUE(StepUntil([this] { return camera != nullptr; }));
    View_LeftMenu::Instance()->GoHome();
    // Gives an answer of the abandoned camera a few frames to arrive; it must neither reopen the
    // panel nor bring the library back.
    StepFrames(3);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(library->IsActive());
    EXPECT_EQ(returns, 0);
}

}  // namespace
}  // namespace ovra::test

/*
 * Exercises the two pickers, one that collects symbols in a strip and one that answers with a
 * place or an entry, by opening them with a request and tapping on the screen. OpenPicker
 * completes a request and collects the answers in `picked`, where an accepted strip is a list of
 * ids, possibly empty, and a cancelled one is nullopt. The place picker is reached through its
 * Instance, with a callback given by the test itself. Further tests add new own symbols to the
 * strip, from a gallery file or a drawing.
 */
#include "data/Data.h"
#include "framework/system/Native.h"
#include "library/pickers/View_PickElements.h"
#include "library/pickers/View_PlacePicker.h"
#include "settings/language/Lang.h"
#include "support/data/SampleDatabase.h"
#include "support/library/PictureTools.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/LoadBar.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::Optional;

class PickersTest : public FakeSystem, public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Native>(Devices());
        AddPictureTools(built);
        symbols = &built.Add<View_PickElements>();
        built.Add<View_PlacePicker>();
    }

    void SetUp() override {
        ShellBench::SetUp();
        Home().Enable();
    }

    // Takes the request by value because it fills it in: without categories the root catalog is
    // offered, and title and callback are overwritten whatever the caller set. The callback
    // appends, so several answers to one opening would show up as extra elements of `picked`.
    void OpenPicker(PickRequest request) {
        if (request.categories.isEmpty()) {
            request.categories = {{Data::ChangeCatalog(0), "Piktogramy", ColorsController::kPictogramColor}};
        }
        request.title = "Wybierz piktogram";
        request.callback = [this](const std::optional<QList<int>>& ids) { picked.append(ids); };
        symbols->Pick(request);
    }

    void Tap(const QStringList& names) {
        for (const QString& name : names) {
            screen.Tap(name);
        }
    }

    // Reads the strip through the property that the screen uses, before anything is accepted. The
    // values are variants that hold an EntryPtr.
    [[nodiscard]] QVariantList Chosen() const { return symbols->property("chosen").toList(); }

    View_PickElements* symbols = nullptr;
    QList<std::optional<QList<int>>> picked;
};

TEST_F(PickersTest, TheStripFollowsTheRulesOfTheRequest) {
    struct Case {
        PickRequest request;
        QStringList taps;
        QList<int> ids;
    };
    // In order: a single choice is replaced by the next tap; a multiple one may repeat a symbol
    // and drop another; the unknown id 9999 is left out and takes no place, so "ja" still fits
    // under the limit of 2 and "ty" does not; a catalog is both chosen and opened by a tap;
    // without addCatalogs it is just opened; a limit of 0 lets nothing in; a limit of 1 keeps the
    // first tap, unlike the unlimited single choice.
    for (const auto& [request, taps, ids] : {
             Case{{}, {"ja", "ty"}, {kYou}},
             Case{{.multiselect = true}, {"ja", "ty", "ja", "Usuń: ty"}, {kI, kI}},
             Case{{.alreadyChoosen = {kNo, 9999}, .multiselect = true, .maxPictogramNumbers = 2},
                  {"ja", "ty"},
                  {kNo, kI}},
             Case{{.multiselect = true, .catalogMode = true}, {"ludzie", "mama"}, {kPeople, kMum}},
             Case{{.multiselect = true, .catalogMode = true, .addCatalogs = false}, {"ludzie", "mama"}, {kMum}},
             Case{{.multiselect = true, .maxPictogramNumbers = 0}, {"ja", "ty"}, {}},
             Case{{.maxPictogramNumbers = 1}, {"ja", "ty"}, {kI}},
         }) {
        OpenPicker(request);
        Tap(taps);
        screen.Screenshot("symbol-picker");
        screen.Tap("Gotowe");
        // Exactly one answer for one opening. The exchange empties the list, so the next case
        // starts from nothing.
        EXPECT_THAT(std::exchange(picked, {}), ElementsAre(Optional(ids)));
        EXPECT_FALSE(symbols->IsActive());
    }
}

TEST_F(PickersTest, TheSearchCoversTheWholeCatalogButOnlyTheTabOfAList) {
    OpenPicker({.catalogMode = true});
    screen.Tap("Szukaj");
    screen.Type("SO");
    // Capital letters find the lower-case "sok", and "ja" disappears until the second tap on the
    // search button ends the search.
    EXPECT_TRUE(screen.Find("sok") && !screen.Find("ja"));
    screen.Tap("Szukaj");
    EXPECT_TRUE(screen.Find("ja"));
    screen.Tap("Anuluj");

    OpenPicker({.categories = {{Data::ChangeCatalog(kFood), "A", Qt::darkRed},
                               {Data::ChangeCatalog(kPeople), "B", Qt::darkGreen}}});
    // The tab's caption carries its number of entries: two people, which with the three foods make
    // the five of "Wszystkie".
    Tap({"B [2]", "Szukaj"});
    screen.Type("m");
    // The letter also occurs in "mały", which must stay out as it is not in the open tab. The
    // total of 5 does not shrink with the search.
    EXPECT_TRUE(screen.Find("mama") && screen.Find("Wszystkie [5]") && !screen.Find("mały"));
    // The single nullopt comes from cancelling the first picker; the second is still open and has
    // not answered.
    EXPECT_THAT(picked, ElementsAre(std::nullopt));
}

TEST_F(PickersTest, TheRootIsListedOnlyWhenTheCallerAsksForIt) {
    const InitEntries withRoot{Data::GetPictogram(0), Data::GetPictogram(kI), Data::GetPictogram(kYou)};
    for (const bool showMainCatalog : {false, true}) {
        OpenPicker({.categories = {{withRoot, "Piktogramy", Qt::darkRed}}, .showMainCatalog = showMainCatalog});
        // Three entries are handed in, one of them the root with id 0. It is dropped unless asked
        // for, which leaves 2.
        EXPECT_EQ(symbols->Container().InitList().size(), showMainCatalog ? 3 : 2);
        screen.Tap("Anuluj");
    }
}

TEST_F(PickersTest, ATrialSymbolGoesIntoTheFolderOnShowAndTheStrip) {
    OpenPicker({.multiselect = true, .catalogMode = true});
    Tap({"ja", "ludzie"});
    symbols->AddTest();
    // Two taps and the trial symbol make 3. The check is fatal because the lines below take the
    // last element for the trial symbol.
    ASSERT_EQ(Chosen().size(), 3);
    const int trial = Chosen().last().value<EntryPtr>()->GetID();
    EXPECT_LT(trial, 0);
    EXPECT_EQ(Data::GetPictogramName(trial), "Testowy");
    // The tap on "ludzie" both chose and opened that folder, so it is the one on show and becomes
    // the parent.
    EXPECT_THAT(Data::GetPictogram(trial)->Parents, ElementsAre(kPeople));
    EXPECT_TRUE(screen.Find("Testowy"));
}

TEST_F(PickersTest, ThePlacePickersListIsSearchedByName) {
    EntryPtr answer;
    PlacePicker::Instance()->PickEntry(
        {.entries = Data::ChangeCatalog(kPeople), .callback = [&](const EntryPtr& entry) { answer = entry; }});
    screen.Tap("Szukaj");
    screen.Type("MA");
    EXPECT_TRUE(screen.Find("mama") && !screen.Find("ona"));
    // One tap on an entry answers at once; there is no button to confirm it.
    screen.Tap("mama");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->GetID(), kMum);
}

TEST_F(PickersTest, TheExtraButtonRunsItsActionAndGoesWithTheNextOpening) {
    int runs = 0;
    PlacePicker& picker = *PlacePicker::Instance();
    picker.PickEntry({.entries = Data::ChangeCatalog(kPeople), .callback = [](const EntryPtr&) {}});
    // The button is added after the picker has been opened, since it does not outlive the next
    // opening. Its action leaves the picker open with its list.
    picker.AdditionalButtonInitialize("edit", "Edytuj", [&] { ++runs; });
    screen.Tap("Edytuj");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(screen.Find("mama"));

    picker.PickPlace({.callback = [](std::optional<int>) {}});
    EXPECT_FALSE(screen.Find("Edytuj"));
    screen.Tap("Anuluj");
}

TEST_F(PickersTest, AcceptingHandsOverAPictureOfTheStrip) {
    OpenPicker({.alreadyChoosen = {kI, kYou}});
    QImage picture;
    symbols->ReturnTextureOnAccept([&](const QImage& image) { picture = image; });
    screen.Tap("Gotowe");

    ASSERT_TRUE(StepUntil([&] { return !picture.isNull(); }));
    // Two symbols side by side, 150 pixels each, make 300x150. The point (225, 75) is the middle
    // of the second cell, as 150 + 75 = 225, so the colour also proves the order.
    EXPECT_EQ(picture.size(), QSize(300, 150));
    EXPECT_EQ(picture.pixel(225, 75), PictureColor(kYou).rgb());
}

TEST_F(PickersTest, TheIdsComeBeforeThePictureEvenOfAnEmptyStrip) {
    OpenPicker({});
    // An optional, because a null image is the expected answer here: without it, a callback that
    // ran with an empty picture could not be told from one that did not run.
    std::optional<QImage> picture;
    symbols->ReturnTextureOnAccept([&](const QImage& image) {
        // Checked inside the callback, the one moment that shows the order: the ids, here an empty
        // list, must already have been handed over.
        EXPECT_THAT(picked, ElementsAre(Optional(testing::IsEmpty())));
        picture = image;
    });
    screen.Tap("Gotowe");

    EXPECT_THAT(picture, Optional(QImage()));
}

TEST_F(PickersTest, ThePlacePickerAnswersAFolderAnEntryOrNone) {
    QList<std::optional<int>> places;
    const auto note = [&](std::optional<int> id) { places.append(id); };
    PlacePicker::Instance()->PickPlace({.title = "Przenieś element do:", .callback = note, .pictogramsType = true});
    screen.Screenshot("place-picker");
    // Without elementChoice even the symbol "sok" is entered like a folder, and it is empty. Going
    // back leads to "jedzenie", which is what "Tutaj" then answers.
    Tap({"rzeczy", "jedzenie", "sok"});
    EXPECT_TRUE(screen.Shows("Tu jeszcze nic nie ma"));
    screen.Screenshot("place-picker-empty");
    screen.Tap("Wróć");
    EXPECT_FALSE(screen.Shows("Tu jeszcze nic nie ma"));
    screen.Tap("Tutaj");
    PlacePicker::Instance()->PickPlace(
        {.callback = note, .pictogramsType = true, .startID = kFood, .elementChoice = true});
    screen.Tap("sok");
    PlacePicker::Instance()->PickPlace({.callback = note});
    screen.Tap("Anuluj");
    PlacePicker::Instance()->PickEntry(
        {.entries = Data::ChangeCatalog(kPeople), .callback = [&](const EntryPtr& entry) { note(entry->GetID()); }});
    screen.Tap("mama");

    // One answer for each of the four openings, in their order, with nullopt for the cancelled
    // one.
    EXPECT_THAT(places, ElementsAre(kFood, kJuice, std::nullopt, kMum));
}

TEST_F(PickersTest, GoingHomeClosesBothWithoutAnAnswer) {
    // Both pickers are open at the same time. Going home differs from cancelling: cancelling
    // answers nullopt, while here neither callback may run.
    OpenPicker({});
    PlacePicker::Instance()->PickPlace({.callback = [](std::optional<int>) { ADD_FAILURE(); }});

    screen.Tap("Menu główne");

    EXPECT_FALSE(screen.Find("Anuluj"));
    EXPECT_TRUE(picked.isEmpty());
}

TEST_F(PickersTest, APictureFromTheGalleryBecomesANewOwnSymbolInTheStrip) {
    const QString path = folder.filePath("kubek.png");
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(path));

    OpenPicker({.multiselect = true, .catalogMode = true});
    Tap({"ja", "ludzie"});
    chosen = {path};
    screen.Tap("Z galerii");
    Answer("kubek");
    // The strip held 2 entries, so 3 means that the new symbol is in. The load bar must be gone as
    // well before its picture is checked.
    ASSERT_TRUE(StepUntil([this] { return Chosen().size() == 3 && !LoadBar::IsActive(); }));
    const int cup = Chosen().last().value<EntryPtr>()->GetID();
    EXPECT_EQ(Data::GetPictogramName(cup), "kubek");
    // In the folder on show, with its picture.
    EXPECT_THAT(Data::GetPictogram(cup)->Parents, ElementsAre(kPeople));
    // The picture is named after the symbol's id and ends in .jpg, although the chosen file is a
    // PNG.
    EXPECT_EQ(Data::GetPictogram(cup)->image, QString("%1.jpg").arg(cup));
    screen.Screenshot("symbol-picker-own");

    // A cancelled pick leaves the named symbol as it is, without a picture, and out of the strip.
    chosen = {};
    screen.Tap("Z galerii");
    Answer("talerz");
    ASSERT_TRUE(StepUntil([this] { return screen.Shows("Nie udało się wczytać obrazka."); }));
    screen.Tap("OK");
    EXPECT_EQ(Chosen().size(), 3);
    screen.Tap("Gotowe");
    // "talerz" was named but is not among the ids; the strip comes back in the order it was
    // filled.
    EXPECT_THAT(std::exchange(picked, {}), ElementsAre(Optional(ElementsAre(kI, kPeople, cup))));
}

TEST_F(PickersTest, ADrawingBecomesANewOwnSymbolInTheStripAndIsNotLostByGoingBackFromItsName) {
    OpenPicker({.multiselect = true, .catalogMode = true});
    Tap({"ludzie"});
    screen.Tap("Narysuj");
    Painter& painter = *Painter::Instance();
    ASSERT_TRUE(painter.IsShown());
    StepFrames();
    const QRectF shown = painter.PictureRect();
    // A stroke from the middle of the picture to 30 to the right. The positions are taken from the
    // rectangle in which the painter shows the picture.
    painter.Painting(shown.center());
    painter.Painting(shown.center() + QPointF(30, 0));
    painter.StopPainting();
    screen.Tap("Gotowe");

    // Back from the name, the drawing is kept unless the user throws it away.
    screen.Press(Qt::Key_Escape);
    ASSERT_TRUE(screen.Shows(Lang::Get("dismiss")));
    // Declining to throw the drawing away leads back to the naming, which is why the name can be
    // given right after it.
    screen.Tap("Nie");
    Answer("dom");
    ASSERT_TRUE(StepUntil([this] { return Chosen().size() == 2 && !LoadBar::IsActive(); }));
    const int house = Chosen().last().value<EntryPtr>()->GetID();
    EXPECT_EQ(Data::GetPictogramName(house), "dom");
    EXPECT_THAT(Data::GetPictogram(house)->Parents, ElementsAre(kPeople));
    EXPECT_EQ(Data::GetPictogram(house)->image, QString("%1.jpg").arg(house));
    EXPECT_FALSE(painter.IsShown());

    // A painter left without a drawing makes nothing.
    const auto symbols = Data::Pictograms().Size();
    screen.Tap("Narysuj");
    screen.Tap("Anuluj");
    EXPECT_FALSE(painter.IsShown());
    EXPECT_EQ(Data::Pictograms().Size(), symbols);
}

}  // namespace
}  // namespace ovra::test

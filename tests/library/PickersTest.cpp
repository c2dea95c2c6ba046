#include "data/Data.h"
#include "library/pickers/View_PickElements.h"
#include "library/pickers/View_PlacePicker.h"
#include "support/data/SampleDatabase.h"
#include "support/ui/ShellBench.h"
#include "ui/colours/ColorsController.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::Optional;

class PickersTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        symbols = &built.Add<View_PickElements>();
        built.Add<View_PlacePicker>();
    }

    void SetUp() override {
        ShellBench::SetUp();
        Home().Enable();
    }

    void Pick(PickRequest request) {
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

    View_PickElements* symbols = nullptr;
    QList<std::optional<QList<int>>> picked;
};

TEST_F(PickersTest, TheStripFollowsTheRulesOfTheRequest) {
    struct Case {
        PickRequest request;
        QStringList taps;
        QList<int> ids;
    };
    for (const auto& [request, taps, ids] : {
             Case{{}, {"ja", "ty"}, {kYou}},
             Case{{.multiselect = true}, {"ja", "ty", "ja", "Usuń: ty"}, {kI, kI}},
             Case{{.alreadyChoosen = {kNo, 9999}, .multiselect = true, .maxPictogramNumbers = 2},
                  {"ja", "ty"},
                  {kNo, kI}},
             Case{{.multiselect = true, .catalogMode = true}, {"ludzie", "mama"}, {kPeople, kMum}},
             Case{{.multiselect = true, .catalogMode = true, .addCatalogs = false}, {"ludzie", "mama"}, {kMum}},
         }) {
        Pick(request);
        Tap(taps);
        screen.Screenshot("symbol-picker");
        screen.Tap("Gotowe");
        EXPECT_THAT(std::exchange(picked, {}), ElementsAre(Optional(ids)));
        EXPECT_FALSE(symbols->IsActive());
    }
}

TEST_F(PickersTest, TheSearchCoversTheWholeCatalogButOnlyTheTabOfAList) {
    Pick({.catalogMode = true});
    screen.Tap("Szukaj");
    screen.Type("SO");
    EXPECT_TRUE(screen.Find("sok") && !screen.Find("ja"));
    screen.Tap("Szukaj");
    EXPECT_TRUE(screen.Find("ja"));
    screen.Tap("Anuluj");

    Pick({.categories = {{Data::ChangeCatalog(kFood), "A", Qt::darkRed},
                         {Data::ChangeCatalog(kPeople), "B", Qt::darkGreen}}});
    Tap({"B [2]", "Szukaj"});
    screen.Type("m");
    EXPECT_TRUE(screen.Find("mama") && screen.Find("Wszystkie [5]") && !screen.Find("mały"));
    EXPECT_THAT(picked, ElementsAre(std::nullopt));
}

TEST_F(PickersTest, AcceptingHandsOverAPictureOfTheStrip) {
    Pick({.alreadyChoosen = {kI, kYou}});
    QImage picture;
    symbols->ReturnTextureOnAccept([&](const QImage& image) { picture = image; });
    screen.Tap("Gotowe");

    ASSERT_TRUE(StepUntil([&] { return !picture.isNull(); }));
    EXPECT_EQ(picture.size(), QSize(300, 150));
    EXPECT_EQ(picture.pixel(225, 75), PictureColor(kYou).rgb());
}

TEST_F(PickersTest, TheIdsComeBeforeThePictureEvenOfAnEmptyStrip) {
    Pick({});
    std::optional<QImage> picture;
    symbols->ReturnTextureOnAccept([&](const QImage& image) {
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

    EXPECT_THAT(places, ElementsAre(kFood, kJuice, std::nullopt, kMum));
}

TEST_F(PickersTest, GoingHomeClosesBothWithoutAnAnswer) {
    Pick({});
    PlacePicker::Instance()->PickPlace({.callback = [](std::optional<int>) { ADD_FAILURE(); }});

    screen.Tap("Menu główne");

    EXPECT_FALSE(screen.Find("Anuluj"));
    EXPECT_TRUE(picked.isEmpty());
}

}  // namespace
}  // namespace ovra::test

/*
 * Tests the catalogue of shared resources: how a reply becomes strips of tiles, how these are
 * sorted by grade, and what the user sees when the reply is empty, unreadable or absent. The first
 * tests use the real service, which can be graded by several accounts, or feed one strip directly.
 * The others put a scripted server in its place to choose the exact reply. Opening the screen
 * requests the catalogue and disabling it drops the strips, so each new opening in a test shows
 * fresh data.
 */
#include "settings/language/Lang.h"
#include "web/catalogue/CatalogueBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

/// What each strip shows, tile by tile.
QList<QStringList> Strips() {
    QList<QStringList> strips;
    for (const ResourcesCategory* strip : Resources_Global::Instance()->Categories()) {
        // The title comes first, so the tile at index i of a strip is the text at i + 1.
        QStringList texts{strip->Title()};
        for (const ResourceUnit* tile : strip->Tiles()) {
            texts.append(tile->Text());
        }
        strips.append(texts);
    }
    return strips;
}

Json Record(const QString& id, const QString& name, std::optional<std::pair<int, int>> grade = {}) {
    Json record{{"id", id},     {"name", name}, {"description", "opis"}, {"icon", ""},
                {"splash", ""}, {"type", "1"},  {"price", "0"},          {"hash", "h"}};
    if (grade) {
        // Count and sum are written as strings, as the ids are. The average is not sent; the tile
        // works it out as sum / count.
        record["grade"] = {{"count", QString::number(grade->first)}, {"sum", QString::number(grade->second)}};
    }
    return record;
}

using CatalogueTest = CatalogueBench;

TEST_F(CatalogueTest, ShowsTheStripsOfTheInterfaceLanguageWithTheBestGradedFirst) {
    ASSERT_TRUE(OpenCatalogue());
    ASSERT_EQ(Catalogue().Categories().size(), 2);
    EXPECT_EQ(Catalogue().Categories()[0]->Title(), "Tablice komunikacyjne");
    EXPECT_EQ(Catalogue().Categories()[1]->Title(), "Struktury wyrażeń");
    const QList<ResourceUnit*> tiles = Catalogue().Categories()[0]->Tiles();
    // Three different tiles are needed, so that two can be graded and one left without a grade.
    ASSERT_GE(tiles.size(), 3);
    // These are copies, because the tiles themselves go when the screen is disabled below.
    const ServerResource first = tiles[0]->Record();
    const ServerResource last = tiles.back()->Record();
    const ServerResource middle = tiles[1]->Record();
    EXPECT_EQ(tiles[0]->Text(), first.name);
    EXPECT_TRUE(StepUntil([&] { return tiles[0]->ImageDownloaded(); })) << "its icon";
    // Closing the screen makes the next opening ask again; the strips on show would not have the
    // new grades.
    View_Resources::Instance()->Disable();

    // The last tile gets (5 + 4) / 2 = 4.50 and the middle one 3.00, so both have to move ahead of
    // the first, which has no grade.
    Grade(bob, last.id, 5);
    Grade(ela, last.id, 4);
    Grade(bob, middle.id, 3);
    ASSERT_TRUE(OpenCatalogue());
    const QStringList strip = Strips()[0];
    // In the device's number format, which the tests set to C: a point, where Polish would write a comma.
    EXPECT_EQ(strip[1], last.name + " [★4.50]");
    EXPECT_EQ(strip[2], middle.name + " [★3.00]");
    EXPECT_EQ(strip[3], first.name) << "the others keep the service's order";
    EXPECT_TRUE(screen.Shows(last.name + " [★4.50]"));
    EXPECT_EQ(Catalogue().Resources().size(), tiles.size() + Catalogue().Categories()[1]->Tiles().size());
    screen.Screenshot("catalogue");

    View_Resources::Instance()->Disable();
    // Disabling empties the catalogue at once, so no pointer to a tile or strip may be used after
    // it.
    EXPECT_TRUE(Catalogue().Categories().isEmpty());
    EXPECT_TRUE(Catalogue().Resources().isEmpty());
}

TEST_F(CatalogueTest, OrdersAStripByItsAveragesAndPassesOverWhatCannotBeRead) {
    struct Case {
        QString language;
        QStringList texts;
    };
    // The averages are 9 / 2 = 4.50 and 16 / 5 = 3.20. A sum of 0 counts as no grade, so "park"
    // gets no star and stays behind "szkoła", in the order of the list. The entry with only a name
    // is passed over, which leaves four tiles of five records.
    const Json category{{"name", "Tablice"},
                        {"resources",
                         {Record("1", "dom", std::pair{2, 9}),
                          Record("2", "szkoła"),
                          {{"name", "bez reszty"}},
                          Record("3", "sklep", std::pair{5, 16}),
                          Record("4", "park", std::pair{3, 0})}}};
    // The grades are written as the device writes numbers (C in the tests), whatever the interface language.
    for (const auto& [language, texts] : {Case{"Polish", {"dom [★4.50]", "sklep [★3.20]", "szkoła", "park"}},
                                          Case{"English", {"dom [★4.50]", "sklep [★3.20]", "szkoła", "park"}}}) {
        Lang::SetLanguage(language);
        ResourcesCategory strip({}, &owner);
        strip.Initialize(category);
        QStringList shown;
        for (const ResourceUnit* tile : strip.Tiles()) {
            shown.append(tile->Text());
        }
        EXPECT_EQ(shown, texts) << language.toStdString();
    }
}

class FakeCatalogueTest : public CatalogueBench {
protected:
    // Build picks the server's address and prefers the fake, so the fake has to exist before
    // SetUp. The base constructor has already started the real service, which then simply gets no
    // catalogue request.
    FakeCatalogueTest() { fake.emplace(); }

    void Answer(const Json& data) {
        fake->replies["/ruvo/api/get?method=GetResources"] = {
            .body = WriteJson({{"Code", 100}, {"Message", "OK"}, {"Data", data}})};
    }
};

TEST_F(FakeCatalogueTest, MakesAStripOnlyOfACategoryWithAListAndSaysSoWhenItIsEmpty) {
    // A category without a list makes no strip, one with an empty list makes a strip with just its
    // title and a notice, and in the last one the record that has only an id is left out.
    Answer({{{"name", "bez listy"}},
            {{"name", "pusta"}, {"resources", Json::array()}},
            {{"name", "pełna"}, {"resources", {Record("7", "kuchnia"), {{"id", 8}}}}}});
    ASSERT_TRUE(OpenCatalogue());
    EXPECT_THAT(Strips(), ElementsAre(QStringList{"pusta"}, QStringList{"pełna", "kuchnia"}));
    EXPECT_TRUE(screen.Shows(Tr("W tej kategorii nie ma jeszcze zasobów.")));
    ASSERT_EQ(fake->RequestsTo("GetResources").size(), 1);
    EXPECT_EQ(fake->RequestsTo("GetResources")[0].form.value(0), (std::pair<QString, QString>{"apikey", "key"}));
    EXPECT_EQ(fake->RequestsTo("GetResources")[0].form.value(1), (std::pair<QString, QString>{"language", "pl"}));

    View_Resources::Instance()->Disable();
    // The new answer has to be in place before the screen opens, as opening sends the request. A
    // catalogue without categories has a message of its own, unlike an empty category.
    Answer(Json::array());
    ASSERT_TRUE(OpenCatalogue());
    EXPECT_TRUE(screen.Shows(Tr("W katalogu nie ma teraz zasobów. Zajrzyj tu później.")));
}

TEST_F(FakeCatalogueTest, AskesInTheLanguageOfTheInterfaceAndInNoneThatTheSystemDoesNotKnow) {
    Preferences::SetString("Lang", "English");
    EXPECT_EQ(Resources_Global::CatalogueLanguage(), "en");
    // A stored language that the system cannot name gives an empty code, while no stored language
    // at all gives "en".
    Preferences::SetString("Lang", "Klingonisch");
    EXPECT_EQ(Resources_Global::CatalogueLanguage(), "");
    Preferences::DeleteKey("Lang");
    EXPECT_EQ(Resources_Global::CatalogueLanguage(), "en");
}

TEST_F(FakeCatalogueTest, WithoutTheServiceOrWithNonsenseItSaysThereIsNoConnectionAndGoesHome) {
    // Three ways to get no usable answer: a body that is not JSON, an error status, and a reply
    // that breaks off halfway. Each must end like a lost connection, with the message shown and
    // the home screen active.
    for (const ScriptedServer::Reply& reply :
         {ScriptedServer::Reply{.body = "<html>"}, ScriptedServer::Reply{.status = 500},
          ScriptedServer::Reply{.body = R"({"Code":100,"Message":"OK","Data":[)", .cutOff = true}}) {
        fake->replies["/ruvo/api/get?method=GetResources"] = reply;
        ASSERT_TRUE(OpenCatalogue());
        EXPECT_TRUE(screen.Shows(Tr("Brak połączenia z internetem.")));
        EXPECT_FALSE(View_Resources::Instance()->IsActive());
        EXPECT_TRUE(Home().IsActive());
        // Closes the message, so that the next round cannot pass on the text left by this one.
        screen.Tap(Tr("OK"));
    }
    // With the server closed there is no reply at all; the catalogue must still stop loading, or
    // OpenCatalogue would return false.
    fake->Close();
    ASSERT_TRUE(OpenCatalogue());
    EXPECT_TRUE(screen.Shows(Tr("Brak połączenia z internetem.")));
    EXPECT_TRUE(Home().IsActive());
}

TEST_F(FakeCatalogueTest, ACodeOtherThanDoneLeavesThePanelOpenAndEmpty) {
    // The reply is well formed and only its code is not 100, so this is no lost connection: the
    // panel stays open without strips.
    fake->replies["/ruvo/api/get?method=GetResources"] = {.body = R"({"Code":5,"Message":"no","Data":[]})"};
    ASSERT_TRUE(OpenCatalogue());
    EXPECT_TRUE(Catalogue().IsActive());
    EXPECT_TRUE(Catalogue().Categories().isEmpty());
}

}  // namespace
}  // namespace ovra::test

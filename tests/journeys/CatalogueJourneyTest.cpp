/*
 * Runs one long journey against a real service process: find a resource, grade it, take it into
 * the cloud, see both results, then lose the service. The fixture points the app at the process
 * before the launch, and the own cloud is also read straight from the service, past the screens.
 * Every answer comes over the network, so a step waits for its panel or message before the next
 * selection.
 */
#include "settings/TextTranslationModule.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "support/web/ServiceProgram.h"
#include "ui/shell/View_Menu.h"
#include "web/community/CommunityMethods.h"
#include "web/community/catalogue/ResourceDetail.h"
#include "web/community/catalogue/Resources_Global.h"
#include "web/community/cloud/Resources_Mine.h"

namespace ovra::test {
namespace {

/// A new user of the catalogue, in Polish, with a switch alone: the tiles with their stars, grading one, taking one
/// into the own cloud, and the catalogue after its `ovra-service` has ended.
class CatalogueJourney : public Journey {
protected:
    // The members are built before this body runs, so the service can already give its address
    // here, and the app is launched later by the test.
    CatalogueJourney() { options.service = {service.Url(), ServiceProgram::kApiKey}; }

    // A failed assertion in SetUp keeps the test body from running, so a service that didn't start
    // fails at once and not at some later wait.
    void SetUp() override { ASSERT_TRUE(service.IsRunning()); }

    void Select(const QString& polishName) { SelectBySwitch(Screen(), TextTranslationModule::GetWord(polishName)); }

    void OpenCatalogue() {
        Select("Katalog zasobów");
        ASSERT_TRUE(StepUntil([] { return Resources_Global::Instance()->IsLoaded(); }));
        Screen().Settle();
    }

    /// What the user holds as own in the cloud, by name.
    QStringList Cloud() {
        // Empty until the answer arrives, which tells "no answer yet" from an answer with an empty
        // list. The callback writes into this local, so the function waits for it before reading.
        std::optional<CommunityReply> reply;
        CommunityMethods::GetMyResources(&owner, [&](const CommunityReply& answer) { reply = answer; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        QStringList names;
        for (const ServerResource& resource : ServerResource::ListFromJson(reply->Data())) {
            names.append(resource.name);
        }
        return names;
    }

    ServiceProgram service;
    QObject owner;
};

TEST_F(CatalogueJourney, ASwitchGradesAResourceTakesItIntoTheCloudAndMeetsAStoppedService) {
    LaunchAtHome();
    Choose("virtualMouse", "switchCtrl");
    Select("Społeczność");
    OpenCatalogue();
    const ResourcesCategory& tables = *Resources_Global::Instance()->Categories().value(0);
    EXPECT_EQ(tables.Title(), "Tablice komunikacyjne");
    // A copy of the name: it is compared again after the catalogue has been closed and opened
    // anew.
    const QString name = tables.Tiles().value(0)->Name();
    EXPECT_TRUE(Screen().Shows(name));
    Screen().Screenshot("catalogue-journey");

    SelectBySwitch(Screen(), name);
    ASSERT_TRUE(ResourceDetail::Instance()->IsActive());
    EXPECT_TRUE(Screen().Shows("Brak ocen – oceń jako pierwszy!"));
    SelectBySwitch(Screen(), "Oceń: 4 z 5");
    ASSERT_TRUE(Screen().WaitFor("OK"));
    EXPECT_THAT(Messages(InfoType::Info), testing::Contains("Dodano Twoją ocenę."));
    Select("OK");
    ASSERT_TRUE(StepUntil([] { return ResourceDetail::Instance()->LitStars() == 4; }));

    Select("Dodaj do mojej chmury");
    Select("Tak");
    ASSERT_TRUE(Screen().WaitFor("OK"));
    EXPECT_THAT(Messages(InfoType::Info), testing::Contains("Dodano nowy element."));
    Select("OK");
    EXPECT_FALSE(ResourceDetail::Instance()->IsActive());
    // Exactly this one resource: the cloud held nothing else and the resource was added once.
    EXPECT_EQ(Cloud(), QStringList{name});

    // The cloud panel lists what was taken.
    Select("Moja chmura");
    ASSERT_TRUE(StepUntil([] { return Resources_Mine::Instance()->IsCloudBuilt(); }));
    Screen().Settle();
    EXPECT_TRUE(Screen().Shows(name));
    const QList<QObject*> tiles = Resources_Mine::Instance()->CloudTiles();
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_EQ(tiles[0]->property("title").toString(), name);

    OpenCatalogue();
    // The resource had no grades before, so the single 4 gives an average of 4.00.
    EXPECT_TRUE(Screen().Shows(name + " [★4.00]")) << "the device's numbers, C in the tests";

    // The process ends before the catalogue is asked for again, so this request meets no service;
    // the user gets a message and, after OK, the home menu.
    service.Stop();
    Select("Katalog zasobów");
    ASSERT_TRUE(Screen().WaitFor("OK"));
    EXPECT_THAT(Messages(InfoType::Error), testing::Contains("Brak połączenia z internetem."));
    Screen().Screenshot("catalogue-journey-offline");
    Select("OK");
    EXPECT_TRUE(View_Menu::Instance()->IsActive());
}

}  // namespace
}  // namespace ovra::test

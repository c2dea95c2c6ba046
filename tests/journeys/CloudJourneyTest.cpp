#include <QFile>

#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "support/web/ServiceProgram.h"
#include "web/community/cloud/Resources_Mine.h"

namespace ovra::test {
namespace {

/// Two carers with profiles of their own on one `ovra-service`: Ala on this device, and Bob, whose account the service
/// was started with. Cyla has signed in elsewhere, and is nobody's friend yet.
class CloudJourney : public Journey {
protected:
    CloudJourney() { options.service = {service.Url(), ServiceProgram::kApiKey}; }

    void SetUp() override { ASSERT_TRUE(service.IsRunning()); }

    [[nodiscard]] static Resources_Mine& Panel() { return *Resources_Mine::Instance(); }

    [[nodiscard]] static QStringList TableNames() {
        QStringList names;
        for (const CommandView& table : UserConfig::GetCommunicationTables()) {
            names.append(table.name);
        }
        return names;
    }

    [[nodiscard]] static QStringList CloudTitles() {
        QStringList titles;
        for (QObject* tile : Panel().CloudTiles()) {
            titles.append(tile->property("title").toString());
        }
        return titles;
    }

    void WaitForCloud() {
        ASSERT_TRUE(StepUntil([] { return Panel().IsActive() && Panel().IsCloudBuilt(); }));
        Screen().Settle();
    }

    /// Waits for a text of the interface to show.
    [[nodiscard]] bool ShowsSoon(const QString& polish) {
        const QString text = TextTranslationModule::GetWord(polish);
        return StepUntil([&] { return Screen().Shows(text); });
    }

    void Photograph(const QString& name) {
        for (const QSize size : {QSize(1280, 800), QSize(800, 480)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("%1-%2").arg(name).arg(size.width()));
        }
        Screen().Resize({1280, 800});
    }

    ServiceProgram service{{"Bob"}};
    const ServiceProgram::Account bob = service.Named("Bob");
    const ServiceProgram::Account cyla = service.SignUp("Cyla");
    QTemporaryDir bobsFolder;
};

TEST_F(CloudJourney, ATableGoesToTheCloudComesBackAndReachesAFriendByTouchAndBySwitch) {
    LaunchAtHome("Ala");
    ASSERT_TRUE(UserConfig::SaveCommunicationTables({CommandView(Json{
        {"name", "Zakupy"}, {"commands", Json::array({Json{{"pictogramID", 0}, {"command", "Poproszę chleb"}}})}})}));

    Tap("Społeczność");
    WaitForCloud();
    Photograph("cloud-empty");
    Tap("Zakupy");
    ASSERT_TRUE(ShowsSoon("Chcesz umieścić zasób w chmurze?"));
    Tap("Tak");
    ASSERT_TRUE(StepUntil([this] { return CloudTitles() == QStringList{"Zakupy"}; }));
    EXPECT_FALSE(QFile::exists(Profile::DataPath("tempCommunicationTable.gzip")));
    Photograph("cloud-table");

    // Back to the device, as a second table.
    QMetaObject::invokeMethod(Panel().CloudTiles()[0], "OnClick");
    Screen().Settle();
    Tap("Pobierz");
    ASSERT_TRUE(ShowsSoon("Pobrać tablicę komunikacyjną z serwera?"));
    Tap("Tak");
    ASSERT_TRUE(ShowsSoon("Dodano nowy element."));
    Tap("OK");
    EXPECT_EQ(TableNames().count("Zakupy"), 2);
    EXPECT_FALSE(QFile::exists(Profile::DataPath("tempTableDownload.gzip")));
    WaitForCloud();

    // Bob becomes a friend by his key; a wrong one finds nobody.
    Tap("Przyjaciele");
    Tap("Dodaj przyjaciela");
    Screen().Type("12345678");
    Tap("OK");
    ASSERT_TRUE(ShowsSoon("Brak użytkownika z podanym kluczem."));
    Tap("OK");
    Tap("Dodaj przyjaciela");
    Screen().Type(bob.friendKey);
    Tap("OK");
    ASSERT_TRUE(
        StepUntil([this] { return Screen().Shows(TextTranslationModule::GetWord("Dodano przyjaciela:") + " Bob"); }));
    ASSERT_TRUE(Screen().WaitFor("Bob"));
    Photograph("cloud-friends");
    Tap("Zamknij");

    QMetaObject::invokeMethod(Panel().CloudTiles()[0], "OnClick");
    Screen().Settle();
    Tap("Udostępnij");
    ASSERT_TRUE(Screen().WaitFor("Bob"));
    Screen().Tap("Bob");
    Tap("Udostępnij");
    ASSERT_TRUE(ShowsSoon("Udostępniono element."));
    Tap("OK");

    // Bob, on his own profile, takes it by switch, and puts a table of his own into the cloud.
    options.profile = ProfilePaths::Under(bobsFolder.path());
    LaunchAtHome("Bob");
    ASSERT_TRUE(UserConfig::SaveCommunicationTables({CommandView(
        Json{{"name", "Szkoła"}, {"commands", Json::array({Json{{"pictogramID", 0}, {"command", "Mam pytanie"}}})}})}));
    Choose("virtualMouse", "switchCtrl");
    Choose("ovraKeyboard", "yes");
    const qsizetype tables = TableNames().size();
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Społeczność"));
    WaitForCloud();
    ASSERT_EQ(CloudTitles(), QStringList{"Zakupy"});
    Photograph("cloud-offer");
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Akceptuj") + ": Zakupy");
    ASSERT_TRUE(ShowsSoon("Zaakceptować udostępniany zasób?"));
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Tak"));
    ASSERT_TRUE(StepUntil([] { return Panel().IsCloudBuilt() && Panel().tempSpace > 0; }));
    Screen().Settle();
    SelectBySwitch(Screen(), "Zakupy");
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Pobierz"));
    ASSERT_TRUE(ShowsSoon("Czy na pewno chcesz pobrać element z serwera?"));
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Tak"));
    ASSERT_TRUE(ShowsSoon("Pobrać tablicę komunikacyjną z serwera?"));
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Tak"));
    ASSERT_TRUE(ShowsSoon("Dodano nowy element."));
    SelectBySwitch(Screen(), "OK");
    EXPECT_EQ(TableNames().size(), tables + 1);
    EXPECT_TRUE(TableNames().contains("Zakupy"));
    WaitForCloud();

    SelectBySwitch(Screen(), "Szkoła");
    ASSERT_TRUE(ShowsSoon("Chcesz umieścić zasób w chmurze?"));
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Tak"));
    ASSERT_TRUE(StepUntil([this] { return CloudTitles().contains("Szkoła"); }));

    // Ala is his friend too. He adds Cyla by her key, letter by letter on the app's keyboard, and the friends list
    // lets a switch go again.
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Przyjaciele"));
    ASSERT_TRUE(Screen().WaitFor("Ala"));
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Dodaj przyjaciela"));
    // The keyboard covers the dialog, and says what it asks.
    EXPECT_TRUE(Screen().ShowsInFront(TextTranslationModule::GetWord("Podaj prywatny klucz")));
    // In small letters, which the service takes as well, so that the switch needs no shift key.
    SpellAs("switchCtrl", Screen(), cyla.friendKey.toLower());
    Screen().Screenshot("cloud-friend-key");
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Gotowe"));
    SelectBySwitch(Screen(), "OK");
    ASSERT_TRUE(
        StepUntil([this] { return Screen().Shows(TextTranslationModule::GetWord("Dodano przyjaciela:") + " Cyla"); }));
    ASSERT_TRUE(Screen().WaitFor("Cyla"));
    Photograph("cloud-friend-by-switch");
    SelectBySwitch(Screen(), TextTranslationModule::GetWord("Zamknij"));
    EXPECT_FALSE(Panel().FriendsShown());
}

}  // namespace
}  // namespace ovra::test

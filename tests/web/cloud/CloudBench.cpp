/*
 * Sets up the community screen and its cloud panel for tests, with a service that runs on a
 * temporary folder. The constructor starts the service and makes the accounts; Build then creates
 * the scene against that service's address and signs in as Ala. The helpers act through the screen
 * and wait for the panel to finish, so a test can read its lists right after a call.
 */
#include "web/cloud/CloudBench.h"

#include "data/packages/Packages.h"
#include "data/symbols/SymbolIds.h"
#include "settings/language/Lang.h"
#include "web/ServerStatistics.h"

namespace ovra::test {

CloudBench::CloudBench() {
    service.emplace(service::ServiceOptions{.stateFolder = serviceFolder.path(),
                                            .vocabularyFolder = service::Service::ShippedVocabulary(),
                                            .apiKey = "key"});
    ala = service->CreateAccount("Ala");
    bob = service->CreateAccount("Bob");
    ewa = service->CreateAccount("Ewa");
    service->MakeFriends({ala.id, bob.id});
}

void CloudBench::Build(Scene& built) {
    ShellBench::Build(built);
    // Tests may change the language while the panel is open, and its texts must follow.
    Lang::AddListener(Stage::Instance(), [] { Stage::Instance()->Retranslate(); });
    // The address is read while the scene is built, so the service must be running by then, and a
    // service started later needs a new scene.
    built.Add<ServerManager>(ServiceAccess{service->Url(), "key"});
    built.Add<DownloadQueue>();
    built.Add<Packages>();
    // The user is asked for through a function, so an account set later by Become is seen too.
    built.Add<ServerStatistics>(ReportSource{.userID = [] { return UserConfig::Instance()->USER_ID; }});
    auto& community = built.Add<View_Resources>();
    community.localResources = &built.Add<Resources_Mine>();
    Home().Register(community, {.order = 5});
    Become(ala);
}

void CloudBench::Become(const service::Account& account) {
    UserConfig& user = *UserConfig::Instance();
    // The service keeps ids as text and the device as numbers; text that is no number would become
    // 0.
    user.USER_ID = account.id.toInt();
    user.USER_FRIEND_KEY = account.friendKey;
    user.USER_NAME = account.name;
}

void CloudBench::OpenCloud() {
    Home().Enable();
    screen.Tap("Społeczność");
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(StepUntil([] { return Panel().IsCloudBuilt(); }));
    screen.Settle();
}

void CloudBench::Reload() {
    View_Resources::Instance()->EnableLocal();
    ASSERT_TRUE(StepUntil([] { return Panel().IsCloudBuilt(); }));
    screen.Settle();
}

void CloudBench::AddTable(const QString& name, const QStringList& phrases) {
    // The list is read, extended and saved as a whole, so the tables already there are kept.
    QList<CommandView> tables = UserConfig::GetCommunicationTables();
    CommandView table;
    table.name = name;
    for (const QString& phrase : phrases) {
        table.commands.append(CommandPictogram(kRootSymbol, phrase));
    }
    tables.append(table);
    ASSERT_TRUE(UserConfig::SaveCommunicationTables(tables));
}

QStringList CloudBench::TableNames() {
    QStringList names;
    for (const CommandView& table : UserConfig::GetCommunicationTables()) {
        names.append(table.name);
    }
    return names;
}

QStringList CloudBench::Titles(const QList<QObject*>& tiles) {
    QStringList titles;
    for (QObject* tile : tiles) {
        // Reading the title as a Qt property lets one helper serve device tiles, cloud tiles and
        // contacts.
        titles.append(tile->property("title").toString());
    }
    return titles;
}

void CloudBench::Confirm(const QString& question) const {
    ASSERT_TRUE(StepUntil([&] { return screen.Shows(question); })) << question.toStdString();
    screen.Tap("Tak");
    screen.Settle();
}

void CloudBench::Acknowledge(const QString& message) const {
    ASSERT_TRUE(StepUntil([&] { return screen.Shows(message); })) << message.toStdString();
    screen.Tap("OK");
    screen.Settle();
}

}  // namespace ovra::test

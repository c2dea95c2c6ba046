#include "CommunityProxy.h"
#include "framework/net/ServerManager.h"
#include "framework/text/TextFormat.h"
#include "service/Service.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "support/journeys/Journey.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/shell/View_Menu.h"
#include "web/community/CommunityMethods.h"
#include "web/community/View_Resources.h"
#include "web/community/catalogue/AnswerDeadline.h"
#include "web/community/catalogue/ResourceDetail.h"
#include "web/community/catalogue/Resources_Global.h"
#include "web/community/cloud/Resources_Mine.h"

// The app before a web service that fails one of the community's methods at a time: it refuses, stalls, closes in the
// middle of its answer or answers nonsense, while the screens call that method. The app must keep running, tell the
// user what failed where the user asked for something, and lose nothing: neither the files of the profile nor what
// the cloud already holds.
namespace ovra::test {
namespace {

/// Longer than any request may go without an answer.
constexpr Seconds kPastTimeout = kAnswerDeadline + Seconds{1};

using Fault = CommunityProxy::Fault;
constexpr std::array kFaults{Fault::Refuses, Fault::Stalls, Fault::ClosesMidAnswer, Fault::AnswersNonsense};

class CommunityClientTest : public Journey {
public:
    CommunityClientTest() { options.service = {proxy.Url(), "key"}; }

    using Journey::Screen;
    using Journey::Tap;

    [[nodiscard]] static QString Tr(const QString& polish) { return TextTranslationModule::GetWord(polish); }

    /// What is told to the user on show, of every kind.
    [[nodiscard]] QStringList Told() {
        return Messages(InfoType::Info) + Messages(InfoType::Warning) + Messages(InfoType::Error);
    }

    /// Steps on until the request has been answered badly, and past the time that a stalled one may take.
    void LetTheFaultHappen(int faultsBefore) {
        ASSERT_TRUE(StepUntil([&] { return proxy.faults > faultsBefore; })) << "the method was not called";
        if (proxy.fault == Fault::Stalls) {
            StepFor(kPastTimeout);
        }
        // What the app makes of the nonsense follows within a few frames of its reading it.
        std::ignore = StepUntil([&] { return proxy.unread == 0; }, Seconds{5});
        StepFor(Seconds{0.5});
        Screen().Settle();
    }

    /// The user's own resource of that name in the cloud; an empty one when there is none.
    ServerResource CloudRecord(const QString& name) {
        std::optional<CommunityReply> cloud;
        CommunityMethods::GetMyResources(&owner, [&](const CommunityReply& reply) { cloud = reply; });
        EXPECT_TRUE(StepUntil([&] { return cloud.has_value(); }));
        for (const ServerResource& resource : ServerResource::ListFromJson(cloud.value_or(CommunityReply{}).Data())) {
            if (resource.name == name) {
                return resource;
            }
        }
        return {};
    }

    /// Asks the service itself, past the proxy, as another device would. The Data of its answer, or null.
    Json Direct(const QString& method, const Form& form) {
        std::optional<CommunityReply> reply;
        ServerManager::SendForm(&owner, form, service.Url() + "/api/get?method=" + method,
                                CommunityMethods::Reading([&](const CommunityReply& answer) { reply = answer; }));
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); })) << method.toStdString();
        return reply && reply->IsDone() ? reply->Data() : Json();
    }

    /// What the service holds of this user and of a friend: their resources, shares and friends.
    [[nodiscard]] QByteArray ServiceState(const QString& friendID) {
        QByteArray state;
        for (const QString& account : {CommunityMethods::OwnId(), friendID}) {
            for (const char* list : {"GetMyResources", "GetSharedWithMeNoAccepted", "GetSharedWithMe"}) {
                state += WriteJson(Direct(list, {{"id", account}})) + '\n';
            }
            state += WriteJson(Direct("GetMyFriends", {{"cid", account}})) + '\n';
        }
        return state;
    }

    /// Answers every message and goes home.
    void Dismiss() {
        constexpr int kMostSteps = 10;
        const auto done = [this] { return View_Menu::Instance()->IsActive() && Told().isEmpty(); };
        for (int step = 0; step < kMostSteps && !done(); ++step) {
            // A message may come up meanwhile, even between the look and the tap: so each control is tapped where it
            // was seen, without stepping the app in between, and the next step looks again.
            Screen().Settle();
            const Selectable* control = nullptr;
            for (const char* name : {"OK", "Zamknij", "Menu główne"}) {  // Zamknij: the friends over the cloud panel.
                if ((control = Screen().Find(Tr(name)))) {
                    break;
                }
            }
            if (control) {
                Screen().TapAt(control->Rectangle().center());
            } else {
                StepFor(Seconds{0.2});  // Something is on its way over the screen.
            }
        }
        ASSERT_TRUE(done()) << Told().join(" | ").toStdString();
    }

    bool OpenCatalogue() {
        Tap("Społeczność");
        // The cloud panel comes first and asks for the status too, which may meet the fault: its message is answered
        // before the catalogue's tab. A stalled status ends with the tab.
        const auto* cloud = Resources_Mine::Instance();
        std::ignore = StepUntil([&] { return !cloud->IsLoading() || Screen().Find(Tr("OK")); }, Seconds{3});
        if (Screen().Find(Tr("OK"))) {
            Tap("OK");
        }
        Tap("Katalog zasobów");
        return StepUntil([] { return !Resources_Global::Instance()->IsLoading(); }, Seconds{60});
    }

    bool OpenFirstTile() {
        if (!OpenCatalogue() || Resources_Global::Instance()->Categories().isEmpty() ||
            Resources_Global::Instance()->Categories()[0]->Tiles().isEmpty()) {
            return false;
        }
        Screen().Tap(Resources_Global::Instance()->Categories()[0]->Tiles()[0]->Text());
        return ResourceDetail::Instance()->IsActive();
    }

    /// Asks to take the shown resource into the cloud.
    void Take() {
        Tap("Dodaj do mojej chmury");
        Tap("Tak");
    }

    /// The files of the profile that hold the user's work. The download cache and the queue of usage events change
    /// as the screens are used.
    [[nodiscard]] QMap<QString, QByteArray> Work() const {
        QMap<QString, QByteArray> files = Snapshot(options.profile.data);
        files.removeIf(
            [](const auto& file) { return file.key().startsWith("Cache/") || file.key() == "statistics.cfg"; });
        return files;
    }

    service::Service service{{.stateFolder = folder.filePath("service"),
                              .vocabularyFolder = service::Service::ShippedVocabulary(),
                              .apiKey = "key"}};
    Chance chance;
    QObject owner;
    /// What the last transfer told its caller; none when it called nothing back.
    std::optional<bool> transferred;
    CommunityProxy proxy{service.Url(), chance};
};

/// What the app asked of the service, for one method answered badly in every way.
struct Scenario {
    /// A method, or a part of the address of files.
    QString faulty;
    /// Before the fault: puts in place what the call needs, and names the friend whose data the service must keep
    /// whole when the request never reached it. Empty when the service is not looked at.
    std::function<QString(CommunityClientTest&)> prepare;
    /// Leads to the call, from the home menu. False when the screens could not get there.
    std::function<bool(CommunityClientTest&)> call;
    /// Whether a failure must be told: where the user asked for something.
    bool told = true;
    /// What must then be shown, in Polish; empty where the text of the failure itself is shown.
    QString failure;
    /// Whether the outcome is in sight; by default, once something is told where something must be.
    std::function<bool(CommunityClientTest&)> settled;
};

/// Home, and into the community screen, whose transfers are called directly: their callers tell the user.
bool OpenCommunity(CommunityClientTest& test) {
    test.Tap("Społeczność");
    test.transferred.reset();
    return View_Resources::Instance()->IsActive();
}

/// The files that are new, gone or changed.
QStringList Changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    QStringList changed;
    for (const auto& [name, content] : after.asKeyValueRange()) {
        if (before.value(name) != content || !before.contains(name)) {
            changed.append(name);
        }
    }
    for (const QString& name : before.keys()) {
        if (!after.contains(name)) {
            changed.append(name);
        }
    }
    return changed;
}

/// Calls the method of each scenario once for each fault, and checks what the user was told and what was kept.
void RunScenarios(CommunityClientTest& test, const QList<Scenario>& scenarios) {
    for (const Scenario& scenario : scenarios) {
        for (const Fault fault : kFaults) {
            SCOPED_TRACE(scenario.faulty.toStdString() + " " + NameOf(fault));
            test.proxy.faulty.clear();
            const QString other = scenario.prepare ? scenario.prepare(test) : QString();
            // What never reached the service cannot have changed it.
            const bool unheard = fault == Fault::Refuses || fault == Fault::Stalls;
            const QByteArray held = other.isEmpty() || !unheard ? QByteArray() : test.ServiceState(other);
            const QMap<QString, QByteArray> work = test.Work();
            test.proxy.faulty = scenario.faulty;
            test.proxy.fault = fault;
            const int faultsBefore = test.proxy.faults;
            test.transferred.reset();
            EXPECT_TRUE(scenario.call(test));
            // The fault lasts until the next one, so that a retry of the client's own meets it too.
            test.LetTheFaultHappen(faultsBefore);

            const auto settled = scenario.settled ? scenario.settled : [told = scenario.told](auto& test) {
                return !told || !test.Told().isEmpty();
            };
            EXPECT_TRUE(StepUntil([&] { return settled(test); }, Seconds{10})) << "no outcome in sight";
            // Nonsense may happen to read as an answer.
            if (scenario.told && !scenario.failure.isEmpty() && fault != Fault::AnswersNonsense) {
                EXPECT_THAT(test.Told(), testing::Contains(CommunityClientTest::Tr(scenario.failure)));
            }
            EXPECT_FALSE(LoadBar::IsActive()) << "still busy";
            // A transfer tells its caller, whose failure path depends on it.
            if (fault != Fault::AnswersNonsense) {
                EXPECT_NE(test.transferred, std::optional<bool>(true));
            }
            test.Dismiss();
            if (test.transferred != std::optional<bool>(true)) {
                EXPECT_EQ(Changed(work, test.Work()), QStringList());
            }
            if (!held.isEmpty()) {
                EXPECT_EQ(test.ServiceState(other), held);
            }
            if (testing::Test::HasFailure()) {
                break;
            }
        }
    }
    test.proxy.faulty.clear();
}

TEST_F(CommunityClientTest, TheCatalogueAndTheTransfersKeepRunningTellWhatFailedAndLoseNothing) {
    LaunchAtHome();
    // Before any icon is in the download cache, which would answer in the service's place.
    RunScenarios(*this, {{"files/icons/", {}, [](auto& test) { return test.OpenCatalogue(); }, false}});
    ASSERT_FALSE(HasFailure());

    // Something in the cloud already, which no failure may take away.
    ASSERT_TRUE(OpenFirstTile());
    const QString kept = ResourceDetail::Instance()->Title();
    Take();
    ASSERT_TRUE(Screen().WaitFor(Tr("OK")));
    ASSERT_THAT(Told(), testing::Contains(Tr("Dodano nowy element.")));
    Dismiss();

    // A file that was never fetched, as the download cache would answer in the service's place.
    const ServerResource record = CloudRecord(kept);
    ASSERT_FALSE(record.files.isEmpty());
    RunScenarios(*this, {{"files/resources/",
                          {},
                          [record](CommunityClientTest& test) {
                              const bool open = OpenCommunity(test);
                              View_Resources::Instance()->DownloadResourceFromServer(
                                  record, [&test](bool added) { test.transferred = added; });
                              test.Tap("Tak");
                              return open;
                          },
                          false,
                          {},
                          [](auto&) { return !LoadBar::IsActive(); }}});
    ASSERT_FALSE(HasFailure());

    const auto upload = [](CommunityClientTest& test) {
        const bool open = OpenCommunity(test);
        View_Resources::Instance()->SetCloudSpace(service::ServiceOptions::kDefaultSpace, 0);
        View_Resources::Instance()->SendResourceToServer(
            "Dom", "", 1, QByteArray(1'000, 'x'), "Tablica", "4", [&test](bool sent) { test.transferred = sent; },
            1'000);
        return open;
    };
    const auto rate = [](CommunityClientTest& test) {
        const bool open = test.OpenFirstTile();
        test.Screen().Tap(Fill(CommunityClientTest::Tr("Oceń: {0} z {1}"), {"4", "5"}));
        return open;
    };
    const auto take = [](CommunityClientTest& test) {
        const bool open = test.OpenFirstTile();
        test.Take();
        return open;
    };
    const QList<Scenario> scenarios{
        {"GetResources",
         {},
         [](auto& test) { return test.OpenCatalogue(); },
         true,
         "Brak połączenia z internetem.",
         [](auto& test) { return !test.Told().isEmpty() || Resources_Global::Instance()->IsLoaded(); }},
        {"GetMyGrade", {}, [](auto& test) { return test.OpenFirstTile(); }, false},
        {"SetMyGrade", {}, rate, true, "Nie udało się dodać oceny."},
        {"GetCloudStatus", {}, take, true, "Nie udało się dodać zasobu."},
        {"AcceptAsMine", {}, take, true, "Nie udało się dodać zasobu."},
        // A stalled upload is given up on once it has stopped moving.
        {"AddSingleResource", {}, upload, false, {}, [](auto& test) { return test.transferred.has_value(); }},
    };
    for (int round = Rounds(1, 25); round > 0 && !HasFailure(); --round) {
        RunScenarios(*this, scenarios);
    }
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(CloudRecord(kept).name, kept);
}

TEST_F(CommunityClientTest, TheCloudPanelAndTheFriendsListKeepRunningTellWhatFailedAndLoseNothing) {
    LaunchAtHome();
    const auto loaded = [](auto& test) { return !test.Told().isEmpty() || !Resources_Mine::Instance()->IsLoading(); };
    const auto friends = [](CommunityClientTest& test) {
        const bool open = OpenCommunity(test);
        test.Tap("Przyjaciele");
        return open && Resources_Mine::Instance()->FriendsShown();
    };
    const QList<Scenario> scenarios{
        {"GetCloudStatus", {}, OpenCommunity, true, "Nie udało się pobrać statusu chmury.", loaded},
        {"GetMyResources", {}, OpenCommunity, true, "Nie udało się pobrać zasobów.", loaded},
        {"GetSharedWithMeNoAccepted", {}, OpenCommunity, true, "Nie udało się pobrać zasobów.", loaded},
        {"GetSharedWithMe", {}, OpenCommunity, true, "Nie udało się pobrać zasobów.", loaded},
        {"GetMyFriends",
         {},
         friends,
         true,
         "Nie udało się pobrać kontaktów.",
         [](auto& test) { return !test.Told().isEmpty() || !Resources_Mine::Instance()->ContactsLoading(); }},
    };
    for (int round = Rounds(1, 10); round > 0 && !HasFailure(); --round) {
        RunScenarios(*this, scenarios);
    }
}

/// One step of the user's way to a call; false when it could not be taken.
using Step = std::function<bool(CommunityClientTest&)>;

/// Clicks the tile of one of the cloud panel's lists with that title.
Step TileOf(QList<QObject*> (Resources_Mine::*list)() const, const QString& title) {
    return [list, title](CommunityClientTest& test) {
        for (QObject* tile : (Resources_Mine::Instance()->*list)()) {
            if (tile->property("title").toString() == title && QMetaObject::invokeMethod(tile, "OnClick")) {
                test.Screen().Settle();
                return true;
            }
        }
        return false;
    };
}

/// Presses the control of that Polish name, followed by `suffix`, once it shows.
Step Press(const QString& polishName, const QString& suffix = {}) {
    return [name = CommunityClientTest::Tr(polishName) + suffix](CommunityClientTest& test) {
        if (!test.Screen().WaitFor(name)) {
            return false;
        }
        test.Screen().Tap(name);
        return true;
    };
}

Step Type(const QString& text) {
    return [text](CommunityClientTest& test) {
        test.Screen().Type(text);
        return true;
    };
}

/// From the home menu into the cloud panel once its lists are built, with the friends list over it when asked, and on
/// by `steps`.
std::function<bool(CommunityClientTest&)> Path(bool friends, const QList<Step>& steps) {
    return [friends, steps](CommunityClientTest& test) {
        auto& panel = *Resources_Mine::Instance();
        if (!OpenCommunity(test) || !StepUntil([&] { return panel.IsCloudBuilt(); })) {
            return false;
        }
        if (friends) {
            test.Tap("Przyjaciele");
            if (!panel.FriendsShown() || !StepUntil([&] { return !panel.ContactsLoading(); })) {
                return false;
            }
        }
        return std::all_of(steps.begin(), steps.end(), [&](const Step& step) { return step(test); });
    };
}

TEST_F(CommunityClientTest, SharingAndFriendsKeepRunningTellWhatFailedAndLoseNothing) {
    const service::Account bob = service.CreateAccount("Bob");
    const service::Account cyryl = service.CreateAccount("Cyryl");
    LaunchAtHome();
    const QString own = CommunityMethods::OwnId();
    service.MakeFriends({own, bob.id});
    ASSERT_TRUE(UserConfig::SaveCommunicationTables(
        {CommandView(Json{{"name", "Zakupy"},
                          {"commands", Json::array({Json{{"pictogramID", 0}, {"command", "Poproszę chleb"}}})}}),
         CommandView(Json{{"name", "Obiad"},
                          {"commands", Json::array({Json{{"pictogramID", 0}, {"command", "Poproszę zupę"}}})}})}));

    // Bob offers a resource of the catalogue; taken back first, in case it was accepted or declined before.
    const Json catalogue = Direct("GetResources", {{"language", "pl"}});
    ASSERT_TRUE(catalogue.is_array() && !catalogue.empty() && !catalogue[0]["resources"].empty());
    const ServerResource offered = ServerResource::FromJson(catalogue[0]["resources"][0]).value_or(ServerResource{});
    ASSERT_FALSE(offered.id.isEmpty());
    const auto offer = [bob, offered](CommunityClientTest& test) {
        test.Direct("AcceptAsMine", {{"resourceID", offered.id}, {"userID", bob.id}});
        test.Direct("DeclineShared", {{"userID", CommunityMethods::OwnId()}, {"resourceID", offered.id}});
        test.Direct("ShareResource", {{"rID", offered.id}, {"users[]", CommunityMethods::OwnId()}});
        return bob.id;
    };
    // "Zakupy" in the own cloud, put there anew when a failed deletion did delete it.
    const auto inTheCloud = [bob](CommunityClientTest& test) {
        if (test.CloudRecord("Zakupy").id.isEmpty()) {
            bool sent = false;
            CommunityMethods::AddSingleResource(&test.owner, "Zakupy", "", 1, "package", "Tablica", "4", 100,
                                                [&](const CommunityReply& reply) { sent = reply.IsDone(); });
            EXPECT_TRUE(StepUntil([&] { return sent; }));
        }
        return bob.id;
    };
    const auto cyrylAFriend = [cyryl](CommunityClientTest& test) {
        test.service.MakeFriends({CommunityMethods::OwnId(), cyryl.id});
        return cyryl.id;
    };
    const auto notFriends = [cyryl](CommunityClientTest& test) {
        test.Direct("DeleteFriend", {{"cid1", cyryl.id}, {"cid2", CommunityMethods::OwnId()}});
        return cyryl.id;
    };
    // Without the copies that earlier rounds put into the cloud, which would push the offers out of sight.
    const auto noLunch = [bob](CommunityClientTest& test) {
        constexpr int kMostCopies = 100;
        ServerResource lunch = test.CloudRecord("Obiad");
        for (int copy = 0; copy < kMostCopies && !lunch.id.isEmpty(); ++copy) {
            test.Direct("DeleteResource", {{"userID", CommunityMethods::OwnId()}, {"resourceID", lunch.id}});
            lunch = test.CloudRecord("Obiad");
        }
        EXPECT_TRUE(lunch.id.isEmpty());
        return bob.id;
    };
    // Nonsense may read as a success, which some of these do not tell, or tell with a passing banner.
    const auto told = [](auto& test) { return !test.Told().isEmpty() || test.proxy.fault == Fault::AnswersNonsense; };
    const Step ownTile = TileOf(&Resources_Mine::CloudTiles, "Zakupy");

    const QList<Scenario> scenarios{
        {"AddSingleResource", noLunch, Path(false, {TileOf(&Resources_Mine::LocalTiles, "Obiad"), Press("Tak")}), true,
         "Nie wysłano tablicy.", told},
        {"ShareResource", inTheCloud, Path(false, {ownTile, Press("Udostępnij"), Press("Bob"), Press("Udostępnij")}),
         true, "Nie udało się pobrać zasobów.", told},
        {"DeleteResource", inTheCloud, Path(false, {ownTile, Press("Usuń"), Press("Tak")}), true,
         "Nie udało się usunąć elementu.", told},
        {"AcceptShared", offer, Path(false, {Press("Akceptuj", ": " + offered.name), Press("Tak")}), true,
         "Nie udało się przyjąć zasobu.", told},
        {"DeclineShared", offer, Path(false, {Press("Odrzuć", ": " + offered.name), Press("Tak")}), true,
         "Nie udało się odrzucić zasobu.", told},
        // These show the failure's own text.
        {"AddFriend",
         notFriends,
         Path(true, {Press("Dodaj przyjaciela"), Type(cyryl.friendKey), Press("OK")}),
         true,
         {},
         told},
        {"DeleteFriend", cyrylAFriend, Path(true, {Press("Usuń", ": Cyryl"), Press("Tak")}), true, {}, told},
    };
    for (int round = Rounds(1, 10); round > 0 && !HasFailure(); --round) {
        RunScenarios(*this, scenarios);
    }
}

}  // namespace
}  // namespace ovra::test

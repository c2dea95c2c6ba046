/*
 * Takes the app from the login to the home menu against a scripted server. The real ServerManager
 * sends the requests, while the loading of data is played by the test: View_Login hands its
 * callback to the function given in Build, which keeps it in loaded. A test signs in, waits for
 * loaded, then calls it with true to let the menu appear or with false to report that the symbols
 * are missing. After Restart the same server goes on recording.
 */
#include <QSignalSpy>

#include "framework/net/ServerManager.h"
#include "framework/net/TransferStatus.h"
#include "settings/UserConfig.h"
#include "support/framework/ScriptedServer.h"
#include "support/ui/ShellBench.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/TransferDisplay.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Login.h"

namespace ovra::test {
namespace {

// The id comes as a string and has to end up as the number 7 in USER_ID.
const QByteArray kAccount = R"({"Code":200,"Message":"","Data":{"id":"7","name":"Zosia","friend_key":"K7"}})";

class StartUpTest : public ShellBench {
protected:
    // The display of transfers is placed in the status area of the left menu, so the shell must be
    // built before it.
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<ServerManager>(ServiceAccess{.url = server.Url(), .apiKey = "key"});
        built.Add<DownloadUploadStatus>();
        built.Add<SynchLoaderCtrl>();
        built.Add<TransferDisplay>(View_LeftMenu::Instance()->StatusArea());
        built.Add<View_Login>("device",
                              [this](const QObject* /*owner*/, BoolMethod done) { loaded = std::move(done); });
    }

    // The reply is set before the name is given, because the answer to the dialog sends the
    // request.
    void SignIn(const ScriptedServer::Reply& reply) {
        server.otherwise = reply;
        screen.Tap("Zaloguj się");
        Answer("zosia");
    }
    [[nodiscard]] bool WaitForLoading() const {
        return StepUntil([&] { return loaded != nullptr; });
    }

    ScriptedServer server;
    BoolMethod loaded;
};

TEST_F(StartUpTest, TheNameIsAskedOnceAndTheHomeMenuWaitsForTheSymbols) {
    // Has to exist before signing in, or it would miss the signal.
    const QSignalSpy started(View_Login::Instance(), &View_Login::started);
    ASSERT_TRUE(screen.WaitFor("Zaloguj się"));
    screen.Screenshot("login");
    SignIn({.body = kAccount});
    ASSERT_TRUE(WaitForLoading());
    SynchLoaderCtrl::Log("Pobieranie obrazków", 5, 20);
    screen.Screenshot("progress");
    // The end of the progress is not the end of loading: the bar stays until the callback is
    // called.
    SynchLoaderCtrl::Stop();
    EXPECT_TRUE(LoadBar::IsActive());
    EXPECT_FALSE(Home().IsActive());
    // Empties loaded before calling it. A callback left behind would make WaitForLoading true at
    // once after Restart, before the new start has given its own.
    std::exchange(loaded, {})(true);
    EXPECT_TRUE(Home().IsActive());
    EXPECT_EQ(started.size(), 1);
    // The start is not seen again, so its QML goes.
    EXPECT_EQ(View_Login::Instance()->Item(), nullptr);

    // Nobody signs in this time, so the values below come from what the first start stored.
    Restart();
    ASSERT_TRUE(WaitForLoading());
    loaded(true);

    EXPECT_TRUE(screen.Shows("Zosia"));
    EXPECT_EQ(UserConfig::Instance()->USER_ID, 7);
    EXPECT_EQ(UserConfig::Instance()->USER_FRIEND_KEY, "K7");
    // Counts both starts: the second sent no login.
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].target, "/api/get?method=GetMyInfo");
    EXPECT_EQ(server.requests[0].form, (Form{{"apikey", "key"}, {"login", "zosia"}}));
}

TEST_F(StartUpTest, ANameOfBlanksAloneIsEmptyAndANameIsSentWithoutItsBlanks) {
    server.otherwise = {.body = kAccount};
    screen.Tap("Zaloguj się");
    screen.Type("   ");
    EXPECT_EQ(screen.Find("OK"), nullptr) << "OK stays greyed out";
    screen.Press(Qt::Key_Return);
    // Gives a request sent by mistake the time to show up before the list is found empty.
    screen.Settle();
    EXPECT_TRUE(server.requests.empty());
    EXPECT_TRUE(screen.Shows("Podaj login"));

    // Typed into the dialog that Return left open, behind the three blanks; the request still
    // carries "zosia" alone.
    screen.Type("zosia ");
    screen.Tap("OK");
    ASSERT_TRUE(WaitForLoading());
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].form, (Form{{"apikey", "key"}, {"login", "zosia"}}));
}

TEST_F(StartUpTest, AFailedLoginSaysSoAndCannotBeLeftForTheHomeMenu) {
    // Makes the stored account unusable, so a failed login has nothing to fall back on.
    Preferences::SetString("USER_ID", "not a number");
    // A refusal worded by the server is shown in its words. An HTTP error, a body that is not JSON
    // and an id that is not a number all give the general message.
    const std::vector<std::pair<ScriptedServer::Reply, QString>> cases{
        {{.body = R"({"Code":404,"Message":"Nie ma takiego konta"})"}, "Nie ma takiego konta"},
        {{.status = 500}, "Nie udało się zalogować"},
        {{.body = "<html>"}, "Nie udało się zalogować"},
        {{.body = R"({"Code":200,"Message":"","Data":{"id":"x"}})"}, "Nie udało się zalogować"}};
    for (const auto& [reply, message] : cases) {
        SignIn(reply);
        ASSERT_TRUE(screen.WaitFor("OK"));
        EXPECT_TRUE(screen.Shows(message)) << reply.body.toStdString();
        screen.Tap("OK");
        // Escape must not lead past the login; the next round needs its button again.
        screen.Press(Qt::Key_Escape);
    }

    EXPECT_FALSE(Home().IsActive());
    EXPECT_EQ(loaded, nullptr);
}

TEST_F(StartUpTest, ALoginThatGetsNoAnswerStartsWithTheAccountStoredBefore) {
    Preferences::SetString("USER_ID", "12");
    Preferences::SetString("USER_FK", "F12");
    ASSERT_TRUE(screen.WaitFor("Zaloguj się"));
    // The same failure as above, but with a usable account stored, so the app starts with it.
    SignIn({.status = 500});
    ASSERT_TRUE(WaitForLoading());
    loaded(true);

    EXPECT_TRUE(Home().IsActive());
    const UserConfig& user = *UserConfig::Instance();
    EXPECT_EQ(user.USER_ID, 12);
    EXPECT_EQ(user.USER_FRIEND_KEY, "F12");
    // Login and name were not stored, so these are the values UserConfig has without them.
    EXPECT_EQ(user.USER_LOGIN, "LOGIN");
    EXPECT_EQ(user.USER_NAME, "NAME");
}

// A returning user who taps where a module's tile is while the data loads gets that module once the menu is drawn.
TEST_F(StartUpTest, ATapOnTheBusyBarOpensTheTileThatComesUnderIt) {
    int opened = 0;
    // Called once per start, because the menu built by Restart knows nothing of the earlier tile.
    const auto registerTile = [&] {
        Home().Register({.icon = "speak", .caption = "Tablice komunikacyjne", .open = [&] { ++opened; }});
    };
    registerTile();
    SignIn({.body = kAccount});
    ASSERT_TRUE(WaitForLoading());
    std::exchange(loaded, {})(true);
    ASSERT_TRUE(StepUntil([] { return Home().IsActive(); }));
    // Where the tile is once the menu has been laid out, as the user saw it.
    StepFrames(5);
    const Selectable* tile = screen.Find("Tablice komunikacyjne");
    ASSERT_TRUE(tile);
    // A point outlives the tile, which goes with the first scene.
    const QPointF place = tile->Rectangle().center();

    Restart();
    registerTile();
    ASSERT_TRUE(WaitForLoading());
    ASSERT_TRUE(LoadBar::IsActive());
    // Later than a second tap of the one before would come.
    StepFrames(12);
    screen.TapAt(place);
    StepFrames();
    // The tap is remembered, not acted on, while the bar is up.
    EXPECT_EQ(opened, 0);
    std::exchange(loaded, {})(true);
    EXPECT_TRUE(StepUntil([&] { return opened == 1; }));
}

TEST_F(StartUpTest, WithoutSymbolsTheAppRestarts) {
    SignIn({.body = kAccount});
    ASSERT_TRUE(WaitForLoading());
    loaded(false);
    screen.Tap("OK");

    EXPECT_FALSE(Home().IsActive());
    // The reload follows the tap on OK that closes the message.
    EXPECT_EQ(host.reloads, 1);
}

}  // namespace
}  // namespace ovra::test

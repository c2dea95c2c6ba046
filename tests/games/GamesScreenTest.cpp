/*
 * Checks the score tables, first as plain functions and then through the games screen that fills
 * them. Two fake games stand on that screen; they note the value they are started with and keep
 * the callback, so a test decides when a game ends and with what result. A result that qualifies
 * leads to a question for a name and is then written as JSON to a file chosen by the game's name
 * and the level button. Results that come twice, too late or under another menu are covered too.
 */
#include <QDir>

#include "games/screen/ScoreTable.h"
#include "games/screen/View_Entertaiment.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

/// A game that keeps what it was started with, and whose callback the test calls.
class FakeGame : public IEntertiment {
public:
    void StartGame(int value, ParamsMethod callback) override {
        values.append(value);
        // The parameter hides the member, hence this->. The callback stays stored after a call, so
        // a test can call it again to play a game that reports twice; a new start replaces it.
        this->callback = std::move(callback);
    }

    QList<int> values;
    ParamsMethod callback;
};

scores::Table Rows(std::initializer_list<int> points) {
    scores::Table table;
    int n = 0;
    for (const int p : points) {
        // Names follow the order given, not the points: Rows({30, 45}) makes p0 with 30 and p1
        // with 45. The expected names therefore show where each old row ended up.
        table.append({"p" + QString::number(n++), QString::number(p), ""});
    }
    return table;
}

QStringList Names(const scores::Table& table) {
    QStringList names;
    for (const auto& entry : table) {
        names.append(entry.nickName);
    }
    return names;
}

TEST(ScoreTableTest, AResultTakesItsPlaceAfterEqualOlderScoresAndTheTableKeepsTen) {
    struct Case {
        scores::Table table;
        GameResult result;
        bool qualifies;
        QStringList names;
    };
    // With asc true the highest score leads, with false the lowest. So 40 goes behind the older 40
    // in 50, 40, 30, and 30 goes between 30 and 45. In a full table 11 pushes out the last row of
    // 10, while another 10 would rank eleventh and is refused. Zero and negative scores are
    // refused even by an empty table.
    const Case cases[] = {
        {{}, {120, true, ""}, true, {"new"}},
        {Rows({50, 40, 30}), {40, true, ""}, true, {"p0", "p1", "new", "p2"}},
        {Rows({30, 45}), {30, false, "s"}, true, {"p0", "new", "p1"}},
        {Rows({45}), {30, false, "s"}, true, {"new", "p0"}},
        {Rows({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}), {10, true, ""}, false, {}},
        {Rows({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}),
         {11, true, ""},
         true,
         {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "new"}},
        {{}, {0, true, ""}, false, {}},
        {{}, {-5, false, ""}, false, {}},
    };
    for (const auto& [table, result, qualifies, names] : cases) {
        EXPECT_EQ(scores::Qualifies(table, result), qualifies) << result.score;
        // Refused results carry no expected names, so Insert is tried only for those that qualify.
        if (qualifies) {
            const auto inserted =
                scores::Insert(table, {"new", scores::PointsText(result.score), result.unit}, result.asc);
            EXPECT_EQ(Names(inserted), names) << result.score;
        }
    }
}

TEST(ScoreTableTest, ScoresAreWrittenTheSameInEveryCultureAndOnlyArraysAreTables) {
    // Polish writes a decimal comma, so a text made with the default locale would read 2,5 here.
    QLocale::setDefault(QLocale(QLocale::Polish));
    EXPECT_EQ(scores::PointsText(1250), "1250");
    EXPECT_EQ(scores::PointsText(2.5), "2.5");
    EXPECT_EQ(scores::ParsePoints("2,5"), 2.5);
    EXPECT_EQ(scores::ParsePoints("abc"), std::nullopt);
    // The default locale belongs to the whole process and would reach later tests. The checks
    // above are EXPECTs, which carry on after a failure, so this line is still reached.
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(scores::FromJson(Json::object()), std::nullopt);
    EXPECT_EQ(scores::FromJson(Json(5)), std::nullopt);
    // The bare 3 is dropped, while the object without a name is kept with blank fields; its points
    // are the number 9 and not a text, so they come out blank as well.
    const auto read = scores::FromJson(Json::parse(R"([{"nickName":"Ala","points":"7","unit":"s"},3,{"points":9}])"));
    ASSERT_TRUE(read);
    EXPECT_THAT(*read, ElementsAre(scores::Entry{"Ala", "7", "s"}, scores::Entry{"", "", ""}));
    EXPECT_EQ(scores::ToJson(*read).dump(),
              R"([{"nickName":"Ala","points":"7","unit":"s"},{"nickName":"","points":"","unit":""}])");
}

/// The games screen with two fake games on it.
class GamesScreenTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        auto& games = built.Add<View_Entertaiment>();
        // Added first but with the higher order, so that the list shows sorting by order and not
        // by the time of adding.
        games.AddGame({.name = "Later", .title = "Gra druga", .icon = "games", .game = &second, .order = 2});
        games.AddGame({.name = "Game",
                       .title = "Gra pierwsza",
                       .description = "Opis",
                       .icon = "games",
                       .levels = {{"Łatwy", 5}, {"Średni", 6}, {"Trudny", 7}, {"Czwarty", 8}},
                       .game = &first,
                       .order = 1});
    }

    void SetUp() override {
        // The base goes first because Games() dereferences the screen's instance, which exists
        // only once the scene is built.
        ShellBench::SetUp();
        Home().Disable();
        Games().Enable();
        screen.Settle();
    }

    [[nodiscard]] static View_Entertaiment& Games() { return *View_Entertaiment::Instance(); }

    /// Opens the first game at that level button and starts it.
    void Start(const QString& level) {
        screen.Tap("Gra pierwsza");
        screen.Tap(level);
        screen.Tap("Graj");
    }

    FakeGame first;
    FakeGame second;
};

TEST_F(GamesScreenTest, AResultIsOfferedTheTableOfItsLevelButtonAndWrittenUnderTheNameGiven) {
    ASSERT_EQ(Games().Elements().size(), 2);
    EXPECT_EQ(Games().Elements().at(0).name, "Game");
    screen.Tap("Gra pierwsza");
    // Four levels were given, but only three get a button.
    EXPECT_EQ(screen.Find("Czwarty"), nullptr);
    EXPECT_EQ(screen.Find("Graj"), nullptr);
    // Without a chosen level, even a direct call starts nothing.
    Games().Play();
    EXPECT_TRUE(first.values.isEmpty());
    screen.Tap("Średni");
    EXPECT_TRUE(screen.Shows("Brak"));
    screen.Screenshot("games-level");
    screen.Tap("Graj");
    ASSERT_THAT(first.values, ElementsAre(6));
    EXPECT_FALSE(Games().IsActive());

    first.callback({45, false, "s"});
    screen.Settle();
    EXPECT_TRUE(Games().IsActive());
    EXPECT_TRUE(screen.Shows("45s"));
    Answer("Ala");
    // The file goes by the button's position, 1 for the second, and not by the value 6 handed to
    // the game.
    EXPECT_EQ(ReadFile(View_Entertaiment::ScoreFile("Game", 1)), R"([{"nickName":"Ala","points":"45","unit":"s"}])");
    EXPECT_TRUE(screen.Shows("Ala"));
    screen.Screenshot("games-table");

    // The same start cannot report twice.
    first.callback({30, false, "s"});
    screen.Settle();
    EXPECT_FALSE(screen.Shows("30s"));
    // Fewer seconds rank higher here, so 30 would have led the table; its absence shows that the
    // second report was ignored, not outranked.
    EXPECT_THAT(Games().Table(), ElementsAre(scores::Entry{"Ala", "45", "s"}));

    // Back leads from a game's panel to the list.
    screen.Press(Qt::Key_Escape);
    EXPECT_EQ(Games().property("game").toInt(), -1);
    EXPECT_TRUE(Games().IsActive());
}

TEST_F(GamesScreenTest, NoScoreAndALeftGameLeaveTheTableAlone) {
    Start("Łatwy");
    first.callback({0, true, ""});
    screen.Settle();
    // The panel of the same game and level is open again, so the next start needs only the play
    // button.
    EXPECT_TRUE(Games().IsActive());
    EXPECT_FALSE(QFile::exists(View_Entertaiment::ScoreFile("Game", 0)));

    // Left by its own way home: the screen is opened afresh, and the old game's result comes too late.
    screen.Tap("Graj");
    Games().Enable();
    first.callback({500, true, ""});
    screen.Settle();
    // 500 would have qualified for the empty table, so only its lateness keeps the file from being
    // written.
    EXPECT_FALSE(QFile::exists(View_Entertaiment::ScoreFile("Game", 0)));
    EXPECT_EQ(Games().property("game").toInt(), -1);
}

TEST_F(GamesScreenTest, AResultThatComesWhileTheHomeMenuShowsKeepsTheMenuAndStillAsksForTheName) {
    Start("Łatwy");
    Games().Disable();
    Home().Enable();
    first.callback({20, true, ""});
    screen.Settle();
    // The question for the name comes up over the home menu, without the games screen opening
    // beneath it.
    EXPECT_TRUE(Home().IsActive());
    EXPECT_FALSE(Games().IsActive());
    Answer("Ola");
    EXPECT_EQ(ReadFile(View_Entertaiment::ScoreFile("Game", 0)), R"([{"nickName":"Ola","points":"20","unit":""}])");
}

TEST_F(GamesScreenTest, AScoreFileThatHoldsNoTableIsSetAsideAndAnEmptyOneBegins) {
    QDir().mkpath(View_Entertaiment::SavesPath());
    // Valid JSON, but an object where a table has to be an array.
    WriteFile(View_Entertaiment::ScoreFile("Game", 2), R"({"nickName":"Ala"})");
    screen.Tap("Gra pierwsza");
    screen.Tap("Trudny");
    screen.Settle();
    EXPECT_TRUE(screen.Shows("Brak"));
    // One file is left and it no longer has the table's name: the old content was moved aside, not
    // deleted, and no empty table was written in its place.
    EXPECT_EQ(QDir(View_Entertaiment::SavesPath()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(QFile::exists(View_Entertaiment::ScoreFile("Game", 2)));
}

}  // namespace
}  // namespace ovra::test

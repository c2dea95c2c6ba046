/*
 * Tests the text that sums up which symbols were used and how often, and the screen that shows it.
 * The text is checked directly with made-up usage, for grouping, counts, order and escaping. The
 * screen works on the fixture's own usage map, so a test can see what opening it removes and
 * whether that was saved.
 */
#include "data/Data.h"
#include "support/ui/ShellBench.h"
#include "web/usage/View_Statistics.h"

namespace ovra::test {
namespace {

PictogramStatistic Use(int source) {
    return {QDateTime::currentDateTime(), source};
}

TEST(UsageText, EachSourceListsItsSymbolsWithTheirCountsInTheOrderOfFirstUse) {
    SymbolUsage usage;
    // Symbol 5 is listed under two headings, twice for source 1 and once for source 3. It stays
    // ahead of symbol 4, so the order is that of the map and not of the ids.
    usage[5] = {Use(1), Use(3), Use(1)};
    usage[9] = {Use(2)};
    usage[4] = {Use(1)};
    usage[6] = {};
    const auto names = [](int id) -> std::optional<QString> {
        // The text is rich text, so a name with markup has to be escaped to show up as typed.
        return id == 9 ? std::optional<QString>("<b>Kot</b> & pies") : std::optional(QString("s%1").arg(id));
    };
    EXPECT_EQ(UsageText(usage, names),
              "<b>Używane piktogramy.</b> "
              "<br><br><b>Wybierane do układania wyrażeń:</b> <br> - s5 (2 razy), <br> - s4 (1 raz), "
              "<br><br><b>Wybierane do tablic komunikacyjnych:</b> <br> - &lt;b&gt;Kot&lt;/b&gt; &amp; pies (1 raz), "
              "<br><br><b>Wybierane do gier:</b> <br> - s5 (1 raz), ");
}

TEST(UsageText, NoUsesShowTheHeadingsAlone) {
    EXPECT_EQ(UsageText({}, [](int) { return QString("x"); }),
              "<b>Używane piktogramy.</b> <br><br><b>Wybierane do układania wyrażeń:</b> "
              "<br><br><b>Wybierane do tablic komunikacyjnych:</b> <br><br><b>Wybierane do gier:</b> ");
}

class UsageScreen : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<View_Statistics>(usage, [this] { ++saves; });
    }

    SymbolUsage usage;
    int saves = 0;
};

TEST_F(UsageScreen, OpeningDropsTheUsesOfSymbolsThatAreGone) {
    const int kept = Data::AddPictogram(0);
    Data::GetPictogram(kept)->SetName("kubek");
    usage[kept] = {Use(1)};
    // No pictogram has this id, so opening the screen drops the entry and saves once.
    usage[-999] = {Use(1)};
    View_Statistics::Instance()->Enable();
    EXPECT_EQ(usage.Keys(), QList<int>{kept});
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(screen.Shows("kubek (1 raz)"));
    EXPECT_TRUE(screen.Shows("Wybierane do gier:"));
    screen.Screenshot("usage");
}

}  // namespace
}  // namespace ovra::test

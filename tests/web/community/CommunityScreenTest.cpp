/*
 * Drives the community screen through its menu entry, tabs and home button and checks which panel
 * is open after each step. Noted panels stand in the three slots and write their opening and
 * closing into one shared list, so the order across panels can be compared. A second test leaves
 * the slots empty.
 */
#include "framework/net/ServerManager.h"
#include "support/ui/ShellBench.h"
#include "ui/shell/View_Menu.h"
#include "web/community/View_Resources.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

/// A panel that notes when it opens and closes, and shows nothing.
class NotedPanel : public SubView {
public:
    // The list is held by reference and shared by the panels, so it has to outlive them.
    NotedPanel(QString name, QStringList& notes) : SubView({}), name_(std::move(name)), notes_(notes) {}

    void Enable() override {
        active = true;
        notes_.append("open " + name_);
    }
    void Disable() override {
        active = false;
        notes_.append("close " + name_);
    }

    bool active = false;

private:
    QString name_;
    QStringList& notes_;
};

class CommunityScreen : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<ServerManager>(ServiceAccess{"http://127.0.0.1:9", "key"});
        auto& community = built.Add<View_Resources>();
        Home().Register(community, {.order = 5});
    }

    static View_Resources& Community() { return *View_Resources::Instance(); }

    // Kept apart from Build so that a test can also run with empty slots.
    void GivePanels() {
        Community().localResources = &local;
        Community().globalResources = &global;
        Community().mailer = &mailer;
    }

    // Declared before the panels that refer to it, and so destroyed after them.
    QStringList notes;
    NotedPanel local{"local", notes};
    NotedPanel global{"global", notes};
    NotedPanel mailer{"mailer", notes};
};

TEST_F(CommunityScreen, OpensFromTheHomeMenuOnTheCloudAndEachTabClosesAllPanelsFirst) {
    GivePanels();
    Home().Enable();
    screen.Tap("Społeczność");
    EXPECT_EQ(Community().Panel(), View_Resources::LocalPanel);
    // Opening from the menu closes nothing first, unlike a change of tab.
    EXPECT_THAT(notes, ElementsAre("open local"));
    EXPECT_NE(screen.Find("Moja chmura"), nullptr);

    // Cleared before each step, so that the list holds the calls of that step alone. All three
    // panels are closed, open or not, before the chosen one opens.
    notes.clear();
    screen.Tap("Katalog zasobów");
    EXPECT_THAT(notes, ElementsAre("close mailer", "close global", "close local", "open global"));
    EXPECT_EQ(Community().Panel(), View_Resources::GlobalPanel);

    notes.clear();
    screen.Tap("Wiadomości");
    EXPECT_THAT(notes, ElementsAre("close mailer", "close global", "close local", "open mailer"));

    notes.clear();
    Bar().GoHome();
    EXPECT_THAT(notes, ElementsAre("close mailer", "close global", "close local"));
    EXPECT_EQ(Community().Panel(), View_Resources::NoPanel);
    EXPECT_FALSE(Community().IsActive());

    notes.clear();
    // Called while the screen is closed: it opens the screen and goes straight to the mailer,
    // skipping the local panel.
    Community().EnableMailerImmidiately();
    EXPECT_TRUE(Community().IsActive());
    EXPECT_THAT(notes, ElementsAre("close mailer", "close global", "close local", "open mailer"));
}

TEST_F(CommunityScreen, EmptySlotsShowTheTabsAlone) {
    Home().Enable();
    screen.Tap("Społeczność");
    ASSERT_TRUE(Community().IsActive());
    // A tab without a panel must still be selectable; the last one tapped decides the panel
    // checked below.
    for (const QString tab : {"Moja chmura", "Katalog zasobów", "Wiadomości"}) {
        screen.Tap(tab);
        EXPECT_NE(screen.Find(tab), nullptr) << tab.toStdString();
    }
    EXPECT_EQ(Community().Panel(), View_Resources::MailerPanel);
    screen.Screenshot("community-empty");
}

}  // namespace
}  // namespace ovra::test

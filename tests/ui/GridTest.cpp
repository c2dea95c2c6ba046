/*
 * Checks the grid from its bare arithmetic up to taps, drags and saved settings. The geometry and
 * page-number tests call functions with literal sizes. The fixture tests fill a grid with Show(),
 * act on it through control captions or direct calls, and read back the first and last reachable
 * entry. Settings pass through one JSON file, written before Show() or read after a save. The
 * entry count and view size are shared within a test, so changing them affects the steps that
 * follow.
 */
#include <QSignalSpy>

#include "GridBench.h"
#include "support/framework/FrameworkBench.h"
#include "support/ui/TestStage.h"
#include "ui/controls/AccessState.h"
#include "ui/controls/Stage.h"
#include "ui/grid/GridContainerSettings.h"

namespace ovra::test {
namespace {

using enum PaginationStyle;
using std::pair;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(GridGeometryTest, RowsAndCellsFollowFromTheColumns) {
    const GridGeometry grid{.size = {1000, 800}, .spacing = 10};
    EXPECT_EQ(grid.GetRowsForCols(5), 4);
    EXPECT_EQ(grid.GetColsForRows(4), 7);
    // Gaps run along the outer edges too, so five columns have six: (1000 - 6 x 10) / 5 is 188,
    // and four rows give (800 - 5 x 10) / 4, or 187.5.
    EXPECT_EQ(grid.GetWH(4, 5), QSizeF(188, 187.5));
    EXPECT_EQ(grid.GetRowsForColsMinMax(5), (CountRange{3, 3}));
    EXPECT_EQ(grid.GetColsForRowsMinMax(4), (CountRange{6, 7}));
    // Spacing is a percentage of one column's share of the width: 5 percent of 1000 / 5 is 10.
    // GetSpacingPercentage() goes the other way.
    EXPECT_EQ(grid.SpacingFor(5, 5), 10);
    EXPECT_EQ(grid.GetSpacingPercentage(5), 5);

    EXPECT_EQ(grid.GetRowsForColsMinMax(2), (CountRange{2, 2})) << "no count fits, and the range must not invert";
    // Cells 50 wide would fit about a hundred times into 5000, yet the rows stop at 12, and an
    // empty room still gets one. The Avg variants go past that limit.
    EXPECT_EQ((GridGeometry{.size = {100, 5000}}.GetRowsForCols(2)), 12);
    EXPECT_EQ((GridGeometry{.size = {0, 0}}.GetRowsForCols(2)), 1);
    EXPECT_EQ((GridGeometry{.size = {100, 5010}}.GetRowsForColsAvg(2)), 81);
    EXPECT_EQ(grid.GetColsForRowsAvg(12), 19);
}

TEST(GridGeometryTest, APortraitWindowShowsFewerColumnsAndTheRowsFollowFromThem) {
    // In portrait the stored columns are scaled by width over height and rounded: 5 x 800 / 1280
    // is 3.1 and shows as 3, while 12 gives 7.5 and shows as 8. Two columns stay two, although
    // 1.25 would round to one. The landscape, square and empty windows keep the stored count.
    const struct {
        QSizeF window;
        int cols;
        int shown;
        // With small gaps, in a grid of the room that the board leaves it in that window.
        QSizeF room;
        int rows;
    } cases[] = {
        {{1280, 800}, 5, 5, {1190, 520}, 2},   {{800, 480}, 5, 5, {730, 290}, 2},
        {{800, 800}, 5, 5, {790, 520}, 3},     {{800, 1280}, 5, 3, {790, 880}, 3},
        {{480, 800}, 5, 3, {470, 560}, 3},     {{1080, 1920}, 5, 3, {1070, 1500}, 4},
        {{1536, 2048}, 5, 4, {1526, 1620}, 4}, {{800, 1280}, 12, 8, {790, 880}, 8},
        {{800, 1280}, 3, 2, {790, 880}, 2},    {{800, 1280}, 2, 2, {790, 880}, 2},
        {{800, 1280}, 1, 1, {790, 880}, 1},    {{}, 5, 5, {0, 0}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.window.width() << "x" << each.window.height() << ", " << each.cols);
        EXPECT_EQ(ColumnsIn(each.window, each.cols), each.shown);
        // Twelve stored counts share at most eight shown ones at 800 by 1280, so the stored count
        // cannot be recovered from the shown one alone. Passing the earlier choice in keeps a save
        // in portrait from altering the landscape layout.
        EXPECT_EQ(ColumnsToKeep(each.window, each.shown, each.cols), each.cols) << "a choice seen again is kept";
        const GridGeometry grid{.size = each.room,
                                .spacing = GridGeometry{.size = each.room}.SpacingFor(5, each.shown)};
        EXPECT_EQ(grid.GetRowsForCols(each.shown), each.rows);

        // A number picked in this window must show as itself again once it has been turned into a
        // stored count.
        for (int shown = ColumnsIn(each.window, 1); shown <= ColumnsIn(each.window, 12); ++shown) {
            EXPECT_EQ(ColumnsIn(each.window, ColumnsToKeep(each.window, shown, each.cols)), shown) << shown;
        }
    }
}

TEST(GridPagingTest, EachStyleOffersItsPageNumbers) {
    // The limit of 8 lets page 10 reach four pages to either side, and gives a run of eight at an
    // end, such as 13 to 20. With dots, kHiddenPages marks the side that is cut off; last_n_first
    // spends its outer places on the first and last page.
    const struct {
        PaginationStyle style;
        int page;
        int pages;
        QList<int> numbers;
    } cases[] = {
        {nearPagesOnly, 10, 20, {6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {nearPagesOnly, 20, 20, {13, 14, 15, 16, 17, 18, 19, 20}},
        {dots, 1, 20, {1, 2, 3, 4, 5, 6, 7, 8, kHiddenPages}},
        {dots, 20, 20, {kHiddenPages, 13, 14, 15, 16, 17, 18, 19, 20}},
        {last_n_first, 10, 20, {1, 7, 8, 9, 10, 11, 12, 13, 20}},
        {last_n_first, 2, 3, {1, 2, 3}},
        {dots, 1, 1, {}},
        {none, 2, 3, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PageNumbers(each.style, each.page, each.pages, 8), each.numbers) << each.page << "/" << each.pages;
    }
}

class BackTileTest : public TestStage, public FrameworkBench {
protected:
    void Build(Scene& built) override { AddTo(built); }
    void TearDown() override {
        FrameworkBench::TearDown();
        ExpectNoQmlWarnings(log);
    }
};

// The strip beside a scrolling grid is narrow, and "Wróć" is longer in most languages.
TEST_F(BackTileTest, TheWayBackFitsItsStripOnOneLineInEveryLanguage) {
    for (const QSize window : {QSize(1280, 800), QSize(1024, 768), QSize(480, 480)}) {
        screen.Resize(window);
        // The smaller of long side / 1280 and short side / 800, but at least 0.75. The strip is
        // thus 80 wide at 1280 by 800, 64 at 1024 by 768, and 60 at 480 by 480, where 0.375 is
        // lifted to the floor.
        const qreal scale = std::max(0.75, std::min(std::max(window.width(), window.height()) / 1280.0,
                                                    std::min(window.width(), window.height()) / 800.0));
        const int strip = qRound(80 * scale);
        for (const QString word : {"Wróć", "Back", "Zurück", "Retour", "Назад", "Zpět", "Voltar"}) {
            const StageItem tile = Stage::Show(Layer::Screen, "Ovra/Ui/grid/BackTile.qml",
                                               {{"caption", word}, {"width", strip}, {"height", 400}});
            screen.Settle();
            QQuickItem* label = nullptr;
            for (auto* child : tile->findChildren<QQuickItem*>()) {
                if (child->isVisible() && child->property("text").toString() == word) {
                    label = child;
                }
            }
            ASSERT_NE(label, nullptr);
            // The label may be wider than its text, so the edges of the painted text are worked
            // out, taking it as centred, and mapped into the tile.
            const qreal painted = label->property("paintedWidth").toReal();
            const qreal left = label->mapToItem(tile.Item(), {(label->width() - painted) / 2, 0}).x();
            const int padding = tile->property("padding").toInt();
            const std::string where = word.toStdString() + " at " + std::to_string(window.width());
            EXPECT_EQ(label->property("lineCount").toInt(), 1) << where;
            EXPECT_GE(left, padding - 0.5) << where;
            EXPECT_LE(left + painted, strip - padding + 0.5) << where;
            EXPECT_GE(tile->property("captionSize").toInt(), qRound(13 * scale)) << where << ": still legible";
        }
    }
}

class GridTest : public GridBench {
protected:
    static QString File() { return Profile::DataPath("GridsConfig/mainView"); }
};

TEST_F(GridTest, PagesMakeRoomForTheWayBackWhichLeadsToTheFoldersPage) {
    const QSignalSpy wentBack(grid, &GridContainer::wentBack);
    Show(Numbered(dots));
    EXPECT_EQ(Reachable(), pair(1, 20));
    EXPECT_THAT(screen.ControlNames(), Not(Contains("Poprzednia strona")));
    screen.Tap("Następna strona");
    const QList<GridElement*> cells = grid->Elements();

    screen.Tap("e27");
    // The pair holds the folder that was left, 0 at the top, and the entry it was left through.
    // The back tile takes one of twenty cells, so page 3 starts at 2 x 19 + 1 = 39.
    EXPECT_EQ(grid->GetLastBackward(), (GridContainer::BackParams{0, 27}));
    EXPECT_EQ(Reachable(), pair(1, 19));
    EXPECT_THAT(grid->Elements(), testing::IsSubsetOf(cells)) << "a folder makes no new tiles";
    screen.Screenshot("grid-pages");
    screen.Tap("Strona 3");
    EXPECT_EQ(Reachable(), pair(39, 40));

    // Going back shows the page that holds entry 27. ChangeBack() at the top then shows the first
    // page, and the two steps together emit wentBack once.
    screen.Tap("Wróć");
    EXPECT_EQ(Reachable(), pair(21, 40));
    grid->ChangeBack();
    EXPECT_EQ(Reachable(), pair(1, 20));
    EXPECT_EQ(wentBack.size(), 1);
    grid->SetPage(5);
    EXPECT_EQ(grid->CurrentPage(), 2);
}

TEST_F(GridTest, TurningTheWindowChangesTheColumnsOnShowAndTheFileKeepsTheLandscapeOnes) {
    Show(Numbered(scrollWithBar));
    screen.Resize({800, 1280});
    EXPECT_EQ(grid->Cols(), 3);
    EXPECT_EQ(Reachable(), pair(1, 6));
    EXPECT_EQ(ReadFile(File()), R"({"rowsNumber":"2","colsNumber":"5","spacing":"5","style":"5","sorting":"none"})");

    grid->SettingsOpen();
    EXPECT_TRUE(screen.Shows("Kolumny: 3"));
    screen.Tap("Zapisz");
    EXPECT_EQ(ReadFile(File()), R"({"rowsNumber":"2","colsNumber":"5","spacing":"5","style":"5","sorting":"none"})");
    grid->SettingsOpen();
    screen.Tap("Więcej kolumn");
    screen.Tap("Zapisz");
    // Four on show is stored as 6, since 6 x 800 / 1280 is 3.75 and rounds to 4, while 5 would
    // show as 3. In landscape the six columns stand in four rows, hence 24 entries.
    EXPECT_EQ(grid->Cols(), 4);
    EXPECT_EQ(ReadFile(File()), R"({"rowsNumber":"3","colsNumber":"6","spacing":"5","style":"5","sorting":"none"})");

    screen.Resize({1280, 800});
    EXPECT_EQ(grid->Cols(), 6);
    EXPECT_EQ(Reachable(), pair(1, 24));
}

TEST_F(GridTest, StartingAgainEndsWhereASetUpWouldAndFillsEachCellOnce) {
    Show(Numbered(dots));
    screen.Tap("Następna strona");
    screen.Tap("e27");
    screen.Tap("Następna strona");
    // The spies start after the paging above, so they count Restart() alone. A second change in a
    // cell would mean it was filled for an old page or folder first.
    std::vector<std::unique_ptr<QSignalSpy>> fills;
    for (GridElement* cell : grid->Elements()) {
        fills.push_back(std::make_unique<QSignalSpy>(cell, &GridElement::entryChanged));
    }

    grid->Restart();
    EXPECT_EQ(Reachable(), pair(1, 20));
    EXPECT_TRUE(grid->Backwards().isEmpty());
    EXPECT_TRUE(std::ranges::all_of(fills, [](const auto& spy) { return spy->size() == 1; }));
    const QSize pitch = grid->Layout()->Pitch();
    grid->Init(grid->Setup());
    screen.Settle();
    EXPECT_EQ(grid->Layout()->Pitch(), pitch) << "the spacing is read as a set-up reads it";
}

TEST_F(GridTest, ALongListScrollsWithFewCellsAndKeepsItsPlace) {
    count = 2000;
    Show(Numbered(scrollWithBar));
    screen.Tap("Przewiń w dół");
    EXPECT_EQ(Reachable(), pair(21, 40));
    grid->Refresh();
    EXPECT_EQ(Reachable(), pair(21, 40));

    grid->SetOnElement(1003);
    screen.Settle();
    screen.Tap("e1003");
    EXPECT_EQ(Reachable(), pair(1, 20));
    screen.Tap("Wróć");
    EXPECT_EQ(Reachable(), pair(991, 1010));
    // Cells are refilled as the list moves rather than made per entry, so their number follows the
    // view and not the 2000 entries.
    EXPECT_LE(grid->Elements().size(), 30);
    EXPECT_EQ(screen.ControlNames().filter(QRegularExpression("^e(991|1000|1010)$")).join(" "), "e991 e1000 e1010");

    (*view)->setSize({1000, 480});
    EXPECT_EQ(Reachable(), pair(991, 1000));
    grid->LastPage();
    EXPECT_EQ(Reachable(), pair(1991, 2000));
    count = 13;
    grid->Refresh();
    // The generator reads the new count on Refresh(). Thirteen entries make three rows of five, so
    // the old position lies past the end and the list settles on its last two rows, 6 to 10 and 11
    // to 13.
    EXPECT_EQ(Reachable(), pair(6, 13));
    grid->Clear();
    EXPECT_THAT(grid->Elements(), testing::IsEmpty());
}

TEST_F(GridTest, AStripScrollsSidewaysAndGetsButtonsWhenTheUserCannotSwipe) {
    (*view)->setSize({1000, 180});
    GridSetup setup = Numbered(scroll);
    setup.cols = 6;
    setup.horizontal = true;
    Show(setup);
    EXPECT_EQ(Reachable(), pair(1, 6));
    EXPECT_FALSE(screen.Find("Przewiń w prawo"));

    AccessState::Instance()->SetPaginationOnly(true);
    screen.Tap("Przewiń w prawo");
    EXPECT_EQ(Reachable(), pair(7, 12));
}

TEST_F(GridTest, APageOfOneCellStillHoldsAnEntry) {
    // A single column gives pages of one cell here. If the back tile took that cell, a folder
    // could show no entries, so the way back has to appear without costing it.
    WriteFile(File(), R"({"colsNumber":"1"})");
    Show(Numbered(none));
    screen.Tap("e1");
    EXPECT_EQ(Reachable(), pair(1, 1));
    EXPECT_EQ(grid->PagesQuantity(), 40);
    EXPECT_TRUE(screen.Find("Wróć"));
}

TEST_F(GridTest, ItsFileIsCompletedAndWhatCannotBeUsedIsReplaced) {
    // Numbers are stored as text, so "abc" and an out-of-range "900" are of the right kind and are
    // replaced without a copy. An array or a bare number in place of text causes one to be kept.
    const QByteArray usual = R"({"rowsNumber":"4","colsNumber":"5","spacing":"5","style":"5","sorting":"none"})";
    // A file that cannot be read, or holds a value of the wrong kind, is kept aside before it is written over.
    for (const auto& [stored, kept] : std::initializer_list<std::pair<QByteArray, bool>>{
             {"", false},
             {"[1", true},
             {"[]", true},
             {R"({"rowsNumber":"0","colsNumber":"0","spacing":"900","style":"6","sorting":"Z-A"})", false},
             {R"({"rowsNumber":"9","colsNumber":"abc"})", false},
             {R"({"rowsNumber":["4"],"colsNumber":"5","spacing":"5","style":"5","sorting":1})", true}}) {
        // A copy left by the previous round would pass for one made in this round.
        QFile::remove(File() + ".damaged");
        WriteFile(File(), stored);
        Show(Numbered(scrollWithBar));
        EXPECT_EQ(ReadFile(File()), usual) << stored.constData();
        EXPECT_EQ(QFile::exists(File() + ".damaged") ? ReadFile(File() + ".damaged") : QByteArray(),
                  kept ? stored : QByteArray())
            << stored.constData();
    }

    // The access method overrides the scrolling style in the running grid, while the file keeps
    // the stored choice.
    AccessState::Instance()->SetPaginationOnly(true);
    GridSetup forced = Numbered(scrollWithBar);
    forced.FollowAccessMethod();
    Show(forced);
    EXPECT_FALSE(grid->CheckIfScrollStyle());
    EXPECT_EQ(ReadFile(File()), usual);
}

TEST_F(GridTest, ThePanelOffersTheStoredSpacingOnlyWhenItIsOneOfTheThree) {
    for (const auto& [stored, offered] : {pair("0", 0), pair("20", 20), pair("7", 5), pair("abc", 5)}) {
        WriteFile(File(), QString(R"({"spacing":"%1"})").arg(stored).toUtf8());
        Show(Numbered(none));
        GridContainerSettings* panel = GridContainerSettings::Open(*grid);
        EXPECT_EQ(panel->property("spacing").toInt(), offered) << stored;
        panel->Decline();
    }
}

TEST_F(GridTest, TheLockGuardsTheSettingsPanelUnlessTheCarerLiftsThat) {
    Show(Numbered(none));
    Lock("hasło");
    grid->SettingsOpen();
    EXPECT_FALSE(screen.Shows("Kolumny"));
    Answer("hasło");
    screen.Tap("Zapisz");

    Choose("modifyContainers", "no");
    grid->SettingsOpen();
    EXPECT_TRUE(screen.WaitFor("Więcej kolumn"));
    EXPECT_FALSE(screen.Shows("Kolejność symboli")) << "a grid with one order offers none to choose";
}

TEST_F(GridTest, PrintingTakesEveryEntryOfTheFolderOnShowAndItsTitle) {
    // Records the entry count, the first ID, or -1 if there is no first entry, and the title. It
    // is not handed to the grid, so constructing it is what makes ExportPDF() reach it.
    struct Printer : GridPrinter {
        void Open(const InitEntries& entries, const QString& title) override {
            printed.append({entries.size(), entries.value(0) ? entries.value(0)->GetID() : -1, title});
        }
        QList<std::tuple<qsizetype, int, QString>> printed;
    };
    GridSetup setup = Numbered(none);
    Show(setup);
    // No printer exists yet, so this export leaves no record: three calls, two records.
    grid->ExportPDF();

    Printer printer;
    grid->ExportPDF();
    setup.nameGetter = [](int folderID) { return QString("f%1").arg(folderID); };
    count = 30;
    Show(setup);
    screen.Tap("e7");
    grid->Next();
    grid->ExportPDF();
    EXPECT_THAT(printer.printed, ElementsAre(std::tuple(40, 1, "..."), std::tuple(30, 1, "f7")));
}

TEST_F(GridTest, ThePanelChangesTheGridOnlyWhenAccepted) {
    GridSetup setup = Numbered(scrollWithBar);
    setup.sortingFunctions.Add("Z-A", [forwards = setup.generator](int folderID) {
        InitEntries entries = forwards(folderID);
        std::ranges::reverse(entries);
        return entries;
    });
    Show(setup);
    grid->SettingsOpen();
    screen.Tap("Więcej kolumn");
    screen.Press(Qt::Key_Escape);
    EXPECT_EQ(Reachable(), pair(1, 20));

    grid->SettingsOpen();
    for (const char* control : {"Mniej kolumn", "Duże odstępy", "Strony", "Brak", "Z-A"}) {
        screen.Tap(control);
    }
    screen.Screenshot("grid-settings");
    screen.Tap("Zapisz");
    EXPECT_EQ(ReadFile(File()), R"({"rowsNumber":"3","colsNumber":"4","spacing":"20","style":"4","sorting":"Z-A"})");
    // Three rows of four hold twelve entries, which in reverse order are 40 down to 29. A spacing
    // of 50 is 20 percent of a column's share when four columns divide 1000.
    EXPECT_EQ(Reachable(), pair(40, 29));
    EXPECT_EQ(grid->Layout()->Spacing(), 50);

    Restart();
    Show(setup);
    EXPECT_EQ(Reachable(), pair(40, 29));
}

TEST_F(GridTest, ThePointerRestingAtAnEdgeScrollsTheNearestGrid) {
    count = 200;
    (*view)->setSize({600, 800});
    Show(Numbered(scroll));
    auto& other = scene->Add<GridContainer>();
    const StageItem otherView = ShowGrid(other, {640, 0, 600, 800});
    other.Init(Numbered(scroll));
    screen.Settle();
    // Reports the edge once per frame. The dwell needs unbroken reports, so a bare StepFrames()
    // ends it.
    const auto rest = [](Qt::Edge edge, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            emit AccessState::Instance()->pointerAtEdge(edge);
            StepFrames();
        }
    };
    const auto top = [](const GridContainer& container) { return container.Elements().first()->Rectangle().top(); };
    const double start = top(other);
    const double ownStart = top(*grid);

    AccessState::Instance()->SetPointerPosition({1000, 799});
    // Stretches of 25 frames, parted by a frame without a report and by one at the other edge,
    // move nothing. The 20 frames further down extend the last stretch to 45 in a row, and that
    // scrolls.
    rest(Qt::BottomEdge, 25);
    StepFrames();
    rest(Qt::BottomEdge, 25);
    rest(Qt::TopEdge, 1);
    rest(Qt::BottomEdge, 25);
    EXPECT_EQ(top(other), start) << "leaving the edge begins the dwell anew";

    rest(Qt::BottomEdge, 20);
    EXPECT_NEAR(start - top(other), 50, 5);
    EXPECT_EQ(top(*grid), ownStart);

    (*view)->setProperty("order", 1);
    // The pointer still lies over the second view, but with order 1 the first view's grid is the
    // one that scrolls. The frame without a report makes its dwell start from zero.
    StepFrames();
    rest(Qt::BottomEdge, 45);
    EXPECT_NEAR(ownStart - top(*grid), 50, 5);
    StepFrames(2);
    EXPECT_TRUE(loop.IsAsleep());
}

class GridDragTest : public GridBench {
protected:
    // Records each drop as the dragged ID and the ID it landed on. Call it once per test: a second
    // call would connect again and record each drop twice.
    void ShowDraggable(PaginationStyle style) {
        GridSetup setup = Numbered(style);
        setup.cellTemplate.qml = "Ovra/Ui/grid/DraggableTile.qml";
        Show(setup);
        QObject::connect(grid, &GridContainer::dropped, [this](const EntryPtr& dragged, const EntryPtr& target) {
            drops.append({dragged->GetID(), target->GetID()});
        });
    }

    QList<pair<int, int>> drops;
};

TEST_F(GridDragTest, ADraggedCellSurvivesAPageChange) {
    ShowDraggable(none);
    const QSignalSpy ended(grid, &GridContainer::dragEnded);
    // Kept as a point in the window: after the page turns, the same spot holds entry 22, twenty
    // further on.
    const QPoint from = CentreOf("e2").toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, from + QPoint(150, 120));
    EXPECT_TRUE(StepUntil([&] { return !screen.ControlNames().contains("e2"); }));
    screen.Screenshot("grid-drag");

    QTest::mouseMove(&window, CentreOf("Następna strona").toPoint());
    EXPECT_TRUE(StepUntil([&] { return grid->CurrentPage() == 2; }));
    QTest::mouseMove(&window, from);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from);
    EXPECT_THAT(drops, ElementsAre(pair(2, 22)));
    EXPECT_EQ(ended.size(), 1);
    grid->Prev();
    EXPECT_TRUE(screen.Find("e2"));
}

TEST_F(GridDragTest, ADraggedCellScrollsTheGridFromItsBar) {
    ShowDraggable(scrollWithBar);
    const QPoint from = CentreOf("e2").toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    // The pull starts sideways, because one along the list would scroll it instead of lifting the
    // cell.
    QTest::mouseMove(&window, from + QPoint(150, 0));
    QTest::mouseMove(&window, CentreOf("Przewiń w dół").toPoint());
    EXPECT_TRUE(StepUntil([&] { return Reachable().first == 21; }));

    QTest::mouseMove(&window, from);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from);
    EXPECT_THAT(drops, ElementsAre(pair(2, 22)));
}

TEST_F(GridDragTest, OnlyAPullOntoAnotherCellDrops) {
    ShowDraggable(scrollWithBar);
    screen.Drag(CentreOf("e1"), CentreOf("e3"));
    screen.Drag(CentreOf("e5"), {1200, 100});
    EXPECT_EQ(grid->GetCurrentID(), 0);

    // Twenty pixels are too few for a drag, so the entry opens as if tapped. The next pull runs up
    // one column, from e17 to e7, and so scrolls without adding a drop.
    screen.Drag(CentreOf("e7"), CentreOf("e7") + QPointF(20, 0));
    EXPECT_EQ(grid->GetCurrentID(), 7) << "an unsteady tap";
    screen.Drag(CentreOf("e17"), CentreOf("e7"));
    EXPECT_GT(Reachable().first, 1) << "a pull along the list scrolls it";
    EXPECT_THAT(drops, ElementsAre(pair(1, 3)));
}

}  // namespace
}  // namespace ovra::test

/*
 * Drives the tasks screen through its visible controls and checks what it shows, what its lists
 * hold and what it writes to the templates' file. A test saves its tasks to disk, disables the
 * home screen and then enables the tasks screen, which loads them. The clock is fixed, so the
 * weekday and the stored day number are known. Work that the screen puts off is reached by
 * stepping frames or letting the screen settle before the checks.
 */
#include "personal/tasks/View_TaskManager.h"
#include "support/communication/BoardBench.h"
#include "support/data/SampleDatabase.h"
#include "support/ui/ShellBench.h"
#include "ui/controls/ControlTree.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;

// Frames to step for work that the screen puts off, such as rewriting the templates after it
// opens.
constexpr int kSecondOfFrames = 30;

/// The tasks screen over the sample symbols, with a picker that the test answers.
class TasksScreenTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<View_TaskManager>(*FrameLoop::Instance());
    }

    void SetUp() override {
        ShellBench::SetUp();
        // Set before a test opens the screen, because the day of the month decides whether stored
        // ticks still count.
        FrameLoop::Instance()->SetLocalTime(QDateTime(QDate(2026, 12, 28), {9, 0}));
    }

    [[nodiscard]] static View_TaskManager& Tasks() { return *View_TaskManager::Instance(); }
    // A reference to the live list, so a test can change a template without going through the
    // controls.
    [[nodiscard]] static QList<Task>& Templates() { return Tasks().Lists().templates; }

    /// Opens the templates' tab on one template named "Rano" with those steps.
    void OpenTemplate(const QList<int>& steps) {
        Task task;
        task.name = "Rano";
        for (const int id : steps) {
            task.pictograms.append(TaskPictogram{.pictogram = id});
        }
        // The saved list holds this one template and nothing else, so index 0 means it throughout
        // the tests.
        TaskLists lists;
        lists.templates = {task};
        lists.SaveToFile();
        Home().Disable();
        Tasks().Enable();
        screen.Tap("Szablony");
    }

    [[nodiscard]] static QList<int> Steps() {
        QList<int> ids;
        for (const TaskPictogram& step : Templates().at(0).pictograms) {
            ids.append(step.pictogram);
        }
        return ids;
    }

    FakePickers pickers;
};

// The file says day 27 and the clock says 28, so its ticks belong to a past day: after the rewrite
// the day must be 28 and no step may be done.
TEST_F(TasksScreenTest, OpeningWritesTheNewDayOnceDrawnAndATickMeanwhileIsKept) {
    const QString path = Profile::DataPath("Tasks/templates");
    WriteFile(path, QString(R"([{"name":"Rano","currentDay":27,"days":[false,true],)"
                            R"("pictograms":[{"isDone":true,"pictogram":%1},{"isDone":false,"pictogram":%1}]}])")
                        .arg(kI)
                        .toUtf8());
    Home().Disable();
    Tasks().Enable();
    StepFrames(kSecondOfFrames);
    EXPECT_THAT(ReadFile(path).toStdString(), testing::HasSubstr(R"("currentDay":28)"));
    EXPECT_THAT(ReadFile(path).toStdString(), testing::Not(testing::HasSubstr(R"("isDone":true)")));

    // A step ticked before the rewrite is written at once, and the rewrite that follows keeps it.
    Tasks().Disable();
    Tasks().Enable();
    // The call ticks the second step of the first task, and it comes before any frame is stepped,
    // so the rewrite is still to come. The same symbol stands in both steps, which leaves their
    // order as the only way to tell them apart.
    Tasks().property("tasksManager").value<TasksManager*>()->OnClick(0, 1);
    StepFrames(kSecondOfFrames);
    EXPECT_THAT(
        ReadFile(path).toStdString(),
        testing::HasSubstr(
            QString(R"([{"isDone":false,"pictogram":%1},{"isDone":true,"pictogram":%1}])").arg(kI).toStdString()));
}

TEST_F(TasksScreenTest, TickingAStepLowInALongDayLeavesTheListWhereItWas) {
    // Enough tasks to make the list taller than its room by more than the scrolled distance; a
    // shorter list could not stay at that position.
    constexpr int kTasks = 12;
    constexpr qreal kScrolled = 600;
    TaskLists lists;
    for (int i = 0; i < kTasks; ++i) {
        Task task;
        task.name = QString("Zadanie %1").arg(i + 1);
        // Starts a minute apart give the list a definite order.
        task.startTime = QTime(10, i);
        task.endTime = QTime(11, i);
        task.days.fill(true);
        task.pictograms = {TaskPictogram{.pictogram = kI}};
        lists.templates.append(task);
    }
    lists.SaveToFile();
    Home().Disable();
    Tasks().Enable();
    screen.Settle();
    // Kept in a variable because the iterator found next points into it.
    const QList<QQuickItem*> items = VisibleItems(window.contentItem());
    const auto view =
        std::ranges::find_if(items, [](const QQuickItem* item) { return item->inherits("QQuickListView"); });
    ASSERT_NE(view, items.end());
    (*view)->setProperty("contentY", kScrolled);
    screen.Settle();

    // The step nearest the middle of the list.
    const qreal middle = (*view)->mapRectToScene((*view)->boundingRect()).center().y();
    QList<Selectable*> steps = ControlsOf(window.contentItem());
    // "ja" is the name that the sample symbol kI is shown under, so what remains are the steps of
    // the tasks.
    steps.removeIf([&](const Selectable* control) { return control->Name() != "ja"; });
    // With no steps, min_element would return the end, which must not be dereferenced.
    ASSERT_FALSE(steps.isEmpty());
    const auto distance = [&](const Selectable* step) { return qAbs(step->Rectangle().center().y() - middle); };
    const Selectable* tapped = *std::ranges::min_element(steps, {}, distance);
    // Noted before the tap, and the controls are collected again after it, since ticking may
    // rebuild the list.
    const qreal before = tapped->Rectangle().top();
    screen.TapAt(tapped->Rectangle().center());
    screen.Settle();

    // Each task has a single step, so one tick finishes exactly one task.
    EXPECT_EQ(std::ranges::count_if(Templates(), &Task::IsDone), 1);
    EXPECT_NEAR((*view)->property("contentY").toReal(), kScrolled, 1);
    steps = ControlsOf(window.contentItem());
    // Any step at the old height will do: a finished task is ordered after those left to do, so
    // another task may have moved up into its place.
    EXPECT_TRUE(std::ranges::any_of(steps, [&](const Selectable* step) {
        return step->Name() == "ja" && qAbs(step->Rectangle().top() - before) < 1;
    }));
}

TEST_F(TasksScreenTest, TheWeekOfALongListKeepsEveryDayBesideTheScrollButtons) {
    // Many short entries, known to need the buttons from the start, and fewer whose long names need them only once
    // they wrap.
    const struct {
        int templates;
        QString name;
    } weeks[] = {{210, "Zadanie %1"}, {84, "Mycie zębów i ubieranie się po śniadaniu %1"}};
    for (const auto& week : weeks) {
        TaskLists lists;
        for (int i = 0; i < week.templates; ++i) {
            Task task;
            task.name = week.name.arg(i + 1);
            // The remainder keeps the minutes valid, and the latest start, 6:59, is still before
            // the end at 7:00.
            task.startTime = QTime(6, i % 60);
            task.endTime = QTime(7, 0);
            // Spreads the tasks evenly over the week: 210 give 30 a day and 84 give 12.
            task.days.at(i % 7) = true;
            task.pictograms = {TaskPictogram{.pictogram = kI}};
            lists.templates.append(task);
        }
        lists.SaveToFile();
        Home().Disable();
        Tasks().Enable();
        screen.Tap("Tydzień");
        screen.Settle();

        const QList<QQuickItem*> items = VisibleItems(window.contentItem());
        const auto view =
            std::ranges::find_if(items, [](const QQuickItem* item) { return item->inherits("QQuickListView"); });
        ASSERT_NE(view, items.end());
        const QRectF room = (*view)->mapRectToScene((*view)->boundingRect());
        int cells = 0;
        for (const QQuickItem* item : VisibleItems(*view)) {
            if (item->inherits("QQuickText")) {
                ++cells;
                // Both edges are taken in scene coordinates so that they can be compared; half a
                // pixel is allowed for rounding.
                EXPECT_LE(item->mapRectToScene(item->boundingRect()).right(), room.right() + 0.5) << week.templates;
            }
        }
        // At least one text for each day. Without this, a list in which no text was found would
        // pass the loop unchecked.
        EXPECT_GE(cells, 7);
        // Closed so that the next round opens the screen on the lists it has just saved.
        Tasks().Disable();
    }
}

TEST_F(TasksScreenTest, ChoosingStepsReplacesThemAllUnlessNothingIsChosen) {
    OpenTemplate({kI});
    // Ticked so that the later check can tell a new step from a kept one: kI is chosen again, and
    // its tick must be gone.
    Templates()[0].pictograms[0].isDone = true;
    // No answer at all and an answer with an empty list are different values, and both must leave
    // the steps alone.
    for (const auto& answer : {std::optional<QList<int>>(), std::optional(QList<int>())}) {
        screen.Tap("Wybierz piktogramy");
        EXPECT_THAT(pickers.symbols.alreadyChoosen, ElementsAre(kI));
        // The screen is closed while the picker is open, and the callback is what opens it again.
        EXPECT_FALSE(Tasks().IsActive());
        pickers.symbols.callback(answer);
        EXPECT_TRUE(Tasks().IsActive());
        EXPECT_THAT(Steps(), ElementsAre(kI));
    }
    screen.Tap("Wybierz piktogramy");
    pickers.symbols.callback(QList<int>{kYou, kI});
    screen.Settle();
    EXPECT_THAT(Steps(), ElementsAre(kYou, kI));
    EXPECT_FALSE(Templates()[0].pictograms[1].isDone);
    EXPECT_TRUE(screen.Shows("ty"));

    // Going home while the picker is open leaves nothing to call back into.
    screen.Tap("Wybierz piktogramy");
    Bar().GoHome();
    pickers.symbols.callback(QList<int>{kNo});
    EXPECT_TRUE(Home().IsActive());
    EXPECT_FALSE(Tasks().IsActive());
}

TEST_F(TasksScreenTest, AStepOrATemplateGoesOnlyAfterTheUserSaysYes) {
    OpenTemplate({kI, kYou});
    // The refusal comes first, so the second round also proves that the step and its button were
    // still there after "Nie".
    for (const QString answer : {"Nie", "Tak"}) {
        screen.Tap("Usuń: ja");
        screen.Tap(answer);
    }
    EXPECT_THAT(Steps(), ElementsAre(kYou));
    // This button removes the whole template; the one with a symbol's name after the colon removes
    // that step.
    screen.Tap("Usuń");
    screen.Tap("Tak");
    EXPECT_TRUE(Templates().isEmpty());
    EXPECT_TRUE(screen.Shows("Nie ma jeszcze szablonów"));
    // The removal must reach the disk as an empty list, or the template would be back at the next
    // opening.
    EXPECT_EQ(ReadFile(Profile::DataPath("Tasks/templates")), "[]");
}

// A task without steps would not be seen anyway, since today's list leaves such tasks out.
TEST_F(TasksScreenTest, ATemplateWithoutStepsIsNotCopiedForToday) {
    OpenTemplate({});
    screen.Tap("Dodaj na dziś");
    EXPECT_TRUE(screen.Shows("Najpierw dodaj piktogramy do zadania."));
    EXPECT_TRUE(Tasks().Lists().tasks.isEmpty());
}

TEST_F(TasksScreenTest, TheEditorRefusesAStartAfterTheEndAndTheBackKeyKeepsOnlyTheDays) {
    struct Case {
        QTime start;
        QTime end;
        QTime savedStart;
        QTime savedEnd;
    };
    for (const auto& [start, end, savedStart, savedEnd] : {
             Case{{10, 0}, {9, 0}, {0, 0}, {0, 0}},
             Case{{9, 0}, {9, 0}, {9, 0}, {9, 0}},
         }) {
        OpenTemplate({kI});
        // The editor shows the times it opens with, as the time picker would have set them.
        Templates()[0].startTime = start;
        Templates()[0].endTime = end;
        screen.Tap("Edytuj");
        EXPECT_TRUE(screen.Shows(start.toString("HH : mm")));
        screen.Tap("Zapisz");
        // The message is expected exactly when the start is later: 10:00 to 09:00 is refused,
        // while 09:00 to 09:00 is accepted.
        EXPECT_EQ(screen.Shows("Nieprawidłowy czas."), start > end);
        if (start > end) {
            screen.Tap("OK");
        }
        // After a refused save both times stand at 00:00, not at the 10:00 and 09:00 that the
        // editor opened with.
        EXPECT_EQ(Templates()[0].startTime, savedStart);
        EXPECT_EQ(Templates()[0].endTime, savedEnd);
    }

    screen.Tap("Edytuj");
    Tasks().Editor().setProperty("name", "Noc");
    // Wednesday, index 3. Unlike the name, a tapped day is in the template without "Zapisz", so
    // leaving by the back key does not undo it.
    screen.Tap("Środa");
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(Tasks().Editor().IsActive());
    EXPECT_EQ(Templates()[0].name, "Rano");
    EXPECT_TRUE(Templates()[0].days.at(3));
}

}  // namespace
}  // namespace ovra::test

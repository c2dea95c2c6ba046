/*
 * Plans tasks on the task screens, ticks their steps off and reads the outcome both from the texts
 * on show and from the lists of View_TaskManager. The first fixture launches the app and then sets
 * the local clock, which decides whether a row waits, counts down or is late. The tests move that
 * clock by hand and show the rows again before they read them. The second fixture adds a selection
 * method as test parameter and reaches the same screens through it, starting from lists that the
 * test has saved to file.
 */
#include "data/Data.h"
#include "personal/tasks/View_TaskManager.h"
#include "platform/Profile.h"
#include "settings/language/Lang.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/controls/ControlTree.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

// The day after is a Tuesday. The first test plans its template for both days, so the row is still
// listed when the marks are checked on the new day.
const QDate kMonday{2026, 12, 28};

class TasksJourney : public Journey {
protected:
    // The clock is set after the launch, to 06:50. That is before the 07:05 start planned in the
    // first test, so its row begins as waiting.
    void SetUp() override {
        LaunchAtHome();
        SetClock(QDateTime(kMonday, {6, 50}));
    }

    static void SetClock(const QDateTime& time) { FrameLoop::Instance()->SetLocalTime(time); }
    [[nodiscard]] static TaskLists& Lists() { return View_TaskManager::Instance()->Lists(); }

    void Taps(const QStringList& polishNames) {
        for (const QString& name : polishNames) {
            Tap(name);
        }
    }

    /// Opens the time picker through the button of that caption, and types both numbers.
    void ChooseTime(const QString& button, int hours, int minutes) {
        Screen().Tap(button);
        QList<Selectable*> fields;
        for (QQuickItem* item : VisibleItems(app->Window().contentItem())) {
            auto* control = qobject_cast<Selectable*>(item);
            if (control != nullptr && control->Name() == "Podaj godzinę") {
                fields.append(control);
            }
        }
        // Both entries are indexed below, so any other count has to stop here. A failed ASSERT
        // leaves this helper alone: the calling test goes on with the failure recorded.
        ASSERT_EQ(fields.size(), 2);
        // The two number fields share one name, so their place tells them apart: the upper one
        // takes the hours, the lower one the minutes.
        std::ranges::sort(fields, {}, [](const Selectable* field) { return field->Rectangle().y(); });
        for (const auto& [field, value] : {std::pair(fields[0], hours), std::pair(fields[1], minutes)}) {
            Screen().TapAt(field->Rectangle().center());
            // Selecting the old digits first makes the typed number replace them instead of
            // joining them.
            Screen().Press(Qt::Key_A, Qt::ControlModifier);
            Screen().Type(QString::number(value));
        }
        Tap("OK");
    }

    /// Taps the today tab, which shows the rows as they stand now.
    void ShowToday() { Tap("Dzisiaj"); }

    // The file name carries just the width, which is enough while the three widths differ. The
    // window stays at 1280x800 afterwards, so the steps that follow run at that size.
    void Look(const QString& name) {
        for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("tasks-%1-%2").arg(name).arg(size.width()));
        }
    }
};

TEST_F(TasksJourney, ATemplateIsPlannedTickedOffAsTheDayGoesOnAndResetTheNextDay) {
    Tap("Zadania");
    EXPECT_TRUE(Screen().Shows("Na dziś nie ma zadań"));
    Look("empty");

    Taps({"Szablony", "Nowy szablon"});
    Screen().Type("Mycie");
    Screen().Press(Qt::Key_Return);
    Tap("Wybierz piktogramy");
    for (const QString symbol : {"ja", "ty", "tak"}) {
        Screen().Tap(symbol);
    }
    Tap("Gotowe");
    ASSERT_EQ(Lists().templates.size(), 1);
    EXPECT_EQ(Lists().templates[0].pictograms.size(), 3);
    EXPECT_TRUE(Screen().Shows("[Niezaplanowany]"));

    // A one-off copy for today goes once its last step is ticked.
    Taps({"Dodaj na dziś", "OK", "Dzisiaj"});
    // The copy lies in `tasks`, apart from the template in `templates`.
    EXPECT_EQ(Lists().tasks.size(), 1);
    for (const QString symbol : {"ja", "ty"}) {
        Screen().Tap(symbol);
    }
    // This has to be read before the last tick, which removes the whole task and would leave
    // nothing at index 0.
    EXPECT_EQ(Lists().tasks.at(0).pictograms.at(1).isDone, true);
    Screen().Tap("tak");
    EXPECT_TRUE(Lists().tasks.isEmpty());
    EXPECT_TRUE(Screen().Shows("Na dziś nie ma zadań"));

    Taps({"Szablony", "Edytuj", "Poniedziałek", "Wtorek"});
    // The caption includes the time that the button holds, so the caller must name the present
    // value. Both are still 00 : 00, as the template has no times yet.
    ChooseTime("Godzina rozpoczęcia: 00 : 00", 7, 5);
    ChooseTime("Godzina zakończenia: 00 : 00", 7, 30);
    EXPECT_TRUE(Screen().Shows("Poniedziałek | Wtorek | "));
    EXPECT_TRUE(Screen().Shows("07:05-07:30")) << "the summary shows the chosen time before it is saved";
    Look("editor");
    Tap("Zapisz");
    // The list shortens the day names that the editor writes in full.
    EXPECT_TRUE(Screen().Shows("Pon. | Wto. | "));
    Look("templates");

    Tap("Tydzień");
    EXPECT_TRUE(Screen().Shows("Mycie [07:05]"));
    Look("week");

    ShowToday();
    EXPECT_TRUE(Screen().Shows("Oczekuje\n07:05-07:30"));
    // The taps move the clock on by a few seconds.
    SetClock(QDateTime(kMonday, {7, 9, 31}));
    ShowToday();
    // From 07:09:31 to 07:30 there are 20 minutes and 29 seconds, shown as 00:20. The taps may use
    // up 29 seconds before fewer than 20 whole minutes remain.
    EXPECT_TRUE(Screen().Shows("00:20\n07:05-07:30"));
    Screen().Tap("ja");
    Look("today");
    SetClock(QDateTime(kMonday, {7, 31}));
    Screen().Tap("ty");
    // The clock is a minute past the end and the third step is still open. The tick on "ty" is
    // enough to renew the label, without a tap on the today tab.
    EXPECT_TRUE(Screen().Shows("Po czasie!"));
    Screen().Tap("tak");
    EXPECT_TRUE(Screen().Shows("Wykonano"));
    // Unlike the one-off copy, a finished template stays in its list and keeps its marks.
    EXPECT_TRUE(Lists().templates[0].IsDone());

    // The marks stay through the day, and a new day clears them.
    Tap("Menu główne");
    Tap("Zadania");
    EXPECT_TRUE(Screen().Shows("Wykonano"));
    SetClock(QDateTime(kMonday.addDays(1), {6, 0}));
    // The screen is left and opened again after the clock has moved, and then the row has to wait
    // anew: it is 06:00, before the start.
    Tap("Menu główne");
    Tap("Zadania");
    EXPECT_TRUE(Screen().Shows("Oczekuje"));
    EXPECT_FALSE(Lists().templates[0].IsDone());
    // This compares raw text, so it also rests on the two times standing next to each other in the
    // file, written with seconds.
    EXPECT_THAT(ReadFile(Profile::DataPath("Tasks/templates")).toStdString(),
                testing::HasSubstr(R"("startTime":"07:05:00","endTime":"07:30:00")"));
}

TEST_F(TasksJourney, TheScreensSpeakEnglish) {
    Lang::SetLanguage("English");
    // Tap is given the Polish captions in this language too, while Shows is given the text as it
    // stands on the screen.
    Tap("Zadania");
    Taps({"Szablony", "Nowy szablon"});
    Screen().Type("Washing");
    Screen().Press(Qt::Key_Return);
    Tap("Edytuj");
    Tap("Środa");
    Look("editor-english");
    Tap("Zapisz");
    Look("templates-english");
    Tap("Tydzień");
    // A day was chosen but no time, so the week lists the start as 00:00.
    EXPECT_TRUE(Screen().Shows("Washing [00:00]"));
    EXPECT_TRUE(Screen().Shows("Wednesday"));
    Look("week-english");
}

/// The symbol of that name in the shipped vocabulary.
int SymbolNamed(const QString& name) {
    // The first match in the table's order wins. A name that is not there gives kNoSymbol and
    // fails nothing here.
    for (const auto& [id, symbol] : Data::Pictograms()) {
        if (symbol->GetName() == name) {
            return id;
        }
    }
    return kNoSymbol;
}

// Runs the test once for each selection method. The launch and the clock come from TasksJourney,
// and Select goes through the names in order with the method under test.
class TasksHandsFree : public TasksJourney, public testing::WithParamInterface<const char*> {
protected:
    void Select(const QStringList& names) {
        for (const QString& name : names) {
            SelectAs(GetParam(), Screen(), name);
        }
    }
};

TEST_P(TasksHandsFree, TodaysStepsAreTickedAndATemplateIsPlannedWithoutATap) {
    Task task;
    task.name = "Mycie";
    task.days.at(WeekDayIndex(kMonday)) = true;
    task.pictograms = {{.pictogram = SymbolNamed("ja")}, {.pictogram = SymbolNamed("ty")}};
    TaskLists lists;
    lists.templates = {task};
    // The lists must be in the file before the task screen is opened, because the test reaches
    // them through that screen and never hands them over.
    lists.SaveToFile();
    Choose("virtualMouse", GetParam());

    // The second step is reached on the rows made again after the first tick.
    Select({"Zadania", "ja", "ty"});
    EXPECT_TRUE(Lists().templates.at(0).pictograms.at(0).isDone);
    EXPECT_TRUE(Lists().templates.at(0).pictograms.at(1).isDone);
    Select({"Tydzień", "Szablony", "Edytuj", "Środa", "Zapisz"});
    // "Środa" is index 3, so the days are not counted from Monday as 0. WeekDayIndex above spares
    // the test from knowing the number for Monday.
    EXPECT_TRUE(Lists().templates.at(0).days.at(3));
    Select({"Menu główne"});
    EXPECT_TRUE(View_Menu::Instance()->IsActive());
}

// The parameter itself becomes the end of the test's name, so a new value may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(By, TasksHandsFree, testing::Values("switchCtrl", "pointerCtrl"),
                         [](const auto& method) { return method.param; });

}  // namespace
}  // namespace ovra::test

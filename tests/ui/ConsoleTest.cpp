/*
 * Drives the console as a user would: a key chord or a finger gesture opens it, typed lines run
 * commands and log messages arrive as rows. The fixture adds a ConsoleManager to the shell scene,
 * and its helpers let the screen settle after logging, before a test looks for rows. Rows are
 * judged by geometry, so one that exists but is scrolled away does not count. The last test does
 * without the scene: it builds a small QML tree and checks the summary that FindTexts writes to
 * the log.
 */
#include <thread>

#include <QTest>

#include "support/ui/ShellBench.h"
#include "ui/console/ConsoleManager.h"
#include "ui/console/TextFinder.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class ConsoleTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<ConsoleManager>();
    }

    [[nodiscard]] static ConsoleManager& Console() { return *ConsoleManager::Instance(); }

    void PressChord() { screen.Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); }

    void Enter(const QString& line) {
        screen.Type(line);
        screen.Press(Qt::Key_Return);
    }

    /// Whether a row with that ending lies within the list's frame.
    [[nodiscard]] Selectable* RowInSight(const QString& ending) {
        // A matching name is not enough, as a row can exist outside the frame. The hit test at its
        // centre must give back the same row.
        for (Selectable* row : ControlsOf(Stage::Instance()->Root())) {
            if (row->Name().endsWith(ending) &&
                ControlAt(Stage::Instance()->Root(), row->Rectangle().center()) == row) {
                return row;
            }
        }
        return nullptr;
    }

    void LogLines(const QString& word, int count) {
        for (int number = 1; number <= count; ++number) {
            Log::Info(QString("%1 %2.").arg(word).arg(number));
        }
        screen.Settle();
    }
};

TEST_F(ConsoleTest, RunsCommandsAndRecallsThem) {
    QStringList parameters;
    ConsoleManager::AddCommandListener(&owner, "echo", [&](const QString& rest) { parameters.append(rest); });
    PressChord();
    Enter("echo");
    Enter("echo two  words");
    Enter("nonsense");
    Log::Warning("A warning");
    screen.Screenshot("console");
    EXPECT_TRUE(RowInSight(": UNKNOWN COMMAND"));

    // The typed line is a row of its own. Tapping it and then the button runs it again, which
    // gives the third entry in parameters. The ASSERT comes first because the next line
    // dereferences the result.
    ASSERT_TRUE(RowInSight(": echo two  words"));
    screen.TapAt(RowInSight(": echo two  words")->Rectangle().center());
    screen.Tap("Wykonaj");
    EXPECT_THAT(parameters, ElementsAre("", "two  words", "two  words"));
}

TEST_F(ConsoleTest, FollowsTheLogOnlyFromTheBottomWithAScreenfulOfRows) {
    Console().Clear();
    LogLines("early", 1000);
    PressChord();
    EXPECT_TRUE(RowInSight("early 1000."));
    // A thousand entries must not mean a thousand controls, so rows may exist only for about what
    // fits the screen.
    EXPECT_LT(ControlsOf(Stage::Instance()->Root()).size(), 100);

    // Away from the bottom the view must hold still: neither the new line, nor the command, nor 50
    // more lines may push "early 1." out of sight.
    screen.Tap("Przewiń w górę");
    LogLines("unseen", 1);
    EXPECT_FALSE(RowInSight("unseen 1."));
    Enter("pageup");
    LogLines("late", 50);
    EXPECT_TRUE(RowInSight("early 1."));

    Enter("pagedown now");
    // This many lines push out the earlier entries, and the three after them must displace three
    // more, so the size stays at kMaxEntries.
    LogLines("flood", ConsoleLogs::kMaxEntries);
    LogLines("last", 3);
    EXPECT_TRUE(RowInSight("last 3."));
    EXPECT_EQ(Console().Logs()->Lines().size(), ConsoleLogs::kMaxEntries);

    screen.Resize({800, 480});
    EXPECT_TRUE(RowInSight("last 3."));
    screen.Screenshot("console-small");
    screen.Tap("Wyczyść dziennik");
    LogLines("fresh", 100);
    EXPECT_TRUE(RowInSight("fresh 100."));
}

TEST_F(ConsoleTest, NumbersEntriesOfAnyThreadAndKeepsTheEndOfLongOnes) {
    LogLines("first", 1);
    // A message starts with its number and a colon, so the part before the first colon is the
    // number. Clear() must not restart the count: the next entry is number + 1.
    const int number = Console().Logs()->Lines().last().message.section(':', 0, 0).toInt();
    Console().Clear();
    // join() ends the thread before the next entry is written, which fixes the order of the two.
    std::thread([] { Log::Info("from a job"); }).join();
    Log::Info(QString(6000, 'x') + "end");
    HandleEvents();

    const QList<LogEntry> lines = Console().Logs()->Lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].message, QString("%1: from a job").arg(number + 1));
    // A long entry is cut at the front: its last kMaxLogSize characters keep "end", and the number
    // goes with the part cut off.
    EXPECT_EQ(lines[1].message, QString(ConsoleLogs::kMaxLogSize - 3, 'x') + "end");
}

TEST_F(ConsoleTest, OpensByTheWholeGestureAndFollowsItsHandle) {
    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
    int down = 0;
    // Each count is the number of fingers down after one event. From 1 to 2, finger 0 is
    // stationary and finger 1 is pressed; from 2 to 1, finger 1 is released. `down` lives outside
    // the lambda so that the next event knows what the last one left.
    const auto touchWith = [&](std::initializer_list<int> counts) {
        for (const int fingers : counts) {
            auto event = QTest::touchEvent(&window, glass.get());
            for (int finger = 0; finger < std::max(down, fingers); ++finger) {
                const QPoint point(1200 + 20 * finger, 790);
                finger >= down      ? event.press(finger, point)
                : finger >= fingers ? event.release(finger, point)
                                    : event.stationary(finger);
            }
            event.commit();
            down = fingers;
        }
        screen.Settle();
    };
    // The two runs differ only in the 0 before the first 3: lifting every finger midway breaks the
    // gesture.
    touchWith({1, 2, 1, 2, 0, 3, 2, 3, 0});
    EXPECT_FALSE(Console().IsOpen());
    touchWith({1, 2, 1, 2, 3, 2, 3, 0});
    ASSERT_TRUE(Console().IsOpen());

    const QQuickItem* panel = TopmostSurface(Stage::Instance()->Root());
    // The handle is gripped 20 below the panel's edge. A panel 500 high is gripped at 520, and
    // dragging up by 200 leaves 300, which is 520 - 220.
    const QPointF handle(panel->width() / 2, panel->height() + 20);
    screen.Drag(handle, handle - QPointF(0, 200));
    EXPECT_NEAR(panel->height(), handle.y() - 220, 2);
}

TEST(TextFinderTest, CountsTheTextsAndListsEachOnceInTheOrderFound) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            Text { text: "Tak" }
            Item {
                Text { text: "Nie" }
                TextInput { text: "Tak" }
            }
            Text { text: "" }
            TextEdit { text: "Tak" }
            Text { text: "Nie" }
            Text { text: "Dwa\nwiersze" }
        })",
                      {});
    const std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    LogWatcher log;
    FindTexts(*root);
    // Seven elements, less the empty one, make six. "Tak" occurs three times and "Nie" twice, so
    // two texts are repeated, and with "Dwa\nwiersze" three are unique.
    EXPECT_THAT(
        log.Take(LogType::Info),
        ElementsAre("Text elements: 7", "All not empty: 6", "Repeated: 2", "Unique: 3", "Tak - 3", "Nie - 2",
                    "[\n  \"Tak\",\n  \"Nie\",\n  \"Dwa\\nwiersze\"\n]", "[  \"Tak\",  \"Nie\",  \"Dwa\\nwiersze\"]"));
}

}  // namespace
}  // namespace ovra::test

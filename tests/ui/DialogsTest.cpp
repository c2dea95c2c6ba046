/*
 * Opens dialogs, lists, banners and busy overlays above the home screen and answers them by taps,
 * typing or the back key, which Escape plays here. Callbacks made by Note append a word to
 * `calls`, so a test can compare the order and the number of answers at once. Much turns on the
 * single slot for the back key: a dialog takes it when it opens and gives it back when it closes.
 * Timed behaviour is checked by stepping the scene's time forward, and those steps add up within a
 * test.
 */
#include <set>

#include "settings/TextTranslationModule.h"
#include "support/ui/ShellBench.h"
#include "ui/controls/TapGuard.h"
#include "ui/dialogs/FastInfo.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/ListController.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/PercentageLoader.h"
#include "ui/dialogs/PopUpColorText.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/dialogs/TimePicker.h"
#include "ui/dialogs/Toast.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public ShellBench {
protected:
    void SetUp() override {
        ShellBench::SetUp();
        Home().Enable();
    }

    // The callable takes whatever arguments it is given, so one helper fits callbacks of different
    // signatures. The word is captured by value and outlives the call; the fixture is captured by
    // pointer.
    auto Note(const QString& what) {
        return [this, what](auto&&... /*arguments*/) { calls.append(what); };
    }

    QStringList calls;
};

TEST_F(DialogsTest, InformationReadsItselfAndTheBackKeyAcceptsItOnce) {
    Information::Create("Tytuł", "<b>Treść</b> wiadomości", Note("accept"), InfoType::Warning);
    screen.Tap("Przeczytaj na głos");
    screen.Screenshot("dialog-information");
    screen.Press(Qt::Key_Escape);
    // The first press has closed the dialog, so this one must find nothing left to accept.
    screen.Press(Qt::Key_Escape);

    // Title and text are read as one string joined by a space, with the markup passed on as it is.
    EXPECT_THAT(sounds.read, ElementsAre("Tytuł <b>Treść</b> wiadomości"));
    EXPECT_THAT(calls, ElementsAre("accept"));
    EXPECT_EQ(sounds.clicks, 1);
    EXPECT_EQ(sounds.silences, 1);
    EXPECT_FALSE(screen.Shows("Tytuł"));
}

TEST_F(DialogsTest, TheBackKeyAnswersNoExceptAboutAPicture) {
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);

    PopUpYesNo::Create("Na pewno?", Note("no"), Note("yes"));
    screen.Screenshot("dialog-yes-no");
    screen.Press(Qt::Key_Escape);
    YesNoImage::Create("To zdjęcie?", picture, Note("unasked"), Note("unasked"));
    screen.Screenshot("dialog-picture");
    // Closing a picture question by the back key runs neither callback, whereas the plain question
    // before it answered "no".
    screen.Press(Qt::Key_Escape);
    YesNoImage::Create("To zdjęcie?", picture, Note("not this"), Note("this"));
    screen.Tap("Nie");
    PopUpYesNo::Create("Na pewno?", {}, Note("yes"));
    screen.Tap("Tak");

    EXPECT_THAT(calls, ElementsAre("no", "not this", "yes"));
    EXPECT_FALSE(screen.Shows("?"));
}

TEST_F(DialogsTest, ADialogOpenedByAnAnswerKeepsTheBackKey) {
    // The second dialog takes the back key while the first is still handling its answer. If the
    // first cleared the slot on closing, Escape would no longer reach "second".
    PopUpYesNo::Create("Pierwsze", {}, [&] { Information::Create("Drugie", "", Note("second")); });
    screen.Tap("Tak");
    screen.Press(Qt::Key_Escape);

    EXPECT_THAT(calls, ElementsAre("second"));
}

TEST_F(DialogsTest, APromptRefusesAnEmptyTextAndKeepsToItsLimit) {
    PopUpText::Create({.title = "Nazwa", .onAccept = [&](const QString& text) { calls += text; }, .characterLimit = 4});
    // A refused answer leaves the prompt open, so the next Answer goes to the same one.
    Answer("");
    EXPECT_THAT(calls, IsEmpty());
    Answer("żółwik");

    // The limit of 4 counts characters, not bytes: "żółwik" is cut to "żółw", although three of
    // those letters take two bytes each in UTF-8.
    EXPECT_THAT(calls, ElementsAre("żółw"));
}

TEST_F(DialogsTest, AColourPromptAnswersWithTextAndColour) {
    const auto accept = [&](const QString& text, int color) { calls += text + QString::number(color); };
    PopUpColorText::Enable({.title = "Grupa",
                            .acceptCaption = "Zapisz",
                            .backCaption = "Wróć",
                            .colors = {Qt::yellow, Qt::darkBlue},
                            .onAccept = accept,
                            .text = "dom"});
    screen.Tap("Kolor 2");
    screen.Screenshot("dialog-colour");
    screen.Tap("Zapisz");

    // Captions count from one and the answer from zero: "Kolor 2" gives index 1, which is added to
    // "dom".
    EXPECT_THAT(calls, ElementsAre("dom1"));
}

TEST_F(DialogsTest, AToastReplacesTheLastAndStaysAsLongAsItTakesToRead) {
    const QString forty(40, u'a');
    Toast::Create("Stary");
    const QPointer<Toast> toast = Toast::Create(forty);
    EXPECT_FALSE(screen.Shows("Stary"));

    // The steps add up: for 40 characters the toast is still opaque at 2.9 s, fading at 3.4 s and
    // gone at 4.4 s.
    StepFor(Seconds{2.9});
    EXPECT_EQ(toast->property("alpha"), 1.0);
    StepFor(Seconds{0.5});
    EXPECT_LT(toast->property("alpha").toDouble(), 0.7);
    StepFor(Seconds{1});
    EXPECT_FALSE(screen.Shows(forty));
}

TEST_F(DialogsTest, ABannerWithoutATimeWaitsForItsTap) {
    // Zero seconds means no time limit. The other banner goes after its 10 seconds without running
    // its callback, as only a tap does that.
    FastInfo::Create("Nowe symbole", Qt::white, Seconds{0}, Note("reload"));
    FastInfo::Create("Bateria", Qt::red, Seconds{10}, Note("unasked"));
    Toast::Create("Włączono tryb edycji");
    screen.Screenshot("banners");
    StepFor(Seconds{11});
    EXPECT_FALSE(screen.Shows("Bateria"));
    screen.Tap("Nowe symbole");

    EXPECT_THAT(calls, ElementsAre("reload"));
    EXPECT_FALSE(screen.Shows("Nowe symbole"));
}

TEST_F(DialogsTest, TheBusyBarStaysUntilItsLastOperationAndLiesUnderDialogs) {
    const QObject holder;
    Bar().SetReturnMethod(Note("back"), &holder);
    LoadBar::Run("Import");
    // Running the same name twice must not count twice: a single Stop("Import") below ends it.
    LoadBar::Run("Import");
    LoadBar::Run("Eksport");
    LoadBar::Stop("Eksport");
    // While the bar is up the back key is held off, so "back" never appears in `calls`.
    screen.Press(Qt::Key_Escape);
    screen.Screenshot("busy");
    EXPECT_TRUE(screen.Shows("Import ."));
    EXPECT_THAT(screen.ControlNames(), IsEmpty());

    Information::Create("Uwaga", "", Note("accept"));
    screen.Tap("OK");
    LoadBar::Stop("Import");

    EXPECT_FALSE(LoadBar::IsActive());
    EXPECT_THAT(calls, ElementsAre("accept"));
}

TEST_F(DialogsTest, AnOperationLoggedWhileTheBusyBarIsHiddenWaitsOnItsStack) {
    const auto shown = [] {
        return LoadBar::IsActive() ? LoadBar::Instance()->property("currentOperation") : "hidden";
    };
    // Logging puts "Kopia" on the stack without showing the bar. "Import" then lies on top of it,
    // stopping the unknown "Eksport" changes nothing, and stopping "Import" uncovers "Kopia".
    // Stop() without a name drops whatever is left, so the bar hides even though "Kopia" was never
    // stopped.
    LoadBar::LogOperation("Kopia");
    EXPECT_EQ(shown(), "hidden");
    LoadBar::Run("Import");
    EXPECT_EQ(shown(), "Import");
    LoadBar::Stop("Eksport");
    EXPECT_EQ(shown(), "Import");
    LoadBar::Stop("Import");
    EXPECT_EQ(shown(), "Kopia");
    LoadBar::Run("Import");
    LoadBar::Stop();
    EXPECT_EQ(shown(), "hidden");
}

TEST_F(DialogsTest, ThePercentageOverlayShowsProgressAndSurvivesATotalOfNone) {
    PercentageLoader& loader = *PercentageLoader::Instance();
    loader.Enable();
    loader.Actualize("Import", 5, 20);
    EXPECT_TRUE(screen.Shows("25%"));

    // With a total of 0 there is no share to work out: the text falls to 0%, while the fill keeps
    // 0.25 from 5 of 20.
    loader.Actualize("Import", 5, 0);
    EXPECT_TRUE(screen.Shows("0%"));
    EXPECT_EQ(loader.property("fill"), 0.25);

    loader.Disable();
    EXPECT_FALSE(screen.Shows("Import"));
}

TEST_F(DialogsTest, TheDamagedFilesOfOneStartShareADialog) {
    Notices::Instance()->ReportDamagedFile("first.damaged");
    // The reports are a few frames apart, so the dialog has to gather them over time and not just
    // within one frame.
    StepFrames(3);
    Notices::Instance()->ReportDamagedFile("second.damaged");
    StepFor(Seconds{2});
    EXPECT_TRUE(screen.Shows("first.damaged\nsecond.damaged"));
    screen.Tap("OK");

    EXPECT_FALSE(screen.Shows("damaged"));
}

TEST_F(DialogsTest, AFileFailureNamesTheFileAndTheReasonInTheInterfaceLanguage) {
    using enum FileFailure::Step;
    // The full messages also fix the quotation marks of each language: „…” in Polish, “…” in
    // English and „…“ in German.
    const QList<std::tuple<QString, FileFailure, QString>> cases{
        {"Polish",
         {Save, "data/CONFIG/favourites.cfg", FileFault::NoRoom},
         "Nie udało się zapisać pliku „data/CONFIG/favourites.cfg”.\nNa dysku brakuje miejsca."},
        {"English",
         {Move, "data/Audios/a.wav", FileFault::NotAllowed},
         "A file could not be moved to “data/Audios/a.wav”.\nThe file or its folder is read-only, or the app is not "
         "allowed to change it."},
        {"German",
         {Remove, "data/Cache/x", FileFault::Other},
         "Die Datei „data/Cache/x“ konnte nicht gelöscht werden.\nDer Grund ist nicht bekannt."},
    };
    for (const auto& [language, failure, message] : cases) {
        // The language is chosen before the report, so that the message is put together in it. The
        // button's caption changes too, hence GetWord below.
        Choose("language", language);
        Notices::Instance()->ReportFileFailure(failure);
        EXPECT_TRUE(screen.Shows(message)) << screen.Texts().join(" | ").toStdString();
        screen.Screenshot("file-failure-" + language);
        // Read before it is answered: a tap as soon as it came up, where the last one was, would not count.
        StepFor(TapGuard::kWindow);
        screen.Tap(TextTranslationModule::GetWord("OK"));
    }
    EXPECT_FALSE(screen.Shows("data/"));
}

TEST_F(DialogsTest, AListSearchesItsTitlesAndOnlyLeavingRunsItsCloseAction) {
    const QList<ListRow> rows{
        {.title = "Śniadanie", .onClick = Note("breakfast"), .closeAfterClick = true, .pictogramID = 987654},
        {.title = "Szkoła", .onDelete = Note("delete"), .onUp = Note("up"), .onEdit = Note("edit"), .selected = true}};
    const ListOptions options{.onAdd = Note("add"), .searchEnabled = true, .additional = Note("left")};

    ListController::Create("Tablice", rows, options);
    screen.Tap("Dodaj");
    screen.Screenshot("list");
    screen.Tap("Szukaj");
    // The search ignores case and matches inside a word: "KOŁ" finds "Szkoła" and filters out
    // "Śniadanie".
    screen.Type("KOŁ");
    EXPECT_EQ(screen.Find("Śniadanie"), nullptr);
    screen.Tap("Usuń: Szkoła");
    // Leaves the search, which brings the filtered rows back. The list itself is still open, as
    // deleting did not close it.
    screen.Tap("Szukaj");
    screen.Tap("Śniadanie");
    // The first list was closed by its row and added only "breakfast". This one is left by the
    // back key, and that alone adds "left".
    ListController::Create("Tablice", rows, options);
    screen.Press(Qt::Key_Escape);

    EXPECT_THAT(calls, ElementsAre("add", "delete", "breakfast", "left"));
    EXPECT_FALSE(screen.Shows("Tablice"));
    // With no rows CreateSimple opens nothing and returns null, so its callers must allow for
    // that.
    EXPECT_EQ(ListController::CreateSimple("Pusta", {}), nullptr);
}

TEST_F(DialogsTest, ALongListOpensOnItsChoiceAndStaysThereWhenARowReplacesTheRows) {
    QList<ListRow> rows;
    // Called from a row's own button, this replaces the rows while that click is still being
    // handled. It passes the first 39 of 40, so "39" goes and the selected "20" stays.
    const auto removeLast = [&](ListController& list) { list.SetRows(rows.first(rows.size() - 1)); };
    for (int number = 0; number < 40; ++number) {
        rows.append({.title = QString::number(number), .onDelete = removeLast, .selected = number == 20});
    }
    screen.Resize({800, 480});
    ListController::Create("Głosy", rows);
    screen.Settle();
    // Forty rows cannot fit a window 480 high, so reaching "20" shows that the list opened
    // scrolled to its selected row.
    EXPECT_THAT(screen.ControlNames(), testing::Contains("20"));
    screen.Tap("Usuń: 20");
    screen.Screenshot("list-long");

    EXPECT_THAT(screen.ControlNames(), testing::Contains("20"));
    EXPECT_FALSE(screen.Shows("39"));
}

TEST_F(DialogsTest, AFillAllListShowsEveryRowAtOneHeightWithoutStretchingAFewOverTheScreen) {
    struct Case {
        QSize window;
        int rows;
    };
    for (const Case& test : {Case{{1280, 800}, 3}, Case{{1280, 800}, 5}, Case{{800, 480}, 3}, Case{{800, 480}, 6}}) {
        SCOPED_TRACE(testing::Message() << test.window.width() << "x" << test.window.height() << ", " << test.rows);
        QList<ListRow> rows;
        QStringList titles;
        for (int number = 1; number <= test.rows; ++number) {
            titles.append("Poziom " + QString::number(number));
            rows.append({.title = titles.back(), .closeAfterClick = true, .selected = number == 2});
        }
        screen.Resize(test.window);
        ListController::Create("Wybierz poziom", rows, {.fillAll = true});
        screen.Settle();
        screen.Screenshot(QString("list-fill-%1-%2").arg(test.window.height()).arg(test.rows));

        // All of them at once, none reached by scrolling.
        const QStringList reachable = screen.ControlNames();
        // A set keeps equal heights once, so a size of one means that the rows are equally high.
        std::set<double> heights;
        for (const QString& title : titles) {
            EXPECT_TRUE(reachable.contains(title)) << title.toStdString();
            heights.insert(screen.Find(title)->Rectangle().height());
        }
        ASSERT_EQ(heights.size(), 1U);
        EXPECT_GE(*heights.begin(), 48);
        // A quarter of the window is 200 at a height of 800 and 120 at 480. Three rows stretched
        // over the full 800 would each be about 267 high and fail.
        EXPECT_LE(*heights.begin(), test.window.height() / 4.0);
        // Choosing a row closes the list, so the next case starts without one.
        screen.Tap(titles.back());
        EXPECT_FALSE(screen.Shows("Wybierz poziom"));
    }
}

TEST(TimePickerRow, WrapsAndCorrectsWhatWasTypedBeforeUsingIt) {
    using Row = TimePickerUnitRow;
    // Up from 59 wraps to 00, and down from 0 to 59. An empty or too large entry falls back to the
    // current 30 before the step, giving 31 or 29. Ending the edit only corrects and pads, so "7"
    // becomes "07".
    const std::vector<std::tuple<QString, void (Row::*)(), QString>> cases{
        {"59", &Row::Up, "00"},      {"0", &Row::Down, "59"},     {"", &Row::Up, "31"},
        {"75", &Row::Down, "29"},    {"", &Row::OnEndEdit, "30"}, {"75", &Row::OnEndEdit, "30"},
        {"7", &Row::OnEndEdit, "07"}};
    for (const auto& [typed, step, shown] : cases) {
        // A new row for each case, so that no step carries over into the next.
        Row row({.current = 30, .min = 0, .max = 59}, nullptr);
        row.setProperty("digit", typed);
        (row.*step)();
        EXPECT_EQ(row.property("digit").toString(), shown) << typed.toStdString();
    }
}

TEST_F(DialogsTest, TheTimePickerReportsValuesInRangeEvenWhileAFieldIsBeingTyped) {
    QList<int> reported;
    TimePicker::Create(
        {{7, 0, 23}, {45, 0, 59}}, [&](const QList<int>& values) { reported = values; }, "Godzina");
    screen.Settle();
    const QRectF more = screen.Find("Więcej")->Rectangle();
    // A long drag to the right stops at the largest value, 59. One more step up then wraps to 00.
    screen.Drag(more.center() + QPointF(150, 0), more.center() + QPointF(600, 0));
    EXPECT_TRUE(screen.Shows("59"));
    screen.Tap("Więcej");
    EXPECT_TRUE(screen.Shows("00"));
    screen.Screenshot("time-picker");
    screen.Tap("Godzina");
    // Selects the old digits so that typing replaces them instead of adding to them.
    screen.Press(Qt::Key_A, Qt::ControlModifier);
    screen.Type("75");
    // The field still holds 75, above its maximum of 59, when OK is tapped. The value falls back
    // to the 45 it was created with, not to the 00 last shown.
    screen.Tap("OK");

    EXPECT_THAT(reported, ElementsAre(7, 45));
}

TEST_F(DialogsTest, TheBackKeyClosesTheTimePickerAndNotWhatOpenedItAndThenReachesThat) {
    QList<int> reported;
    const QObject editor;
    // The editor takes the slot before anything opens above it, so whatever comes later must set
    // this action aside and give it back.
    Bar().SetReturnMethod(Note("editor closed"), &editor);
    TimePicker::Create(
        {{7, 0, 23}}, [&](const QList<int>& values) { reported = values; }, "Godzina");
    screen.Press(Qt::Key_Escape);

    // The back key still reports the picker's values rather than dropping them.
    EXPECT_THAT(reported, ElementsAre(7));
    EXPECT_FALSE(screen.Shows("Godzina"));
    EXPECT_THAT(calls, IsEmpty());

    // Closed by the back key or by its own button, a dialog or a list hands the slot back.
    ListController::Create("Synonimy", {});
    screen.Tap("Zamknij");
    Information::Create("Uwaga", "", {});
    screen.Press(Qt::Key_Escape);
    EXPECT_THAT(calls, IsEmpty());
    // Nothing lies above the editor any more, so this press is the first to reach its action.
    screen.Press(Qt::Key_Escape);
    EXPECT_THAT(calls, ElementsAre("editor closed"));
}

}  // namespace
}  // namespace ovra::test

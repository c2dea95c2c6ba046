/*
 * Checks the film tutorials, the step-by-step help and the first-use tips. The first tests call
 * the rules directly over a temporary folder: reading the clip list, choosing clips by language,
 * the clock text and the step to the next clip. The others open the screens in a scene, where
 * Tutorial shows the films and Tutorial_PopUp the help for the screen that is open. Tests with
 * films write the list file before they open the screen or play an address, and the clips it names
 * need not exist.
 */
#include <QDir>
#include <QSignalSpy>

#include "personal/tutorials/FirstUseTip.h"
#include "personal/tutorials/Tutorial.h"
#include "personal/tutorials/Tutorial_PopUp.h"
#include "platform/Preferences.h"
#include "platform/desktop/LoadedMedia.h"
#include "settings/language/Lang.h"
#include "support/communication/SentenceBench.h"
#include "support/platform/ProjectFiles.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TutorialRules, TheListTakesTheClipsOfTheLanguageAndNoneOutsideItsFolder) {
    QTemporaryDir folder;
    const auto load = [&](const QByteArray& list, const QString& language) {
        // A null array writes nothing, so the first call finds no file at all, whereas "" is empty
        // but not null and makes an empty file. The file stays in the folder for the calls that
        // follow.
        if (!list.isNull()) {
            WriteFile(folder.filePath(tutorials::kListFile), list);
        }
        return tutorials::Load(folder.path(), language);
    };
    const QString clip = folder.filePath("a.webm");
    EXPECT_THAT(load({}, "Polish"), IsEmpty());
    EXPECT_THAT(load("", "Polish"), IsEmpty());
    EXPECT_THAT(load(" \n", "Polish"), IsEmpty());
    EXPECT_THAT(load("[]", "Polish"), IsEmpty());
    EXPECT_THAT(load("null", "Polish"), IsEmpty());
    // An entry without a language counts as made for every language, so German gets it too.
    EXPECT_THAT(load(R"([{"name": "A", "file": "a.webm"}])", "German"), ElementsAre(TutorialUnit{"A", clip, ""}));
    // For English the Polish clip is dropped and the one with an empty language stays. The path
    // "./sub/../a.webm" stays inside the folder and comes out in its plain form.
    EXPECT_THAT(load(R"([{"name": "A", "file": "a.webm", "language": "Polish"},
                         {"name": "B", "file": "b.webm", "language": "English"},
                         {"name": "C", "file": "./sub/../a.webm", "language": ""}])",
                     "English"),
                ElementsAre(TutorialUnit{"B", folder.filePath("b.webm"), "English"}, TutorialUnit{"C", clip, ""}));
    // A clip name that the language has no clip of shows the English one; one for every language needs none.
    const QByteArray filmed = R"([{"name": "A", "file": "a.pl.webm", "language": "Polish"},
                                  {"name": "A", "file": "a.en.webm", "language": "English"},
                                  {"name": "B", "file": "b.en.webm", "language": "English"},
                                  {"name": "C", "file": "c.pl.webm", "language": "Polish"},
                                  {"name": "D", "file": "d.webm", "language": ""},
                                  {"name": "D", "file": "d.en.webm", "language": "English"}])";
    const auto unit = [&](const QString& name, const QString& file, const QString& language) {
        return TutorialUnit{name, folder.filePath(file), language};
    };
    // B has no Polish film, so the English one stands in. D has one for every language, so its
    // English film is not added.
    EXPECT_THAT(load(filmed, "Polish"), ElementsAre(unit("A", "a.pl.webm", "Polish"), unit("B", "b.en.webm", "English"),
                                                    unit("C", "c.pl.webm", "Polish"), unit("D", "d.webm", "")));
    // C was filmed only in Polish, and there is no English film to stand in for it, so it is left
    // out.
    EXPECT_THAT(load(filmed, "German"), ElementsAre(unit("A", "a.en.webm", "English"),
                                                    unit("B", "b.en.webm", "English"), unit("D", "d.webm", "")));
    // Both films of D suit English directly, so the name appears twice.
    EXPECT_THAT(load(filmed, "English"),
                ElementsAre(unit("A", "a.en.webm", "English"), unit("B", "b.en.webm", "English"),
                            unit("D", "d.webm", ""), unit("D", "d.en.webm", "English")));
    // Each entry fails in its own way: a path that climbs out of the folder, an absolute path, no
    // file, no name, and a number in place of an object.
    EXPECT_THAT(load(R"([{"name": "A", "file": "../a.webm"}, {"name": "B", "file": "/etc/passwd"},
                         {"name": "C"}, {"file": "c.webm"}, 5])",
                     "Polish"),
                IsEmpty());
    // An object cut off before its closing brace gives an empty list, the same as a missing file.
    EXPECT_THAT(load(R"({"name": "A")", "Polish"), IsEmpty());
}

TEST(TutorialRules, TheClockAndTheWayRoundTheClips) {
    // Part seconds are dropped, so 61,500 ms shows as 01:01. Minutes run on past 59, since there
    // is no field for hours: 6,000,000 ms is 100:00. A negative time shows as zero.
    for (const auto& [milliseconds, text] :
         {std::pair{qint64{0}, "00:00"}, {999, "00:00"}, {61'500, "01:01"}, {6'000'000, "100:00"}, {-5, "00:00"}}) {
        EXPECT_EQ(tutorials::ClockText(milliseconds), text) << milliseconds;
    }
    // The way round wraps at both ends: of 4 clips, one back from 0 is 3 and one on from 3 is 0.
    // With no clips the answer is 0, where a plain remainder would divide by zero.
    for (const auto& [current, step, count, next] :
         {std::tuple{0, -1, 4, 3}, {3, 1, 4, 0}, {1, 1, 4, 2}, {0, 1, 1, 0}, {0, -1, 0, 0}}) {
        EXPECT_EQ(tutorials::Step(current, step, count), next) << current << " " << step << " " << count;
    }
}

class TutorialsTest : public SentenceBench {
protected:
    void Build(Scene& built) override {
        SentenceBench::Build(built);
        // Tutorial gets the folder's path while the folder is still empty; each test fills it
        // later.
        tutorials = &built.Add<Tutorial>(clips.path(), video);
        help = &built.Add<Tutorial_PopUp>();
    }

    void SetUp() override {
        SentenceBench::SetUp();
        // Home is the open screen when a test starts, so it is where closing leads back to and
        // what the help is about.
        Home().Enable();
    }

    QTemporaryDir clips;
    /// The app's own, so that a clip plays through the media module.
    LoadedVideoOutput video;
    // Both point at screens made by the scene and are null until Build has run.
    Tutorial* tutorials = nullptr;
    Tutorial_PopUp* help = nullptr;
};

TEST_F(TutorialsTest, AMissingOrEmptyListSaysSoAndClosingItGoesHome) {
    // The null array leaves the file out, and the second round writes a list with nothing in it;
    // the user sees the same message.
    for (const QByteArray& list : {QByteArray(), QByteArray("[]")}) {
        if (!list.isNull()) {
            WriteFile(clips.filePath(tutorials::kListFile), list);
        }
        tutorials->Enable();
        screen.Settle();
        EXPECT_TRUE(screen.Shows("Nie ma jeszcze żadnych poradników.")) << list.toStdString();
        screen.Press(Qt::Key_Escape);
        EXPECT_TRUE(Home().IsActive());
        EXPECT_FALSE(tutorials->IsActive());
    }
}

TEST_F(TutorialsTest, TheNamesAreTranslatedAndTheBackKeyLeavesThePlayerThenTheList) {
    // The list holds the Polish names, which are translated for display: the first shows as
    // "Making a sentence" in English.
    WriteFile(clips.filePath(tutorials::kListFile), R"([{"name": "Jak ułożyć zdanie", "file": "missing.webm"},
                                                         {"name": "Tablice komunikacyjne", "file": "b.webm"}])");
    Lang::SetLanguage("English");
    tutorials->Enable();
    screen.Settle();
    EXPECT_TRUE(screen.Shows("Making a sentence"));
    screen.Tap("Communication boards");
    ASSERT_TRUE(tutorials->Player().IsActive());
    EXPECT_EQ(tutorials->ActualClipID(), 1);
    // The file is not there, which the player must say rather than wait for ever.
    EXPECT_TRUE(StepUntil([&] { return !tutorials->Player().Player()->Error().isEmpty(); }));
    EXPECT_TRUE(screen.Shows("This video cannot be played on this device."));
    screen.Screenshot("tutorial-player-failed");
    // Its main button tries the clip again, which fails again here.
    const QSignalSpy retried(tutorials->Player().Player(), &ClipPlayer::stateChanged);
    screen.Tap("Try again");
    EXPECT_FALSE(retried.isEmpty());
    EXPECT_TRUE(StepUntil([&] { return !tutorials->Player().Player()->Error().isEmpty(); }));

    // The second of two clips is the last, so the next one is the first again.
    screen.Tap("Next tutorial");
    EXPECT_EQ(tutorials->ActualClipID(), 0);
    // The first press closes only the player and leaves the list open; the second closes the list.
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(tutorials->Player().IsActive());
    EXPECT_TRUE(tutorials->HelpList());
    screen.Press(Qt::Key_Escape);
    EXPECT_TRUE(Home().IsActive());
    EXPECT_FALSE(tutorials->HelpList());
}

TEST_F(TutorialsTest, AHelpAddressPlaysOnlyAClipOfTheListAndLeavesTheScreenOpenBelow) {
    WriteFile(clips.filePath(tutorials::kListFile), R"([{"name": "Jak ułożyć zdanie", "file": "a.webm"}])");
    WriteFile(clips.filePath("b.webm"), "not on the list");
    // None may play: a file in the folder but not on the list, a path that climbs out of the
    // folder, a web address, and a listed name that lacks the form ClipAddress gives.
    for (const QString& address : {tutorials->ClipAddress("b.webm"), tutorials->ClipAddress("sub/../../a.webm"),
                                   QString("https://example.org/a.webm"), QString("a.webm")}) {
        EXPECT_FALSE(tutorials->PlayAddress(address)) << address.toStdString();
    }
    EXPECT_FALSE(tutorials->Player().IsActive());

    ASSERT_TRUE(tutorials->PlayAddress(tutorials->ClipAddress("a.webm")));
    screen.Settle();
    EXPECT_TRUE(tutorials->Player().IsActive());
    EXPECT_TRUE(screen.Shows("Jak ułożyć zdanie"));
    // The player was opened without the list, so the back key leads straight to the screen below
    // it.
    EXPECT_FALSE(tutorials->HelpList());
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(tutorials->Player().IsActive());
    EXPECT_TRUE(Home().IsActive());
    EXPECT_FALSE(tutorials->IsActive());

    tutorials->PlayAddress(tutorials->ClipAddress("a.webm"));
    Bar().GoHome();
    EXPECT_FALSE(tutorials->Player().IsActive());
}

TEST_F(TutorialsTest, AHelpAddressOfTheEnglishFilmPlaysTheFilmOfTheUsersLanguage) {
    // An index outside the list gives an empty unit here, so a wrong clip fails the comparison and
    // does not stop the test run.
    const auto PlayedFile = [this] { return tutorials->Tutorials().value(tutorials->ActualClipID()).file; };
    WriteFile(clips.filePath(tutorials::kListFile),
              R"([{"name": "Jak ułożyć zdanie", "file": "a.en.webm", "language": "English"},
                  {"name": "Jak ułożyć zdanie", "file": "a.pl.webm", "language": "Polish"},
                  {"name": "Tablice komunikacyjne", "file": "b.en.webm", "language": "English"},
                  {"name": "Tablice komunikacyjne", "file": "b.de.webm", "language": "German"}])");
    // The expected films below hold only for Polish, so another starting language must stop the
    // test here.
    ASSERT_EQ(Lang::GetCurrentLanguage(), "Polish");
    // The English film is not on the Polish list itself; the address leads to the film that
    // carries the same name there.
    ASSERT_TRUE(tutorials->PlayAddress(tutorials->ClipAddress("a.en.webm")));
    EXPECT_EQ(QDir::cleanPath(PlayedFile()), QDir::cleanPath(clips.filePath("a.pl.webm")));
    Bar().GoHome();
    ASSERT_TRUE(tutorials->PlayAddress(tutorials->ClipAddress("b.en.webm"))) << "no Polish film: the English one";
    EXPECT_EQ(QDir::cleanPath(PlayedFile()), QDir::cleanPath(clips.filePath("b.en.webm")));
    Bar().GoHome();
    EXPECT_FALSE(tutorials->PlayAddress(tutorials->ClipAddress("b.de.webm"))) << "not a film on this user's list";
}

TEST_F(TutorialsTest, HelpShowsItsStepsAndSubStepsAndDrawsTheElementOfAChapter) {
    QQuickItem* menu = Home().Item();
    QImage sprite(10, 20, QImage::Format_RGB32);
    sprite.fill(Qt::blue);
    TutorialStep first{.title = "Pierwszy", .text = "Tekst pierwszy", .toHighlight = menu};
    // The sub-step has neither an element nor an image, so it must show no picture even after a
    // chapter that has one.
    first.subMenu = {{.title = "Pod", .text = "Tekst pod", .layout = TutorialStep::LayoutType::LEFT}};
    help->Enable({first, {.title = "Drugi", .text = "Tekst drugi", .additionallSprite = sprite}});
    screen.Settle();

    QStringList titles;
    for (const QVariant& chapter : help->property("chapters").toList()) {
        titles.append(chapter.toMap()["title"].toString());
    }
    // The chapters are one flat list in reading order, with each sub-step after its step and
    // marked by a dash.
    EXPECT_THAT(titles, ElementsAre("Pierwszy", "- Pod", "Drugi"));
    EXPECT_EQ(help->property("title").toString(), "Pomoc dla: <i>Menu główne</i>");
    // The picture of an element arrives only after some frames, so the test steps until it is
    // there.
    ASSERT_TRUE(StepUntil([&] { return help->property("hasPicture").toBool(); }));
    // A drawn element always gets this height, whatever its size on the screen.
    EXPECT_EQ(help->property("picture").value<QImage>().height(), Tutorial_PopUp::kRenderHeight);
    screen.Screenshot("context-help");

    screen.Tap("- Pod");
    EXPECT_FALSE(help->property("hasPicture").toBool());
    EXPECT_TRUE(help->property("pictureBeside").toBool());
    screen.Tap("Przeczytaj na głos");
    screen.Tap("Drugi");
    // An image supplied with the step is shown as it is, still 10 by 20, and not scaled to the
    // render height.
    EXPECT_EQ(help->property("picture").value<QImage>(), sprite);
    // Only the chapter that was open when the button was tapped is spoken; opening a chapter says
    // nothing by itself.
    EXPECT_THAT(Spoken(), ElementsAre("Tekst pod"));

    Bar().GoHome();
    EXPECT_FALSE(help->IsActive());
    // Closing must empty the rows, because a step holds a pointer to the element it highlights.
    EXPECT_THAT(help->Rows(), IsEmpty());
}

TEST_F(TutorialsTest, HelpOpensOnTheStepsOfTheScreenThatIsOpenAndOnNoneStaysClosed) {
    // Without steps of its own, the call takes those of the open screen; Home has none yet, so the
    // help stays closed.
    help->Enable();
    EXPECT_FALSE(help->IsActive());

    Home().SetTutorialList({{.title = "Menu", .text = "Tekst", .subMenu = {{.title = "Krok"}}}});
    help->Enable();
    EXPECT_TRUE(help->IsActive());
    ASSERT_EQ(help->Rows().size(), 2);
    // The row keeps the plain title; the dash belongs only to the chapters prepared for display.
    EXPECT_EQ(help->Rows()[1].title, "Krok");
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(help->IsActive());
    EXPECT_TRUE(Home().IsActive());
}

TEST_F(TutorialsTest, AFirstUseTipIsShownOnceAndStaysSeenForTheNextStart) {
    FirstUseTip tip({.key = "board", .text = "Dotknij symbolu, aby go powiedzieć."});
    ASSERT_TRUE(tip.IsOffered());
    tip.Show();
    screen.Settle();
    EXPECT_TRUE(screen.Shows("Podpowiedź"));
    EXPECT_TRUE(screen.Shows("Dotknij symbolu, aby go powiedzieć."));
    // Showing the tip is what stores the mark, before the user has closed it.
    EXPECT_EQ(Preferences::GetInt(FirstUseTip::kPreferencePrefix + "board"), 1);
    EXPECT_FALSE(tip.IsOffered());
    screen.Press(Qt::Key_Escape);
    screen.Settle();

    // A second call on the same tip does nothing, even though the caller did not ask IsOffered
    // first.
    tip.Show();
    screen.Settle();
    EXPECT_FALSE(screen.Shows("Dotknij symbolu, aby go powiedzieć."));
    // A new object stands for the next start: it finds the stored mark by the key alone, so a
    // different text does not bring the tip back.
    EXPECT_FALSE(FirstUseTip({.key = "board", .text = "Inny"}).IsOffered());
    EXPECT_TRUE(FirstUseTip({.key = "sentence", .text = "Inny"}).IsOffered());
}

}  // namespace
}  // namespace ovra::test

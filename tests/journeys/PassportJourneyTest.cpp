/*
 * Fills in a passport, restarts the app and checks that the name, description, photo and chosen
 * symbols come back, and plays a tutorial clip through pause, seek and close. The first fixture
 * works by touch and holds the helpers; the second inherits them and repeats both journeys once
 * for each hands-free control method, with the app's own keyboard. The clip steps depend on a clip
 * that really plays, and are passed over, with a failure recorded, when it does not.
 */
#include <QImage>

#include "data/Data.h"
#include "framework/text/TextFormat.h"
#include "personal/passport/View_Passport.h"
#include "personal/tutorials/Tutorial.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

/// A new user's passport, and a tutorial played from the help button.
class PassportJourney : public Journey {
protected:
    // Looked up on every call, so no reference is carried over a restart.
    [[nodiscard]] static View_Passport& Passport() { return *View_Passport::Instance(); }

    // The language is part of the name because one test runs in two of them, as in
    // passport-Polish-filled-800. The window is left at the last size, 1280 by 800, for the steps
    // that follow.
    void Look(const QString& name) {
        for (const QSize size : {QSize(800, 480), QSize(1280, 800)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("passport-%1-%2-%3").arg(Lang::GetCurrentLanguage(), name).arg(size.width()));
        }
    }

    // Writes the picture into the test's folder, which must exist already, since QImage::save
    // creates no folders.
    [[nodiscard]] QString Photo() const {
        const QString path = folder.filePath("photo.png");
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(QColor(240, 180, 120));
        EXPECT_TRUE(photo.save(path));
        return path;
    }

    /// The names of the symbols at the root that the test picks.
    [[nodiscard]] static QStringList Names(const QList<int>& ids) {
        QStringList names;
        for (const int id : ids) {
            names.append(Data::GetPictogramName(id));
        }
        return names;
    }

    // Read by property name: a name that the view does not have would give false, and show up as a
    // wait that runs out.
    [[nodiscard]] static bool HasAvatar() { return Passport().property("hasAvatar").toBool(); }

    // The outer player is the tutorial's view, the inner one the object that decodes the clip.
    [[nodiscard]] static ClipPlayer& Player() { return *Tutorial::Instance()->Player().Player(); }

    /// Whether the clip that was chosen plays. The system may say that it cannot, which fails the test, but CI has
    /// the codecs.
    [[nodiscard]] bool ClipPlays() {
        ClipPlayer& player = Player();
        // An error ends the wait as well, so a clip that cannot play is reported at once and not
        // after 20 seconds.
        if (!StepUntil([&] { return player.HasFrame() || !player.Error().isEmpty(); }, Seconds{20})) {
            ADD_FAILURE() << "The clip neither played nor failed";
            return false;
        }
        if (!player.Error().isEmpty()) {
            // A failure of the player must also reach the user as a message on the screen.
            EXPECT_TRUE(
                Screen().Shows(TextTranslationModule::GetWord("Nie można odtworzyć tego filmu na tym urządzeniu.")));
            ADD_FAILURE() << "The clip did not play here: " << player.Error().toStdString();
            return false;
        }
        // Kept for comparison: the position could advance while the picture stands still, so
        // playing counts only once a different frame has come.
        const QImage first = player.Frame();
        const bool runs = StepUntil(
            [&] { return player.Position() > 0 && player.Duration() > 0 && player.Frame() != first; }, Seconds{20});
        EXPECT_TRUE(runs) << "The clip showed a picture and stood still";
        // An error after the first frame fails the test too, though the value returned depends on
        // movement alone.
        EXPECT_TRUE(player.Error().isEmpty()) << player.Error().toStdString();
        return runs;
    }

    // Seek controls are named by their percentage, so SeekTo(50) gives "Przewiń do 50%" in Polish.
    [[nodiscard]] static QString SeekTo(int percent) {
        return Fill(TextTranslationModule::GetWord("Przewiń do {0}%"), {QString::number(percent)});
    }
};

// Each round goes through the whole passport in one language, and clears the folder at its end so
// that the next one starts as a new user.
TEST_F(PassportJourney, TheNameThePhotoAndTheStripsAreThereAfterARestart) {
    for (const QString language : {"Polish", "English"}) {
        SCOPED_TRACE(language.toStdString());
        LaunchAtHome();
        Lang::SetLanguage(language);
        // Read after the language is set, because these names are tapped as they are shown. The
        // first two become likes, the third a dislike.
        const QStringList root = Names(Data::GetPictogram(0)->Children.mid(0, 3));

        Tap("Paszport");
        ASSERT_TRUE(Passport().IsActive());
        Tap("Zmień nazwę");
        // Selects the name already in the field, so that typing replaces it.
        Screen().Press(Qt::Key_A, Qt::ControlModifier);
        // The "<" has a meaning in markup, so this name shows whether it is stored and spoken as
        // typed and escaped only for display.
        Screen().Type("Zosia <3");
        Screen().Press(Qt::Key_Return);
        // The picker's answer has to be in place before the gallery is opened.
        system.chosen = {Photo()};
        Tap("Dodaj zdjęcie");
        Tap("Galeria");
        ASSERT_TRUE(StepUntil([] { return Passport().property("hasAvatar").toBool(); }));

        Tap("Napisz coś o sobie");
        Screen().Type("Mówię obrazkami.");
        Tap("Wybierz, co lubię");
        Screen().Tap(root[0]);
        Screen().Tap(root[1]);
        Tap("Gotowe");
        Tap("Wybierz, czego nie lubię");
        Screen().Tap(root[2]);
        Tap("Gotowe");
        Look("filled");

        Tap("Czytaj powitanie");
        Screen().Tap(Fill(TextTranslationModule::GetWord("Czytaj: {0}"), {TextTranslationModule::GetWord("Lubię")}));
        // The match is exact in content and order, so any other speech recorded here, such as a
        // symbol's name on being chosen, would fail it.
        EXPECT_THAT(speech->spoken,
                    ElementsAre(TextTranslationModule::GetWord("Witaj, nazywam się") + " Zosia <3",
                                TextTranslationModule::GetWord("Lubię") + " " + root.mid(0, 2).join(' ')));
        Screen().Press(Qt::Key_Escape);
        EXPECT_TRUE(View_Menu::Instance()->IsActive());
        // The photo is 640 wide, so a width of 200 shows that the menu has a prepared picture and
        // not the chosen file as it was.
        ASSERT_TRUE(StepUntil([] { return View_Menu::Instance()->property("avatar").value<QImage>().width() == 200; }));

        // From here on the values have to come from what the first run stored.
        Launch();
        ASSERT_TRUE(WaitForHome());
        EXPECT_EQ(UserConfig::Instance()->USER_NAME, "Zosia <3");
        Tap("Paszport");
        EXPECT_EQ(Passport().Content().description, "Mówię obrazkami.");
        EXPECT_EQ(Names(Passport().Content().likes), root.mid(0, 2));
        EXPECT_EQ(Names(Passport().Content().dislikes), root.mid(2, 1));
        EXPECT_TRUE(StepUntil([] { return Passport().property("hasAvatar").toBool(); }));
        // The screen's text holds the escaped form, while USER_NAME above holds the plain one.
        EXPECT_TRUE(Screen().Shows("Zosia &lt;3"));
        Quit();
        // The app quits before its folder goes. removeRecursively deletes the folder itself as
        // well, so it is made again for the next round's files.
        QDir(folder.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
    }
}

TEST_F(PassportJourney, ATutorialPlaysPausesSeeksAndGoesBack) {
    LaunchAtHome();
    Tap("Pomoc");
    Tutorial& tutorials = *Tutorial::Instance();
    // An assertion, since constFirst below must not be called on an empty list.
    ASSERT_FALSE(tutorials.Tutorials().isEmpty()) << "the app comes with its clips";
    Screen().Tap(TextTranslationModule::GetWord(tutorials.Tutorials().constFirst().name));
    // When the clip does not play, the failure is already recorded, and the way back to the home
    // menu is still tested.
    if (ClipPlays()) {
        ClipPlayer& player = Player();
        // Every control of the player lies in the window, in portrait too.
        for (const QSize size : {QSize(480, 800), QSize(800, 480), QSize(1280, 800)}) {
            Screen().Resize(size);
            for (const QString name : {"Zamknij", "Poprzedni poradnik", "10 sekund wstecz", "Pauza", "10 sekund dalej",
                                       "Następny poradnik"}) {
                EXPECT_NE(Screen().Find(TextTranslationModule::GetWord(name)), nullptr)
                    << name.toStdString() << " at " << size.width();
            }
            Screen().Screenshot(QString("tutorial-playing-%1").arg(size.width()));
        }
        // Paused first, so that playback does not move the progress on after the seek.
        Tap("Pauza");
        ASSERT_TRUE(StepUntil([&] { return !player.IsPlaying(); }));
        Screen().Tap(SeekTo(50));
        // Progress is a fraction of the clip: 50% is 0.5, and anything between 0.4 and 0.6 passes.
        EXPECT_TRUE(StepUntil([&] { return std::abs(player.Progress() - 0.5) < 0.1; }));
        Tap("Odtwórz");
        EXPECT_TRUE(StepUntil([&] { return player.IsPlaying(); }));
    }
    // The first Escape closes only the player and leaves the list of clips open; the second leads
    // home.
    Screen().Press(Qt::Key_Escape);
    EXPECT_FALSE(tutorials.Player().IsActive());
    EXPECT_TRUE(tutorials.HelpList());
    Screen().Press(Qt::Key_Escape);
    EXPECT_TRUE(View_Menu::Instance()->IsActive());
}

TEST_F(PassportJourney, ALongNameLeavesTheHomeMenusButtonsTheirCaptions) {
    LaunchAtHome();
    Tap("Paszport");
    Tap("Zmień nazwę");
    Screen().Press(Qt::Key_A, Qt::ControlModifier);
    // Forty wide letters, to press on the space that the buttons need.
    Screen().Type(QString(40, u'W'));
    Screen().Press(Qt::Key_Return);
    Screen().Press(Qt::Key_Escape);
    ASSERT_TRUE(View_Menu::Instance()->IsActive());
    for (const QSize size : {QSize(800, 480), QSize(1280, 800), QSize(480, 800)}) {
        Screen().Resize(size);
        for (const QString caption : {"Pomoc", "Wyjdź"}) {
            const Selectable* button = Screen().Find(caption);
            ASSERT_NE(button, nullptr) << caption.toStdString();
            // The implicit width is what the button asks for to fit its content; anything narrower
            // would squeeze the caption.
            EXPECT_GE(button->width(), button->implicitWidth()) << caption.toStdString() << " at " << size.width();
        }
    }
    Screen().Screenshot("home-long-name");
}

/// The same by switch alone, and by the pointer that clicks where it rests, with the app's keyboard.
class PassportHandsFree : public PassportJourney, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is the control method, so every test of this fixture starts at home with that
    // method and the app's keyboard switched on.
    void SetUp() override {
        LaunchAtHome();
        Choose("ovraKeyboard", "yes");
        Choose("virtualMouse", GetParam());
    }

    /// The controls of those Polish names, whatever the interface language.
    void Select(const QStringList& polishNames) {
        for (const QString& name : polishNames) {
            SelectShown(TextTranslationModule::GetWord(name));
        }
    }
    /// The control of that name as it is shown.
    void SelectShown(const QString& name) { SelectAs(GetParam(), Screen(), name); }
    void Spell(const QString& text) { SpellAs(GetParam(), Screen(), text); }
};

TEST_P(PassportHandsFree, TheNameTheDescriptionThePhotoAndTheLikesAreSetReadAndKept) {
    // Two symbols are enough here: both become likes, so the whole list is compared later.
    const QStringList root = Names(Data::GetPictogram(0)->Children.mid(0, 2));
    Select({"Paszport", "Zmień nazwę"});
    // The keyboard covers the dialog, and says what it asks.
    EXPECT_TRUE(Screen().ShowsInFront(TextTranslationModule::GetWord("Zmień swoje imię:")));
    // The keyboard opens on the name the user signed in with.
    for ([[maybe_unused]] const QChar letter : QString("Zosia")) {
        // Five letters, five deletions: the field is empty before the new name is spelled.
        Select({"Usuń znak"});
    }
    // The capitals stay on until they are switched off.
    Select({"Wielkie litery"});
    Spell("O");
    Select({"Wielkie litery"});
    Spell("la");
    // The first ends the keyboard, the second confirms the dialog beneath it.
    Select({"Gotowe", "OK"});
    EXPECT_EQ(UserConfig::Instance()->USER_NAME, "Ola");

    Select({"Napisz coś o sobie"});
    Spell("lubie psy");
    // No OK follows, unlike for the name: the description is set as soon as the keyboard is done.
    Select({"Gotowe"});
    EXPECT_EQ(Passport().Content().description, "lubie psy");

    system.chosen = {Photo()};
    Select({"Dodaj zdjęcie", "Galeria"});
    ASSERT_TRUE(StepUntil(HasAvatar));

    Select({"Wybierz, co lubię"});
    SelectShown(root[0]);
    SelectShown(root[1]);
    Select({"Gotowe"});
    EXPECT_EQ(Names(Passport().Content().likes), root);
    // Earlier steps may have spoken, so the exact list below starts from here.
    speech->spoken.clear();
    SelectShown(Fill(TextTranslationModule::GetWord("Czytaj: {0}"), {TextTranslationModule::GetWord("Lubię")}));
    Select({"Czytaj opis", "Czytaj powitanie"});
    EXPECT_THAT(speech->spoken, ElementsAre(TextTranslationModule::GetWord("Lubię") + " " + root.join(' '), "lubie psy",
                                            TextTranslationModule::GetWord("Witaj, nazywam się") + " Ola"));
    Screen().Screenshot(QString("passport-%1").arg(GetParam()));
    Select({"Menu główne"});
    ASSERT_TRUE(View_Menu::Instance()->IsActive());

    Launch();
    ASSERT_TRUE(WaitForHome());
    // SetUp does not run again after this launch, so selecting also relies on the control method
    // having been kept.
    Select({"Paszport"});
    EXPECT_EQ(UserConfig::Instance()->USER_NAME, "Ola");
    EXPECT_EQ(Passport().Content().description, "lubie psy");
    EXPECT_EQ(Names(Passport().Content().likes), root);
    EXPECT_TRUE(StepUntil(HasAvatar));
}

TEST_P(PassportHandsFree, ATutorialIsChosenPlayedPausedSeekedAndClosedOnTheWayHome) {
    Select({"Pomoc"});
    Tutorial& tutorials = *Tutorial::Instance();
    ASSERT_FALSE(tutorials.Tutorials().isEmpty());
    SelectShown(TextTranslationModule::GetWord(tutorials.Tutorials().constFirst().name));
    if (ClipPlays()) {
        ClipPlayer& player = Player();
        const auto forward = [this] { return Screen().Find(TextTranslationModule::GetWord("10 sekund dalej")); };
        // Taken while the clip plays, to compare with the place of the same button once the clip
        // is paused.
        const QRectF before = forward()->Rectangle();
        Select({"Pauza"});
        ASSERT_TRUE(StepUntil([&] { return !player.IsPlaying(); }));
        // Lets the layout come to rest, so that a late shift is not missed by the comparison.
        Screen().Settle();
        EXPECT_EQ(forward()->Rectangle(), before) << "the buttons stay under a resting pointer";
        SelectShown(SeekTo(50));
        EXPECT_TRUE(StepUntil([&] { return std::abs(player.Progress() - 0.5) < 0.1; }));
        Select({"10 sekund wstecz"});
        EXPECT_TRUE(StepUntil([&] { return player.Progress() < 0.5; }));
        Select({"Odtwórz"});
        EXPECT_TRUE(StepUntil([&] { return player.IsPlaying(); }));
        Screen().Screenshot(QString("tutorial-%1").arg(GetParam()));
    }
    // Two controls share this name in turn: first the player's, then that of the list of clips
    // behind it.
    Select({"Zamknij"});
    EXPECT_FALSE(tutorials.Player().IsActive());
    ASSERT_TRUE(tutorials.HelpList());
    Select({"Zamknij"});
    EXPECT_TRUE(View_Menu::Instance()->IsActive());
}

// The method becomes the end of the test's name, as in "/switchCtrl", so a failure tells which one
// broke. GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(By, PassportHandsFree, testing::Values("switchCtrl", "pointerCtrl"),
                         [](const auto& method) { return method.param; });

}  // namespace
}  // namespace ovra::test

/*
 * Plays the jigsaw through the games screen: by touch in two languages up to the score table, by
 * switch, and in the variant that has pictures in place of names. The board itself supplies the
 * solution, as each piece knows its column and row, and these become the names of the controls to
 * choose. A finished game leads through a fixed chain of speech, praise and the question for a
 * name, so the first test moves time on step by step and checks what is on the screen at each
 * point.
 */
#include <QFile>

#include "data/Data.h"
#include "framework/text/TextFormat.h"
#include "games/jigsaw/PuzzleGame.h"
#include "games/screen/View_Entertaiment.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The jigsaw from the games screen, played as a new user would.
class JigsawJourney : public Journey {
protected:
    [[nodiscard]] static PuzzleGame& Jigsaw() { return *PuzzleGame::Instance(); }
    // Screen().Tap and SelectBySwitch look for the words on the screen, so they need this
    // translation. The journey's own Tap is given the Polish word in either language.
    [[nodiscard]] static QString Tr(const QString& polish) { return TextTranslationModule::GetWord(polish); }

    /// From the home menu to the jigsaw's board of 3 x 3 pieces on the apple's picture.
    void OpenMediumJigsaw(const std::function<void(const QString&)>& select) {
        for (const QString name : {"Gry", "Puzzle", "Średni (3x3)"}) {
            select(Tr(name));
        }
        // This level must have no scores yet, as "Brak" stands in place of the table.
        EXPECT_TRUE(Screen().Shows(Tr("Brak")));
        select(Tr("Graj"));
        // Looked up here and not earlier, so that the name is in the language set after the
        // launch.
        const QString apple = Data::GetPictogramName(kApple);
        Tap("Szukaj");
        Enter(apple, false);
        select(apple);
        select(Tr("Gotowe"));
        ASSERT_TRUE(StepUntil([] { return Jigsaw().IsActive() && Jigsaw().Board().Pieces().size() == 9; }));
        Screen().Settle();
    }

    /// The names of each piece and of the place where it belongs.
    [[nodiscard]] static QList<std::pair<QString, QString>> Moves() {
        QList<std::pair<QString, QString>> moves;
        const JigsawBoard& board = Jigsaw().Board();
        // Ids and cells count from 0 and the labels from 1: the piece with id 4 that belongs in
        // cell 0 gives "Element 5" and "Miejsce 1". Column and row tell where a piece belongs, not
        // where it lies, so the list stays valid while pieces move.
        for (const JigsawBoard::Piece& piece : board.Pieces()) {
            moves.append({Tr("Element") + ' ' + QString::number(piece.id + 1),
                          Tr("Miejsce") + ' ' + QString::number(board.CellAt(piece.column, piece.row) + 1)});
        }
        return moves;
    }

    // Leaves the window at 1280 x 800, so positions on the screen must be read after this call.
    void Look(const QString& name) {
        for (const QSize size : {QSize(800, 480), QSize(1280, 800)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("jigsaw-%1-%2-%3").arg(Lang::GetCurrentLanguage(), name).arg(size.width()));
        }
    }

    static constexpr int kApple = 91;
};

TEST_F(JigsawJourney, NinePiecesMakeThePictureWhoseNameIsSpokenAndAlaEntersTheTable) {
    for (const QString language : {"Polish", "English"}) {
        SCOPED_TRACE(language.toStdString());
        LaunchAtHome();
        Lang::SetLanguage(language);
        OpenMediumJigsaw([this](const QString& name) { Screen().Tap(name); });
        Look("dealt");
        // The symbol chosen for the game is not recorded.
        EXPECT_TRUE(UserConfig::Instance()->statistics.IsEmpty());

        // The first piece by dragging, the others by a press and a place.
        const auto moves = Moves();
        const Selectable* from = Screen().Find(moves[0].first);
        const Selectable* to = Screen().Find(moves[0].second);
        ASSERT_TRUE(from && to);
        // Both centres are taken before the drag starts, since the piece's rectangle moves with
        // it.
        Screen().Drag(from->Rectangle().center(), to->Rectangle().center());
        EXPECT_EQ(Jigsaw().Board().CorrectCount(), 1);
        for (const auto& [piece, place] : moves.mid(1)) {
            // One second for each of the eight remaining pieces gives the game a known least
            // duration, which the check of at least 8 below relies on.
            FrameLoop::Instance()->Step(Seconds{1});
            Screen().Tap(piece);
            Screen().Tap(place);
        }
        EXPECT_EQ(Jigsaw().Board().GetState(), JigsawBoard::State::Completed);
        // Read while the finished board is still up; the same number is then expected in the
        // message and in the score table.
        const int seconds = Jigsaw().Board().WholeSeconds();
        EXPECT_GE(seconds, 8);
        Look("done");

        // The name is spoken, and two seconds later the praise and the name dialog follow.
        const QString apple = Data::GetPictogramName(kApple);
        ASSERT_TRUE(StepUntil([&] { return speech->spoken.contains(apple); }));
        // Half a second more than the wait after the name, so the praise is surely up when the
        // messages are read.
        StepFor(PuzzleGame::kNameWait + Seconds{0.5});
        EXPECT_THAT(Messages(InfoType::Info),
                    Contains(TextTranslationModule::GetCounted("Gra ukończona w {0} {0:sekundę|sekundy|sekund}.",
                                                               {QString::number(seconds)})));
        EXPECT_TRUE(Screen().Shows(Tr("Brawo!")));
        EXPECT_TRUE(View_Entertaiment::Instance()->IsActive());
        EXPECT_FALSE(Jigsaw().IsActive());
        // The question for the name comes when the praise has been read, not over it.
        const QString record = Tr("Nowy rekord: {0}! Wpisz swoje imię.").section("{0}", 0, 0);
        // A few frames give the question time to appear over the praise if it were to come too
        // early.
        StepFrames(3);
        EXPECT_FALSE(Screen().Shows(record));
        Tap("OK");
        StepFrames(3);
        EXPECT_TRUE(Screen().Shows(record));
        // Selects whatever the field already holds, so that "Ala" replaces it and isn't added to
        // it.
        Screen().Press(Qt::Key_A, Qt::ControlModifier);
        Screen().Type("Ala");
        Screen().Press(Qt::Key_Return);
        Screen().Settle();

        const QVariantList rows = View_Entertaiment::Instance()->property("positions").toList();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toMap()["nickName"].toString(), "Ala");
        EXPECT_EQ(rows[0].toMap()["points"].toString(), QString::number(seconds));
        QFile file(View_Entertaiment::ScoreFile("PuzzleGame", 1));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        EXPECT_THAT(stored.toStdString(), HasSubstr("\"Ala\""));
        EXPECT_THAT(stored.toStdString(), HasSubstr("\"s\""));
        // The next pass expects "Brak" and a table of exactly one row, which a score left by this
        // pass would spoil.
        QFile::remove(file.fileName());
    }
}

TEST_F(JigsawJourney, ASwitchChoosesAPieceAndThenItsPlace) {
    LaunchAtHome();
    Choose("virtualMouse", "switchCtrl");
    OpenMediumJigsaw([this](const QString& name) { SelectBySwitch(Screen(), name); });
    for (const auto& [piece, place] : Moves()) {
        SelectBySwitch(Screen(), piece);
        // Checked between the two choices: 0 or more means that a piece is picked up and waits for
        // its place.
        EXPECT_GE(Jigsaw().property("chosen").toInt(), 0);
        SelectBySwitch(Screen(), place);
    }
    EXPECT_EQ(Jigsaw().Board().GetState(), JigsawBoard::State::Completed);
}

TEST_F(JigsawJourney, ThePictureOnlyJigsawGreetsPlaysAndStartsOver) {
    LaunchAtHome();
    for (const QString name : {"Gry", "Puzzle z obrazkami", "Graj", "OK"}) {
        Tap(name);
    }
    Look("pictures");
    Tap("Piktogram");
    Tap("Średni (3x3)");
    // No wait here, unlike in OpenMediumJigsaw: in this variant the board must be up as soon as
    // the size is tapped.
    ASSERT_TRUE(Jigsaw().IsActive());
    ASSERT_EQ(Jigsaw().Board().Pieces().size(), 9U);
    Look("pictures-dealt");
    const JigsawBoard& board = Jigsaw().Board();
    // Goes through a copy, because the taps change the board's own pieces while the loop runs.
    for (const JigsawBoard::Piece& piece : std::vector(board.Pieces())) {
        Screen().Tap(Tr("Element") + ' ' + QString::number(piece.id + 1));
        Screen().Tap(Tr("Miejsce") + ' ' + QString::number(board.CellAt(piece.column, piece.row) + 1));
    }
    // No name to speak, so the praise comes at once, and then the greeting again.
    Screen().Settle();
    EXPECT_TRUE(Screen().Shows(Tr("Brawo!")));
    EXPECT_TRUE(speech->spoken.isEmpty());
    Tap("OK");
    EXPECT_TRUE(Screen().Shows(Tr("Witaj w grze Puzzle aplikacji Ovra.")));

    // Leaving the list of pictures brings the games screen back, with no table.
    Screen().Press(Qt::Key_Escape);
    Screen().Settle();
    EXPECT_TRUE(Screen().Shows(Tr("Wybierz piktogram")));
    Screen().Press(Qt::Key_Escape);
    Screen().Settle();
    EXPECT_TRUE(View_Entertaiment::Instance()->IsActive());
    EXPECT_TRUE(View_Entertaiment::Instance()->property("positions").toList().isEmpty());
}

}  // namespace
}  // namespace ovra::test

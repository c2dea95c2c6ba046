/*
 * Opens games from the home menu in two languages, checks that the symbols can fill their levels,
 * and makes a match-three move by switch alone. Deals differ from run to run, so the match-three
 * tests don't rely on a known board: they wait until it settles, try swaps on a copy and turn the
 * cells found into the names that the scan reads. When a deal has no move, the game's message is
 * answered by tap or by switch, as the test asks, and the search starts again.
 */
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "games/colour/ColoringGame.h"
#include "games/colour/ColourAreas.h"
#include "games/match/CandyGame.h"
#include "games/screen/View_Entertaiment.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

/// The folders of pictured things that the games play with.
const QList<int> kPicturedFolders{3, 4, 5, 6, 12};

class GamesJourney : public Journey {
protected:
    // Takes the picture at two window sizes and leaves the window at 1280 x 800 for the steps that
    // follow.
    void Look(const QString& name) {
        for (const QSize size : {QSize(800, 480), QSize(1280, 800)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("games-%1-%2-%3").arg(Lang::GetCurrentLanguage(), name).arg(size.width()));
        }
    }

    /// Opens a game's level from the home menu and starts it.
    void Open(const QString& game, const QString& level) {
        Tap("Gry");
        Tap(game);
        Tap(level);
        Tap("Graj");
    }

    [[nodiscard]] static CandyGame& Candy() { return *CandyGame::Instance(); }
    [[nodiscard]] static ColoringGame& Colouring() { return *ColoringGame::Instance(); }

    // False means that the time ran out. Loading is tested first, so the board isn't asked about
    // settling until its pictures are in.
    [[nodiscard]] static bool CandyReady() {
        return StepUntil([] { return !Candy().property("loading").toBool() && !Candy().IsSettling(); });
    }

    /// The tile's name as the scan reads it.
    [[nodiscard]] static QString TileName(match::Cell cell) {
        // In a cell, x is the row and y the column, both from 0: {0, 2} reads "wiersz 1, kolumna
        // 3". These words aren't translated, so the name fits a journey in Polish.
        const int kind = Candy().Board().Kind(cell);
        return QString("%1, wiersz %2, kolumna %3").arg(Data::GetPictogramName(kind)).arg(cell.x + 1).arg(cell.y + 1);
    }

    /// Two neighbours whose swap makes a run; none when the board has no move.
    [[nodiscard]] static std::optional<std::pair<match::Cell, match::Cell>> MatchingSwap() {
        const match::MatchBoard& board = Candy().Board();
        // Looking just at the next row and the next column tries each pair once: {0, 0} with {1,
        // 0} is not tried again from {1, 0}. At the edge, Contains drops the neighbour outside the
        // board.
        for (int index = 0; index < board.Kinds().size(); ++index) {
            const match::Cell a = board.CellAt(index);
            for (const match::Cell b : {match::Cell{a.x + 1, a.y}, match::Cell{a.x, a.y + 1}}) {
                if (board.Contains(b) && board.Kind(a) != board.Kind(b)) {
                    // The swap is made on a copy, so the game's own board stays as dealt. Equal
                    // kinds were skipped above, since swapping them changes nothing.
                    match::MatchBoard swapped = board;
                    swapped.SetKind(a, board.Kind(b));
                    swapped.SetKind(b, board.Kind(a));
                    QList<match::Cell> runs;
                    if (swapped.FindRuns(runs, CandyGame::kRightAmount)) {
                        return std::pair{a, b};
                    }
                }
            }
        }
        return std::nullopt;
    }

    /// Waits for a settled board with a move on it. A deal may leave no move at all: the game then says so, and its
    /// OK, chosen as `select` chooses, deals again.
    [[nodiscard]] std::optional<std::pair<match::Cell, match::Cell>> SettledMove(
        const std::function<void(const QString&)>& select) {
        constexpr int kMostDeals = 10;
        // CandyReady runs before each search, also after a new deal, so a moving board is not
        // searched. An empty result means either that the wait timed out or that ten deals in a
        // row had no move.
        for (int deal = 0; deal < kMostDeals && CandyReady(); ++deal) {
            if (const auto swap = MatchingSwap()) {
                return swap;
            }
            // The message has to be up before its text is checked and its OK is chosen.
            Screen().Settle();
            EXPECT_TRUE(Screen().Shows(TextTranslationModule::GetWord("Brak ruchów!")));
            select("OK");
        }
        return std::nullopt;
    }
    [[nodiscard]] std::optional<std::pair<match::Cell, match::Cell>> SettledMoveBySwitch() {
        return SettledMove([this](const QString& name) { SelectBySwitch(Screen(), name); });
    }
};

TEST_F(GamesJourney, EachGameOpensFromTheGamesScreenInPolishAndEnglish) {
    for (const QString language : {"Polish", "English"}) {
        SCOPED_TRACE(language.toStdString());
        LaunchAtHome();
        Lang::SetLanguage(language);

        Tap("Gry");
        Look("list");
        Tap("Trzy w rzędzie");
        Tap("Średni");
        // Shows looks for the text as displayed, so it needs the word of each language, while Tap
        // is given the Polish one in both.
        EXPECT_TRUE(Screen().Shows(language == "Polish" ? "Brak" : "None"));
        Look("level");
        Tap("Graj");
        ASSERT_TRUE(SettledMove([this](const QString& name) { Tap(name); }));
        EXPECT_EQ(Candy().Board().Size(), 6);
        EXPECT_EQ(Candy().Pictograms().size(), CandyGame::kMaxObjectsFromOneCategory);
        Look("match");
        Tap("Zakończ grę");
        Tap("Tak");
        // Match three ends on the home menu, which is where Open starts. The colouring game below
        // ends on the games screen instead.
        ASSERT_TRUE(View_Menu::Instance()->IsActive());

        Open("Kolorowanka z pamięci", "Łatwy");
        ASSERT_TRUE(StepUntil([] { return Colouring().IsPainting(); }, Seconds{10}));
        EXPECT_FALSE(Colouring().Areas().palette.isEmpty());
        Look("colour");
        Tap("Zakończ grę");
        Tap("Tak");
        Screen().Settle();
        EXPECT_TRUE(View_Entertaiment::Instance()->IsActive());
        Quit();
    }
}

TEST_F(GamesJourney, TheStarterVocabularyGivesEachGameEnoughPictures) {
    LaunchAtHome();
    int paintable = 0;
    QStringList flat;
    for (const int folder : kPicturedFolders) {
        const PictogramPtr catalog = Data::GetPictogram(folder);
        ASSERT_TRUE(catalog) << folder;
        int pictured = 0;
        for (const PictogramPtr& child : catalog->GetChildren(false)) {
            pictured += child->GetImage().isEmpty() ? 0 : 1;
            const QImage picture(ImageUtility::GetImagePath(child->GetImage(), ImageSize::_400));
            // The null check comes first, so Classify gets just pictures that loaded. A child
            // without a usable picture counts as flat, like one whose palette is empty.
            if (!picture.isNull() && !colouring::Classify(picture, ColoringGame::kSwatchesPerGroup).palette.isEmpty()) {
                ++paintable;
            } else {
                flat.append(child->GetName());
            }
        }
        // Match three takes its symbols from one category, so this minimum holds for each folder,
        // while the paintable pictures are summed over all of them.
        EXPECT_GE(pictured, CandyGame::kMaxObjectsFromOneCategory) << folder;
    }
    // The hardest level paints 15 pictures.
    EXPECT_GE(paintable, ColoringGame::kPicturesPerLevel * ColoringGame::kGroups);
    // With 100 paintable pictures, at most 25 may be flat, which keeps at least four fifths of the
    // children paintable.
    EXPECT_LE(flat.size(), paintable / 4) << flat.join(", ").toStdString();
}

TEST_F(GamesJourney, MatchThreeIsPlayedBySwitchAlone) {
    LaunchAtHome();
    Choose("virtualMouse", "switchCtrl");
    for (const char* name : {"Gry", "Trzy w rzędzie", "Łatwy", "Graj"}) {
        SelectBySwitch(Screen(), name);
    }
    const auto swap = SettledMoveBySwitch();
    ASSERT_TRUE(swap);
    const auto [a, b] = *swap;
    SelectBySwitch(Screen(), TileName(a));
    EXPECT_EQ(Candy().Selection(), a);
    Screen().Screenshot("games-switch-match");
    // The name of b is built from the board before the swap, while b still holds its old kind.
    SelectBySwitch(Screen(), TileName(b));
    // The counter runs down from kMoves, so one accepted swap leaves one less. A swap that made no
    // run would not show up here as a second selection, hence the check of the counter.
    ASSERT_TRUE(StepUntil([] { return Candy().property("moves").toInt() == CandyGame::kMoves - 1; }));
    // The cascade may leave no move either.
    ASSERT_TRUE(SettledMoveBySwitch());
    SelectBySwitch(Screen(), "Zakończ grę");
    SelectBySwitch(Screen(), "Tak");
    EXPECT_TRUE(View_Menu::Instance()->IsActive());
}

}  // namespace
}  // namespace ovra::test

/*
 * Connects the jigsaw rules in board_ with the screen, the symbol picker, the frame loop and
 * speech. StartGame leads through the picker and the reading of a picture to EnableGame, which
 * cuts the picture, deals the board and starts the tick. Input goes to the board first, and then a
 * raised revision makes the screen read the pieces again. A game ends through Finish or a timeout
 * into EndGame, or without a result through EndWithoutResult or Disable. Answers and endings that
 * arrive late are compared with game_ and dropped if it has moved on, so whatever begins or clears
 * a game must raise it.
 */
#include "games/jigsaw/PuzzleGame.h"

#include <QPainter>

#include "communication/speech/AudioController.h"
#include "communication/speech/SpeakerController.h"
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/scene/CommonManager.h"
#include "framework/text/TextFormat.h"
#include "platform/Allocator.h"
#include "platform/Log.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/Information.h"
#include "ui/grid/Pickers.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

InitEntries SymbolsWithPictures() {
    InitEntries symbols;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        if (!symbol->GetImage().isEmpty()) {
            symbols.append(symbol);
        }
    }
    return symbols;
}

}  // namespace

PuzzleGame::PuzzleGame()
    : View({.qml = "Ovra/Games/jigsaw/JigsawScreen.qml", .title = "Puzzle"_pl, .icon = "jigsaw"}) {}

PuzzleGame::~PuzzleGame() {
    if (FrameLoop* loop = FrameLoop::Instance()) {
        loop->Stop(ticking_);
    }
}

void PuzzleGame::StartGame(int value, ParamsMethod callback) {
    endCallback_ = std::move(callback);
    // Connected once and kept for later games; if there is no menu bar yet, the next start tries
    // again.
    if (View_LeftMenu* bar = View_LeftMenu::Instance(); bar && !leaving_) {
        // Going home while the picture is on its way leaves the game before it shows.
        leaving_ = connect(bar, &View_LeftMenu::wentHome, this, [this] {
            // Once the game shows, this handler leaves it alone. Before that, raising the count
            // makes the answer of the picker or of the picture read stale.
            if (!IsActive()) {
                ++game_;
                endCallback_ = {};
            }
        });
    }
    PuzzleLevel(value);
}

void PuzzleGame::PuzzleLevel(int value) {
    puzzleLevel_ = value;
    const int game = ++game_;
    PickRequest request{.categories = {{SymbolsWithPictures(), "Piktogramy"_pl, ColorsController::kPictogramColor}},
                        .callback =
                            [this, game](const std::optional<QList<int>>& ids) {
                                if (game == game_) {
                                    PickCallback(ids);
                                }
                            },
                        .title = "Wybierz piktogram"_pl,
                        .pictogramMode = true,
                        .addCatalogs = true};
    // The picker belongs to the scene, as this screen does; the game's count keeps a late answer out.
    SymbolPicker::Instance()->Pick(std::move(request));
}

void PuzzleGame::PickCallback(const std::optional<QList<int>>& ids) {
    if (!ids || ids->isEmpty()) {
        EndWithoutResult();
        return;
    }
    const int id = ids->first();
    const PictogramPtr symbol = Data::GetPictogram(id);
    const int game = game_;
    // When no read was started, no answer is awaited, so OnPicture is told at once that there is
    // no picture. Both ways of failing thus end in the same message and a score of 0.
    const bool reading = symbol && !symbol->GetImage().isEmpty() &&
                         ImageUtility::GetTextureSeparated(
                             this, *symbol,
                             [this, game, id](const std::optional<QByteArray>& bytes, IO::Tag) {
                                 if (game == game_) {
                                     OnPicture(id, bytes);
                                 }
                             },
                             kPictureLevel);
    if (!reading) {
        OnPicture(id, std::nullopt);
    }
}

void PuzzleGame::OnPicture(int symbolID, const std::optional<QByteArray>& bytes) {
    const QImage picture = bytes ? QImage::fromData(*bytes) : QImage();
    if (picture.isNull()) {
        // A missing picture and one that cannot be read are told alike.
        Information::Create("Uwaga!"_pl, "Brak obrazu w piktogramie."_pl);
        EndWithoutResult();
        return;
    }
    UserConfig::AddStatistic(symbolID, PictogramStatistic::Games);
    EnableGame(
        picture, [this](std::optional<int> seconds) { ShowMessage(seconds); }, puzzleLevel_, puzzleLevel_, symbolID);
}

void PuzzleGame::EndWithoutResult() {
    // Taken out first, because Disable clears endCallback_ on its way through ForceClearGame.
    ParamsMethod callback = std::exchange(endCallback_, {});
    Disable();
    if (callback) {
        callback({.score = 0});
    }
}

void PuzzleGame::EnableGame(const QImage& picture, MyDelegate callback, int rows, int columns, int pictogramID) {
    View::Enable();
    callback_ = std::move(callback);
    pictogramID_ = pictogramID;
    // Drops what an earlier game still has scheduled, such as its end after the spoken name.
    ++game_;
    const QImage fitted =
        std::max(picture.width(), picture.height()) > kLargestSide
            ? picture.scaled(kLargestSide, kLargestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : picture;
    QImage background(fitted.size(), QImage::Format_RGB32);
    background.fill(kBackground);
    picture_ = AddWatermark(fitted, background);
    board_.Deal(columns, rows, dice_);
    parts_.clear();
    // The board's rows count from the top, and so does the picture. The pieces show their parts of the one picture.
    const double width = static_cast<double>(picture_.width()) / board_.Columns();
    const double height = static_cast<double>(picture_.height()) / board_.Rows();
    for (const JigsawBoard::Piece& piece : board_.Pieces()) {
        // QRect counts its last pixel as inside, hence the - 1. Neighbours round the same edge, so
        // the parts neither overlap nor leave a gap: 100 pixels in 3 columns have edges at 0, 33,
        // 67 and 100, giving widths of 33, 34 and 33.
        parts_.append(QRect(QPoint(qRound(width * piece.column), qRound(height * piece.row)),
                            QPoint(qRound(width * (piece.column + 1)) - 1, qRound(height * (piece.row + 1)) - 1)));
    }
    clock_ = JigsawBoard::ClockText(board_.Elapsed());
    FrameLoop& loop = *FrameLoop::Instance();
    loop.Stop(ticking_);
    ticking_ = loop.EachFrame(this, [this] {
        Tick();
        return board_.IsPlaying();
    });
    emit dealt();
    ++revision_;
    emit changed();
    emit clockChanged();
    // The read and decoded picture are gone by then; the game itself asks for frames, so the app's own trim after a
    // calm would not come while it is played.
    CommonManager::Schedule(
        this, [] { GiveBackFreedMemory(); }, Frames{2});
}

QImage PuzzleGame::AddWatermark(const QImage& texture, const QImage& background) {
    // The size comes from the texture, so a larger background is cut off. The format has no alpha,
    // which leaves the finished picture opaque.
    QImage result(texture.size(), QImage::Format_RGB32);
    result.fill(kBackground);
    QPainter painter(&result);
    painter.drawImage(0, 0, background);
    painter.drawImage(0, 0, texture);
    return result;
}

void PuzzleGame::Disable() {
    ForceClearGame();
}

void PuzzleGame::ForceClearGame() {
    // Raised before anything is cleared, so a picture answer or a scheduled end for this game
    // finds a different number.
    ++game_;
    FrameLoop::Instance()->Stop(ticking_);
    ticking_ = 0;
    board_.Clear();
    picture_ = {};
    parts_.clear();
    // Dropped without a call; whoever wants to report an end must move the callbacks out
    // beforehand, as EndGame does.
    callback_ = {};
    // Whatever ended this game, its result can no longer reach the games screen.
    endCallback_ = {};
    emit dealt();
    ++revision_;
    emit changed();
    // Hidden without silencing, so that the symbol's name is spoken to its end.
    View::Hide();
    // The picture, its pieces and their items are gone by then; as after the deal, the frames that a game or the
    // window asks for would keep the app's own trim away.
    CommonManager::Schedule(
        this, [] { GiveBackFreedMemory(); }, Frames{2});
}

QImage PuzzleGame::PiecePicture(int piece) const {
    return piece >= 0 && piece < parts_.size() ? picture_.copy(parts_.at(piece)) : QImage();
}

QRect PuzzleGame::PiecePart(int piece) const {
    return parts_.value(piece);
}

void PuzzleGame::BeginDrag(int piece) {
    board_.BeginDrag(piece);
    ++revision_;
    emit changed();
}

void PuzzleGame::DropOnCell(int cell) {
    // A drop alone does not finish the game. The board checks itself in EndDrag, so the completed
    // state is looked for after that, in AfterInput.
    board_.DropOnCell(cell);
    ++revision_;
    emit changed();
}

void PuzzleGame::DropOnTray() {
    board_.DropOnTray();
    ++revision_;
    emit changed();
}

void PuzzleGame::EndDrag(QPointF letGo) {
    board_.EndDrag(letGo);
    AfterInput();
}

void PuzzleGame::TapPiece(int piece) {
    // Real time, so that a scaled game clock does not stretch or shorten the double tap.
    board_.TapPiece(piece, FrameLoop::Instance()->Now(Clock::Real));
    AfterInput();
}

void PuzzleGame::TapCell(int cell) {
    board_.TapCell(cell);
    AfterInput();
}

int PuzzleGame::CellOf(int piece) const {
    return piece >= 0 && piece < PieceCount() ? board_.Pieces()[piece].cell.value_or(-1) : -1;
}

QPointF PuzzleGame::LiesAt(int piece) const {
    return piece >= 0 && piece < PieceCount() ? board_.Pieces()[piece].at : QPointF();
}

int PuzzleGame::TiltOf(int piece) const {
    return piece >= 0 && piece < PieceCount() ? board_.Pieces()[piece].tilt : 0;
}

void PuzzleGame::Tick() {
    board_.Step(FrameLoop::Instance()->DeltaTime());
    // Tick runs each frame, but the signal goes out when the text differs, roughly once a second.
    if (const QString text = JigsawBoard::ClockText(board_.Elapsed()); text != clock_) {
        clock_ = text;
        emit clockChanged();
    }
    if (board_.GetState() == JigsawBoard::State::TimedOut) {
        Log::Info("TimeLess");
        EndGame(std::nullopt);
    }
}

void PuzzleGame::AfterInput() {
    ++revision_;
    emit changed();
    if (board_.GetState() == JigsawBoard::State::Completed) {
        Finish();
    }
}

void PuzzleGame::Finish() {
    // The time is fixed here; the spoken name and the wait after it do not count towards the
    // result.
    FrameLoop::Instance()->Stop(ticking_);
    ticking_ = 0;
    const int seconds = board_.WholeSeconds();
    const int game = game_;
    const auto end = [this, game, seconds] {
        CommonManager::Schedule(this, [this, game, seconds] {
            // The player can leave during the wait, and then this end belongs to a game that is
            // gone.
            if (game == game_) {
                EndGame(seconds);
            }
        });
    };
    // With the id -1 there is no symbol to name, so the end follows without the wait.
    if (const PictogramPtr symbol = Data::GetPictogram(pictogramID_)) {
        SpeakerController::Read(symbol->GetName(), true);
        CommonManager::Schedule(this, end, kNameWait);
    } else {
        end();
    }
}

void PuzzleGame::EndGame(std::optional<int> seconds) {
    // Both callbacks are moved out because ForceClearGame empties them. They run after the
    // clearing, so a new game started from one of them is not wiped. A game done in 75 seconds
    // gives both 75; a timeout gives the first no value and the second a score of 0.
    MyDelegate message = std::exchange(callback_, {});
    ParamsMethod result = std::exchange(endCallback_, {});
    ForceClearGame();
    if (message) {
        message(seconds);
    }
    if (result) {
        // A picture that was not finished in time is no result.
        result(seconds ? GameResult{.score = static_cast<double>(*seconds), .asc = false, .unit = "s"}
                       : GameResult{.score = 0});
    }
}

void PuzzleGame::ShowMessage(std::optional<int> seconds) {
    if (!seconds) {
        return;
    }
    Log::Info(QString::number(*seconds));
    // The noun follows the number in Polish: 1 sekundę, 2 sekundy, 5 sekund.
    const QString message = TextTranslationModule::GetCounted("Gra ukończona w {0} {0:sekundę|sekundy|sekund}."_pl,
                                                              {QString::number(*seconds)});
    Information::Create("Brawo!"_pl, message);
    if (auto* sounds = dynamic_cast<AudioController*>(UiSounds::Instance())) {
        sounds->Play(AudioController::Sound::Ding);
    }
}

}  // namespace ovra

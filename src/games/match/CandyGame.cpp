/*
 * Runs a match-three game from loading the pictures to reporting the score, leaving the rules to
 * board_ and the looks to tiles_. Enable picks the kinds and asks for their pictures; after the
 * last answer Generate deals the board and SettleCheck looks for runs. Runs vanish, tiles fall and
 * gaps fill, and SettleCheck comes round again until the board rests, when it looks for a move to
 * hint at. Each wait is scheduled on session_, so resetting that in Clear drops whatever is still
 * due.
 */
#include "games/match/CandyGame.h"

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/scene/CommonManager.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/dialogs/Toast.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

using match::Cell;
using Tint = CandyTiles::Tint;

CandyGame::CandyGame(QList<int> categories, RandomSource random)
    : View({.qml = "Ovra/Games/match/CandyScreen.qml", .title = "Trzy w rzędzie"_pl, .icon = "match"}),
      categories_(std::move(categories)),
      random_(std::move(random)),
      tiles_(this) {}

void CandyGame::StartGame(int value, ParamsMethod callback) {
    callback_ = std::move(callback);
    SetLevelAndStart(value);
}

// Sizes below 2 become 2; level 6 gives 36 tiles. The size stays in size_, so Regenerate and the
// new game offered at the end keep it.
void CandyGame::SetLevelAndStart(int lvl) {
    size_ = std::max(2, lvl);
    Enable();
}

void CandyGame::Regenerate() {
    Clear();
    Enable();
}

void CandyGame::Enable() {
    View::Enable();
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->SetReturnMethod(WhileAlive(this, [this] { ConfirmBack(); }), this);
    }
    // The old session goes before the new one is made, so that no wait of the last game runs into
    // this one's board.
    Clear();
    session_ = std::make_unique<QObject>();
    points_ = 0;
    moves_ = kMoves;
    asked_ = false;
    emit scoreChanged();

    pictograms_.clear();
    names_.clear();
    // Without categories, id 0 is looked up. If no symbol is found, pictograms_ stays empty and
    // PicturesArrived ends the game with a score of 0.
    const int category = categories_.isEmpty() ? 0 : categories_.at(random_(categories_.size()));
    if (const PictogramPtr symbol = Data::GetPictogram(category)) {
        for (const PictogramPtr& child : symbol->GetChildren(false)) {
            if (pictograms_.size() >= kMaxObjectsFromOneCategory) {
                break;
            }
            // Children without a picture do not count towards the five.
            if (child && !child->GetImage().isEmpty()) {
                pictograms_.append(child->id);
            }
        }
    }
    board_ = match::MatchBoard(size_);
    tiles_.Reset(size_ * size_);
    LoadPictures();
}

void CandyGame::Disable() {
    View::Disable();
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->ReleaseReturnMethod(this);
    }
    Clear();
}

void CandyGame::Clear() {
    session_.reset();
    readable_.clear();
    board_ = match::MatchBoard(0);
    tiles_.Reset(0);
    deleteList_.clear();
    vanishing_.clear();
    selection_.reset();
    gossipMove_.clear();
    pending_ = 0;
    loading_ = false;
    settling_ = false;
    swapping_ = false;
    emit boardChanged();
}

void CandyGame::LoadPictures() {
    loading_ = true;
    emit boardChanged();
    // Set in full before the first request, so that early answers cannot bring the count to 0
    // while other pictures are still to be asked for.
    pending_ = static_cast<int>(pictograms_.size());
    // Walks a copy, because PicturesArrived takes kinds out of pictograms_ and would run inside
    // this loop if the last answer came at once.
    for (const int id : QList<int>(pictograms_)) {
        const PictogramPtr symbol = Data::GetPictogram(id);
        const bool asked =
            symbol && ImageUtility::GetTextureSeparated(
                          session_.get(), *symbol,
                          [this, id](const std::optional<QByteArray>& bytes, IO::Tag) { PictureArrived(id, bytes); },
                          ImageSize::_150, id);
        if (!asked) {
            --pending_;
        }
    }
    if (pending_ == 0) {
        // Reported after the games screen has handed over the display.
        CommonManager::Schedule(session_.get(), [this] { PicturesArrived(); });
    }
}

void CandyGame::PictureArrived(int id, const std::optional<QByteArray>& bytes) {
    // A file that could not be read counts as arrived, or the board would wait for it for ever.
    if (bytes && !QImage::fromData(*bytes).isNull()) {
        readable_.insert(id);
    }
    if (--pending_ == 0) {
        PicturesArrived();
    }
}

void CandyGame::PicturesArrived() {
    // A second call after the deal must not append the names again or deal over a running game.
    if (!loading_) {
        return;
    }
    // A kind whose picture cannot be read is left out; with fewer than two there is no game.
    pictograms_.removeIf([this](int kind) { return !readable_.contains(kind); });
    if (pictograms_.size() < 2) {
        Toast::Create("Za mało obrazków, aby zagrać."_pl);
        Finish(0);
        return;
    }
    for (const int kind : pictograms_) {
        const PictogramPtr symbol = Data::GetPictogram(kind);
        // A missing symbol still gets an empty name, since names_ and pictograms_ share the index
        // that KindIndex gives to the tiles.
        names_.append(symbol ? symbol->GetName() : QString());
    }
    loading_ = false;
    Generate();
}

// Also follows the message that no move is left, so points and moves are kept. A fresh deal may
// already hold runs; the settle check clears them, and they score.
void CandyGame::Generate() {
    board_.Deal(pictograms_, random_);
    deleteList_.clear();
    vanishing_.clear();
    selection_.reset();
    gossipMove_.clear();
    ShowBoard();
    emit boardChanged();
    settling_ = true;
    CommonManager::Schedule(session_.get(), [this] { SettleCheck(); });
}

void CandyGame::SettleCheck() {
    settling_ = false;
    if (!IsActive()) {
        return;
    }
    // The player may move while the check waits. A swap under way is waited for; one that made a run ends in a
    // check of its own.
    if (swapping_) {
        settling_ = true;
        CommonManager::Schedule(
            session_.get(), [this] { SettleCheck(); }, Frames{1});
        return;
    }
    if (!deleteList_.isEmpty() || CheckStructure()) {
        return;
    }
    // The board is at rest: old hints go, while a tile chosen during the wait stays marked.
    for (int index = 0; index < tiles_.Count(); ++index) {
        const Cell cell = board_.CellAt(index);
        SetTint(cell, cell == selection_ ? Tint::Selected : Tint::Normal);
    }
    if (const auto move = board_.FindMove(kRightAmount)) {
        gossipMove_ = *move;
        SetGossipTimer();
    } else {
        NoMoves();
    }
}

// Expects an empty deleteList_, as FindRuns adds to it and answers whether it holds anything. The
// list then stays filled until VanishingEnded, which keeps taps out. Scoring comes before the
// cells are emptied, since it groups them by kind.
bool CandyGame::CheckStructure() {
    if (!board_.FindRuns(deleteList_, kRightAmount)) {
        return false;
    }
    QHash<Cell, match::Vanishing> vanishing;
    points_ += board_.ScoreGroups(deleteList_, random_, vanishing);
    emit scoreChanged();
    StartVanishing(vanishing);
    return true;
}

// A bonus can add cells that are not in deleteList_, so vanishing_ is what gets emptied later. The
// kinds stay on the board until kVanishTime is over.
void CandyGame::StartVanishing(const QHash<Cell, match::Vanishing>& vanishing) {
    // The board changes under a chosen tile, so the choice goes.
    if (const auto chosen = std::exchange(selection_, std::nullopt)) {
        SetTint(*chosen, Tint::Normal);
        MarkNear();
    }
    vanishing_ = vanishing;
    for (auto it = vanishing.begin(); it != vanishing.end(); ++it) {
        const Tint tint = it->clear == match::Clear::Kind   ? Tint::VanishKind
                          : it->clear == match::Clear::Line ? Tint::VanishLine
                                                            : Tint::Vanish;
        tiles_.Change(board_.Index(it.key()), [&](CandyTiles::Look& look) {
            look.tint = tint;
            look.bonus = it->points;
            look.vanishing = true;
        });
    }
    CommonManager::Schedule(
        session_.get(), [this] { VanishingEnded(); }, kVanishTime);
}

// Fall needs the cells emptied first, and FillGaps has to come after it, or there would be no gaps
// left to fall into.
void CandyGame::VanishingEnded() {
    for (auto it = vanishing_.begin(); it != vanishing_.end(); ++it) {
        board_.SetKind(it.key(), match::kEmpty);
    }
    vanishing_.clear();
    deleteList_.clear();
    const QList<Cell> fallen = board_.Fall();
    const QList<Cell> filled = board_.FillGaps(pictograms_, random_);
    ShowBoard();
    // Each moved or new tile counts one drop. No cell is in both lists: one that received a
    // falling tile is no longer empty when the gaps are filled.
    for (const Cell cell : fallen + filled) {
        ShowCell(cell, true);
    }
    if (!filled.isEmpty()) {
        settling_ = true;
        CommonManager::Schedule(
            session_.get(), [this] { SettleCheck(); }, kSettleDelay);
    }
}

// The first tap chooses a tile. The second gives up the choice in any case and swaps only tiles
// that share a side, so tapping the same tile twice just clears it.
void CandyGame::Click(int index) {
    // Taps wait while tiles vanish or trade places, but not for the settle check. At 0 moves the question is on
    // its way; a further move would count below zero.
    if (loading_ || moves_ <= 0 || !deleteList_.isEmpty() || swapping_ || index < 0 || index >= tiles_.Count()) {
        return;
    }
    const Cell cell = board_.CellAt(index);
    if (!selection_) {
        SetTint(cell, Tint::Selected);
        selection_ = cell;
        MarkNear();
        return;
    }
    const Cell chosen = *std::exchange(selection_, std::nullopt);
    SetTint(cell, Tint::Normal);
    SetTint(chosen, Tint::Normal);
    MarkNear();
    if (match::MatchBoard::AreNeighbours(chosen, cell)) {
        Swap(chosen, cell);
    }
}

// Shows both cells empty for a frame, then with their kinds exchanged. If no run comes of it, they
// go empty again and get their old kinds back, at no cost in moves. swapping_ stays set until the
// outcome is shown, so taps and the settle check wait.
void CandyGame::Swap(Cell a, Cell b) {
    swapping_ = true;
    const int ka = board_.Kind(a);
    const int kb = board_.Kind(b);
    const auto show = [this, a, b](int kindA, int kindB) {
        board_.SetKind(a, kindA);
        board_.SetKind(b, kindB);
        ShowCell(a);
        ShowCell(b);
    };
    show(match::kEmpty, match::kEmpty);
    CommonManager::Schedule(
        session_.get(),
        [this, show, ka, kb] {
            show(kb, ka);
            if (CheckStructure()) {
                swapping_ = false;
                SetGossipTimer();
                // Counted after SetGossipTimer, which asks the closing question at 0. On the last
                // move it still sees 1, so the question waits for a settle check, when the cascade
                // has added its points.
                --moves_;
                emit scoreChanged();
                return;
            }
            show(match::kEmpty, match::kEmpty);
            CommonManager::Schedule(session_.get(), [this, show, ka, kb] {
                show(ka, kb);
                swapping_ = false;
            });
        },
        Frames{1});
}

// Only the newest timer may show a hint: if number 7 is set while 6 is running, 6 finds hintTimer_
// at 7 and does nothing.
void CandyGame::SetGossipTimer() {
    const int timer = ++hintTimer_;
    CommonManager::Schedule(
        session_.get(),
        [this, timer] {
            if (timer == hintTimer_) {
                ShowHint();
            }
        },
        kGossipTime);
    if (moves_ <= 0) {
        AskAtTheEnd();
    }
}

void CandyGame::ShowHint() {
    // A hint found before a cascade points at tiles that have moved since; the next settle check finds a new one.
    if (!deleteList_.isEmpty() || settling_) {
        return;
    }
    for (const Cell cell : gossipMove_) {
        SetTint(cell, Tint::Hint);
    }
}

void CandyGame::AskAtTheEnd() {
    if (std::exchange(asked_, true)) {
        return;
    }
    // Kept in Polish as it is joined.
    const QString question = "Wynik: " + QString::number(points_) + ". Koniec ruchów - czy rozpocząć nową rozgrywkę?";
    const QObject* session = session_.get();
    // The first answer closes the game and reports the points; the second starts another, with
    // callback_ kept because it does not pass through Finish.
    PopUpYesNo::Create(question, WhileAlive(session, [this] { Finish(points_); }), WhileAlive(session, [this] {
                           Disable();
                           Enable();
                       }));
}

void CandyGame::NoMoves() {
    Information::Create("Informacja"_pl, "Brak ruchów!"_pl, WhileAlive(session_.get(), [this] {
                            if (IsActive()) {
                                Generate();
                            }
                        }));
}

void CandyGame::ConfirmBack() {
    PopUpYesNo::Create("Czy przerwać rozgrywkę i powrócić do okna głównego?"_pl, {}, WhileAlive(this, [this] {
                           // Left this way, the game reports nothing.
                           callback_ = {};
                           Disable();
                           View_Menu::Instance()->Enable();
                       }));
}

// The callback is taken out first, so that a second call reports nothing, and runs last, when the
// game is closed, so that it can start another one.
void CandyGame::Finish(double score) {
    const ParamsMethod callback = std::exchange(callback_, {});
    Disable();
    if (callback) {
        callback({score, true, {}});
    }
}

// Selected and Hint survive a redraw, or it would wipe the player's choice; the vanishing tints go
// together with the bonus.
void CandyGame::ShowCell(Cell cell, bool dropped) {
    const int kind = KindIndex(board_.Kind(cell));
    tiles_.Change(board_.Index(cell), [&](CandyTiles::Look& look) {
        look.kind = kind;
        look.vanishing = false;
        look.bonus = 0;
        if (look.tint != Tint::Selected && look.tint != Tint::Hint) {
            look.tint = Tint::Normal;
        }
        if (dropped) {
            ++look.drops;
        }
    });
}

void CandyGame::ShowBoard() {
    for (int index = 0; index < tiles_.Count(); ++index) {
        ShowCell(board_.CellAt(index));
    }
}

void CandyGame::SetTint(Cell cell, Tint tint) {
    tiles_.Change(board_.Index(cell), [tint](CandyTiles::Look& look) { look.tint = tint; });
}

// Marks five tiles around a choice in the middle of the board and three in a corner; without a
// choice it clears them all. Rows already right are skipped, which spares the views needless
// updates.
void CandyGame::MarkNear() {
    for (int index = 0; index < tiles_.Count(); ++index) {
        const Cell cell = board_.CellAt(index);
        const bool near = selection_ && (cell == *selection_ || match::MatchBoard::AreNeighbours(cell, *selection_));
        if (tiles_.At(index).near != near) {
            tiles_.Change(index, [near](CandyTiles::Look& look) { look.near = near; });
        }
    }
}

}  // namespace ovra

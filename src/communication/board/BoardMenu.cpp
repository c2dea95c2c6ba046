/*
 * Fills the board's menu with actions that call into the board, its panels and the picture
 * functions. Each action is created first, and the reference that AddMenuAction returns is then
 * used to bind its tick or visibility to a signal. From there on the menu follows the state of the
 * panels, whoever changes it. Two panel actions are also wrapped so that they answer with a
 * message in edit mode.
 */
#include "communication/board/BoardMenu.h"

#include "communication/board/BoardPictures.h"
#include "communication/board/View_Main.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"

namespace ovra {
namespace {

// The mode is checked at each tap, not when the menu is built. The board is captured by reference
// and must therefore outlive the action.
VoidMethod OutsideEditMode(const View& board, VoidMethod action) {
    return [&board, action = std::move(action)] {
        if (board.InEditMode()) {
            Information::Create(Lang::Get("information"), Lang::Get("naInEditMode"));
        } else {
            action();
        }
    };
}

/// Keeps the action ticked exactly while `isOn` holds.
template <typename Source>
void TickWhile(MenuAction& action, const Source* source, bool (Source::*isOn)() const, void (Source::*changed)()) {
    // The tick is read back from the source instead of being flipped on a tap, so it also follows
    // a panel that was closed by other means.
    const auto tick = [&action, source, isOn] { action.SetChecked((source->*isOn)()); };
    QObject::connect(source, changed, &action, tick);
    // The signal reports later changes only, so the starting state has to be set by hand.
    tick();
}

/// For a tool that is of no use without the sentence bar.
void ShowWithSentenceBar(const View_Main& board, MenuAction& action) {
    // With the action as the connection's context, Qt drops the connection when the action is
    // destroyed, and the captured reference is not used after that.
    QObject::connect(&board, &View_Main::sentenceBarVisibleChanged, &action,
                     [&board, &action] { action.SetVisible(board.IsSentenceBarVisible()); });
}

void AddPanels(View_Main& board) {
    MenuAction& sentence =
        board.AddMenuAction("sentenceBar", "Pasek wyrażenia"_pl, [&board] { board.ShowHideSentenceBar(); });
    TickWhile(sentence, &board, &View_Main::IsSentenceBarVisible, &View_Main::sentenceBarVisibleChanged);

    ContainerCascade* cascade = board.Cascade();
    MenuAction& strips = board.AddMenuAction("strips", "Symbole według kolorów"_pl,
                                             OutsideEditMode(board, [cascade] { cascade->OpenClose(); }));
    // ContainerCascade emits changed when it opens and when it closes, which covers openings
    // through Return as well as taps here.
    TickWhile(strips, cascade, &ContainerCascade::IsOpen, &ContainerCascade::changed);
    ShowWithSentenceBar(board, strips);

    AdditionalContMW* sideBook = AdditionalContMW::Instance();
    MenuAction& side = board.AddMenuAction("sideBook", "Książka boczna"_pl,
                                           OutsideEditMode(board, [sideBook] { sideBook->OpenClose(); }));
    TickWhile(side, sideBook, &AdditionalContMW::IsShown, &AdditionalContMW::shownChanged);
}

}  // namespace

void AddBoardMenu(View_Main& board) {
    board.AddMenuAction("book", "Wybierz książkę"_pl, [&board] { board.Books()->ShowAllViews(); });
    ShowWithSentenceBar(board, board.AddMenuAction("letters", "Przekształć tekst na piktogramy"_pl,
                                                   [&board] { board.Words()->SentenceMaker(); }));
    AddPanels(board);
    board.AddMenuAction("grid", "Ustawienia siatki"_pl, [&board] { board.Container().SettingsOpen(); });
    board.AddMenuAction("picture", "Zapisz obraz tablicy"_pl, [&board] { BoardPictures::TakeScreenshot(board); });
    // The first argument is the same as for the picture of the board, so it cannot serve to tell
    // two actions apart.
    ShowWithSentenceBar(board, board.AddMenuAction("picture", "Zapisz obraz wyrażenia"_pl,
                                                   [&board] { BoardPictures::TakeScreenshotSentence(board); }));
    board.AddMenuAction("printer", "Drukuj do PDF"_pl, [&board] { board.Container().ExportPDF(); });
}

}  // namespace ovra

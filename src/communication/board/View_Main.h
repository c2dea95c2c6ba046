#pragma once

#include "communication/board/BoardEditor.h"
#include "communication/board/BoardTaps.h"
#include "communication/board/BookSwitcher.h"
#include "communication/board/ContainerCascade.h"
#include "communication/board/WordInput.h"
#include "data/user/SymbolMarks.h"
#include "ui/shell/ViewContainer.h"

namespace ovra {

/// The screen on which the user speaks: the current book as a grid of tiles, under the sentence that they build.
class View_Main : public ovra::ViewContainer, public Published<View_Main> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(bool sentenceBarVisible READ IsSentenceBarVisible NOTIFY sentenceBarVisibleChanged)
    /// Empty in the book's root.
    Q_PROPERTY(QString folderName READ FolderName NOTIFY folderChanged)
    Q_PROPERTY(ovra::BookSwitcher* books READ Books CONSTANT)
    Q_PROPERTY(ovra::BoardEditor* editor READ Editor CONSTANT)
    Q_PROPERTY(ovra::ContainerCascade* cascade READ Cascade CONSTANT)
    Q_PROPERTY(ovra::WordInput* words READ Words CONSTANT)

public:
    View_Main();

    /// Always at the root of the current book.
    void Enable() override;
    void Disable() override;
    void EditMode() override;

    /// Opens the current book at its root.
    void Initialize();
    void ShowHideSentenceBar();

    [[nodiscard]] bool IsSentenceBarVisible() const { return sentenceBarVisible_; }
    [[nodiscard]] BookSwitcher* Books() { return &books_; }
    [[nodiscard]] BoardEditor* Editor() { return &editor_; }
    [[nodiscard]] ContainerCascade* Cascade() { return &cascade_; }
    [[nodiscard]] WordInput* Words() { return &words_; }

signals:
    void sentenceBarVisibleChanged();
    void folderChanged();

private:
    [[nodiscard]] QString FolderName() const;
    [[nodiscard]] GridSetup SetupFor(const ViewPtr& book);
    void AdjustTile(const GridElement& cell, CellLook& look) const;
    void SetSentenceBarVisible(bool visible);
    void OnElementClick(GridElement& cell);
    void OnGridChanged();

    Shielded<BookSwitcher> books_{this};
    Shielded<BoardEditor> editor_{Container(), this};
    Shielded<ContainerCascade> cascade_{this};
    Shielded<WordInput> words_{*this};
    BoardTaps taps_;
    /// The counts of which symbol followed which are written when the board closes, or the app does.
    DeferredSave suggestionsSave_{SymbolMarks::SaveSuggestions};
    bool sentenceBarVisible_ = true;
};

}  // namespace ovra

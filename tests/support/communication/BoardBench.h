#pragma once

#include "communication/board/View_Main.h"
#include "support/communication/SentenceBench.h"
#include "ui/grid/Pickers.h"

namespace ovra::test {

/// Keeps the last request of each kind, for the test to answer.
class FakePickers : public SymbolPicker, public PlacePicker {
public:
    void Pick(PickRequest request) override { symbols = std::move(request); }
    void PickPlace(PlaceRequest request) override { place = std::move(request); }
    void PickEntry(EntryRequest request) override { entry = std::move(request); }
    void AdditionalButtonInitialize(const QString& /*icon*/, const QString& /*caption*/, VoidMethod method) override {
        extraButton = std::move(method);
    }
    void Close() override { ++closings; }

    PickRequest symbols;
    PlaceRequest place;
    EntryRequest entry;
    VoidMethod extraButton;
    int closings = 0;
};

/// The open board, on a book whose root holds: ja, ty, tak, nie, czynności (chcieć, pić), rzeczy (jedzenie (...)).
class BoardBench : public SentenceBench {
protected:
    void Build(Scene& built) override;
    void SetUp() override;

    [[nodiscard]] static View_Main& Board() { return *View_Main::Instance(); }
    [[nodiscard]] static DataReferenceTree& Book() { return *Data::GetCurrentView(); }
    /// The first element of that name in the current book.
    [[nodiscard]] static PictogramReference& Element(const QString& name);
    /// The names in the folder on show.
    [[nodiscard]] static QStringList Shown() { return Names(Board().Container().InitList()); }

    void Tap(const QStringList& names) const;
    void UseTool(const QString& caption) const { Tap({"Narzędzia", caption}); }
    /// Restarts, and opens the board again.
    void Reopen();

    FakePickers pickers;
};

}  // namespace ovra::test

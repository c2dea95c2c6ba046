#include "library/book/View_NewPictogramType.h"

#include "data/Data.h"
#include "framework/scene/CommonManager.h"
#include "imaging/editor/ImageEditor.h"
#include "library/book/DrawnSymbol.h"
#include "library/editor/View_EditElement.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/grid/Pickers.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

// The symbol that the editor works on until its addition is done. Kept outside the symbols' own file, which is saved
// meanwhile, so that after the app was ended in the middle, the next load can take the symbol away again.
constexpr auto kUnfinishedKey = "newSymbolInEditor";

}  // namespace

View_NewPictogramType::View_NewPictogramType() : SubView("Ovra/Library/book/AddSymbolPanel.qml") {
    connect(Data::Instance(), &Data::loaded, this, &View_NewPictogramType::DropLeftOver);
    if (Data::IsLoaded()) {
        CommonManager::Schedule(this, [this] { DropLeftOver(); });
    }
    // Home leaves the library behind: the panel closes without bringing it back, and a pick that ends later does
    // not bring it back either.
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [this] {
        disableEvent_ = {};
        ++visit_;
        // The way home closes the symbol editor without an answer: a new symbol that has no picture yet goes.
        if (unfinished_ != kNoSymbol && !View_EditElement::Instance()->IsActive()) {
            FinishEditing(unfinished_);
        }
        if (IsActive()) {
            Disable();
        }
    });
}

void View_NewPictogramType::EnableFromContainer(VoidMethod disableEvent, int containerID) {
    ++visit_;
    disableEvent_ = std::move(disableEvent);
    containerID_ = containerID;
    Enable();
    TakeBackSlot();
}

void View_NewPictogramType::TakeBackSlot() {
    View_LeftMenu::Instance()->SetReturnMethod([this] { InvokeAndDisable(); }, this);
}

void View_NewPictogramType::Enable() {
    SubView::Enable();
    // The library lies hidden under the panel: its edit mode and its tools would work on what cannot be seen.
    View_LeftMenu::Instance()->SetActiveMenu(nullptr);
}

void View_NewPictogramType::Disable() {
    const bool wasShown = IsActive();
    SubView::Disable();
    View_LeftMenu& bar = *View_LeftMenu::Instance();
    bar.ReleaseReturnMethod(this);
    if (wasShown) {
        bar.SetActiveMenu(bar.GetCurrentView());
    }
}

void View_NewPictogramType::InvokeAndDisable() {
    InvokeDisableMethod();
    Disable();
}

void View_NewPictogramType::InvokeDisableMethod() {
    if (const VoidMethod event = disableEvent_) {
        event();
    }
}

int View_NewPictogramType::MakeSymbol(int folderID, const QString& name) {
    const int id = Data::AddPictogram(folderID);
    const PictogramPtr symbol = Data::GetPictogram(id);
    if (!symbol) {
        return kNoSymbol;
    }
    symbol->SetName(name);
    Data::Save();
    return id;
}

void View_NewPictogramType::Name(const std::function<void(const QString& name)>& then) {
    const auto accept = WhileAlive(this, [then](const QString& name) { then(name); });
    // The dialog lets the back slot go when it closes: a dismissed one gives it back to the panel.
    const VoidMethod dismissed = WhileAlive(this, [this] {
        if (IsActive()) {
            TakeBackSlot();
        }
    });
    PopUpText::Create({.title = "Dodaj nowy piktogram"_pl,
                       .placeholder = "Podaj nazwę..."_pl,
                       .onBack = dismissed,
                       .onAccept = accept});
}

void View_NewPictogramType::AddMyPictogram() {
    Name([this](const QString& name) {
        // The editor works on a symbol, so this one is made at once; it stays only once the composer has given it
        // its picture. Cancelled or failed, and also when the way home closes the editor, it goes again.
        const int symbolID = MakeSymbol(containerID_, name);
        const PictogramPtr symbol = Data::GetPictogram(symbolID);
        if (!symbol) {
            return;
        }
        unfinished_ = symbolID;
        Preferences::SetInt(kUnfinishedKey, symbolID);
        Disable();
        const VoidMethod back = disableEvent_;
        View_EditElement::Instance()->EnableFromView(symbol,
                                                     WhileAlive(this,
                                                                [this, back, symbolID, name] {
                                                                    const bool made = FinishEditing(symbolID);
                                                                    if (back) {
                                                                        back();
                                                                    }
                                                                    if (made) {
                                                                        emit pictogramAdded(name);
                                                                    }
                                                                }),
                                                     containerID_);
    });
}

bool View_NewPictogramType::FinishEditing(int symbolID) {
    if (unfinished_ != symbolID) {
        return Data::GetPictogram(symbolID) != nullptr;
    }
    unfinished_ = kNoSymbol;
    Preferences::DeleteKey(kUnfinishedKey);
    const PictogramPtr symbol = Data::GetPictogram(symbolID);
    if (symbol && !symbol->GetImage().isEmpty()) {
        return true;
    }
    if (symbol) {
        Data::RemovePictogram(symbolID);
    }
    return false;
}

void View_NewPictogramType::DropLeftOver() {
    if (unfinished_ != kNoSymbol || !Preferences::HasKey(kUnfinishedKey)) {
        return;  // While the editor works on it in this run, a reload of the symbols leaves it to the editor.
    }
    const int symbolID = Preferences::GetInt(kUnfinishedKey, kNoSymbol);
    Preferences::DeleteKey(kUnfinishedKey);
    const PictogramPtr symbol = Data::GetPictogram(symbolID);
    if (symbol && symbol->IsCustom() && symbol->GetImage().isEmpty()) {
        Log::Info("A symbol whose addition was not done is removed: " + QString::number(symbolID));
        Data::RemovePictogram(symbolID);
    }
}

void View_NewPictogramType::AddDrawing() {
    // The painter takes the panel's place; without a drawing the panel comes back as it was.
    SubView::Disable();
    DrawNewSymbol(
        this, containerID_,
        [this](int /*symbolID*/, const QString& name) {
            emit pictogramAdded(name);
            InvokeAndDisable();
        },
        [this] {
            Enable();
            TakeBackSlot();
        });
}

// The named symbol is made only once a picture has come: a pick that is cancelled or brings none adds nothing.
void View_NewPictogramType::AddFromGallery() {
    Name([this](const QString& name) {
        const auto made = std::make_shared<int>(kNoSymbol);
        // Several pictures chosen at once become the new symbol's children.
        ImageEditor::SetNewSymbolFromGallery(
            [made, folder = containerID_, name] { return *made = MakeSymbol(folder, name); },
            WhileAlive(this,
                       [this, made, visit = visit_](bool success) { AddPictogramCallback(success, *made, visit); }),
            true);
    });
}

void View_NewPictogramType::AddFromCamera() {
    Name([this](const QString& name) {
        const auto made = std::make_shared<int>(kNoSymbol);
        ImageEditor::SetNewSymbolFromCamera(
            [made, folder = containerID_, name] { return *made = MakeSymbol(folder, name); },
            WhileAlive(this,
                       [this, made, visit = visit_](bool success) { AddPictogramCallback(success, *made, visit); }));
    });
}

void View_NewPictogramType::AddPictogramCallback(bool success, int symbolID, int visit) {
    if (success) {
        emit pictogramAdded({});
    } else if (Data::GetPictogram(symbolID)) {
        Data::RemovePictogram(symbolID);
    }
    if (visit == visit_) {
        InvokeAndDisable();
    }
}

void View_NewPictogramType::Duplicate() {
    InitEntries symbols;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        symbols.append(symbol);
    }
    const auto chosen = WhileAlive(this, [this](const std::optional<QList<int>>& ids) {
        if (!ids) {
            // The picker held the back slot while it was open, and let it go on closing.
            Enable();
            TakeBackSlot();
            return;
        }
        const PictogramPtr symbol = ids->isEmpty() ? nullptr : Data::GetPictogram(ids->first());
        if (!symbol) {
            InvokeAndDisable();
        } else if (symbol->HasChildren()) {
            const int id = symbol->id;
            PopUpYesNo::Create("Skopiować z zawartością?"_pl, WhileAlive(this, [this, id] { CopySymbol(id, false); }),
                               WhileAlive(this, [this, id] { CopySymbol(id, true); }));
        } else {
            CopySymbol(symbol->id, false);
        }
    });
    SubView::Disable();
    SymbolPicker::Instance()->Pick({.categories = {{symbols, "Piktogramy"_pl, ColorsController::kPictogramColor}},
                                    .callback = chosen,
                                    .title = "Wybierz piktogram"_pl,
                                    .catalogMode = true});
}

void View_NewPictogramType::CopySymbol(int symbolID, bool withChildren) {
    if (const PictogramPtr symbol = Data::GetPictogram(symbolID)) {
        symbol->DuplicatePictogram(containerID_, withChildren, true);
    }
    InvokeAndDisable();
}

}  // namespace ovra

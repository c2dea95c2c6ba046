/*
 * Leads the user from an empty drawing to a stored symbol through a chain of callbacks.
 * `DrawNewSymbol` opens the painter, an accepted drawing goes to `Name`, and the symbol is added
 * only once a name is accepted, so a drawing dropped before that leaves no symbol to remove. The
 * steps are wrapped in `WhileAlive` with the same owner, which ends the chain when the owner goes.
 */
#include "library/book/DrawnSymbol.h"

#include "data/Data.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/editor/ImageEditor.h"
#include "imaging/painter/Painter.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"

namespace ovra {
namespace {

using Made = std::function<void(int symbolID, const QString& name)>;

void Name(QObject* owner, int folderID, const QImage& drawing, const Made& made, const VoidMethod& dropped) {
    const auto named = WhileAlive(owner, [owner, folderID, drawing, made](const QString& name) {
        const int id = Data::AddPictogram(folderID);
        const PictogramPtr symbol = Data::GetPictogram(id);
        if (!symbol) {
            return;
        }
        symbol->SetName(name);
        Data::Save();
        // `made` runs from the callback of `SetImage`, after the symbol has been named and saved.
        ImageEditor::SetImage(symbol, drawing, WhileAlive(owner, [made, id, name] { made(id, name); }));
    });
    // Going back from the name must not throw a drawing away without asking.
    const auto back = WhileAlive(owner, [owner, folderID, drawing, made, dropped] {
        // Declining opens the name prompt again with the same drawing; confirming runs `dropped`.
        PopUpYesNo::Create(Lang::Get("dismiss"),
                           WhileAlive(owner, [owner, folderID, drawing, made,
                                              dropped] { Name(owner, folderID, drawing, made, dropped); }),
                           dropped);
    });
    PopUpText::Create(
        {.title = "Dodaj nowy piktogram"_pl, .placeholder = "Podaj nazwę..."_pl, .onBack = back, .onAccept = named});
}

}  // namespace

void DrawNewSymbol(QObject* owner, int folderID, Made made, VoidMethod dropped) {
    // The largest level of the image store, so that the drawing is kept at every size.
    constexpr int kSide = PictogramComposer::kTopLevel;
    // Lets the later steps call `drop` without a test, as `dropped` may be empty. `made` gets no
    // such wrapper, so it must be callable.
    const VoidMethod drop = WhileAlive(owner, [dropped] {
        if (dropped) {
            dropped();
        }
    });
    Painter::Open(kSide, kSide, WhileAlive(owner, [owner, folderID, made, drop](const QImage& drawing) {
                      if (drawing.isNull()) {
                          drop();
                      } else {
                          Name(owner, folderID, drawing, made, drop);
                      }
                  }));
}

}  // namespace ovra

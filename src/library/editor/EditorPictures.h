#pragma once

#include "data/symbols/Pictogram.h"
#include "framework/Callbacks.h"

// The picture tools as the symbol editor uses them.
namespace ovra::editorpictures {

/// Whether a tool of its own edits the picture beside the editor, and ends the editing.
[[nodiscard]] bool HasComposer();
/// Shows the symbol's picture for editing; `done` comes when the user has finished with it.
void OpenComposer(const PictogramPtr& symbol, BoolMethod done);
void CloseComposer();
/// A photo or a picture from the gallery becomes the symbol's picture. `done` comes once it is written; nothing comes
/// when the user took or chose none.
void FromCamera(const QObject* owner, const PictogramPtr& symbol, BoolMethod done);
void FromGallery(const QObject* owner, const PictogramPtr& symbol, BoolMethod done);

}  // namespace ovra::editorpictures

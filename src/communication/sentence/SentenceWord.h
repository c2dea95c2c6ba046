#pragma once

#include "settings/records/IInitData.h"

namespace ovra {

using WordEntry = std::shared_ptr<IPictogramElement>;

/// One word of the sentence: a symbol, an element of a board, or a typed text.
struct SentenceWord {
    WordEntry entry;
    /// Typed on the keyboard, so no symbol stands behind it.
    bool elementFromKeyboard = false;
};

}  // namespace ovra

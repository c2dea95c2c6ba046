#pragma once

#include "platform/Published.h"
#include "settings/records/IInitData.h"

namespace ovra {

/// What tables and tasks need to know of the symbol database, which implements it.
class SymbolLookup : public Published<SymbolLookup> {
public:
    virtual ~SymbolLookup() = default;

    /// Null when there is no such symbol.
    [[nodiscard]] virtual std::shared_ptr<IInitData> FindSymbol(int id) const = 0;
    /// Whether the symbol is known to exist no more, so that what refers to it may be dropped. False for a symbol that
    /// is only missing because its file is not loaded yet, or could not be read.
    [[nodiscard]] virtual bool IsGone(int id) const = 0;
    /// The bytes of the largest picture of one of the user's own symbols; 0 for any other.
    [[nodiscard]] virtual qint64 OwnPictureSize(int id) const = 0;
};

/// Without a database, nothing counts as gone.
[[nodiscard]] inline bool IsSymbolGone(int id) {
    return SymbolLookup::Instance() != nullptr && SymbolLookup::Instance()->IsGone(id);
}

}  // namespace ovra

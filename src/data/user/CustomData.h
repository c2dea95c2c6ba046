#pragma once

#include <functional>

#include "data/user/UserTables.h"
#include "data/views/ViewLibrary.h"

namespace ovra {

/// The user's layer: own symbols, changes to standard ones, grammar and views. It lives apart from the symbol database,
/// which is replaced as a whole, and is merged into it at every load.
class CustomData : public UserTables, public ViewLibrary {
public:
    /// What a backup takes from the data folder.
    [[nodiscard]] static QStringList AllParts();
    [[nodiscard]] static QStringList PartsWithoutImages();

    /// Reads the layer's file. A damaged one is set aside, and the tables stay as they are.
    void Load();
    [[nodiscard]] Json GetJsonNoChildren() const;
    /// Writes nothing before `Load`.
    void SaveNow() const;
    /// Deletes the layer, own pictures, grid settings and views, and restarts the app.
    static void ClearCustoms();

    // The steps that merge the layer into a newly loaded database, in their order.
    void MergeCustomData();
    void CombineWithChanges();
    /// Members that a saved order does not list leave that catalog.
    void SetCustomOrder();

    /// Hands out the next own id.
    [[nodiscard]] int GetCounter() { return counter--; }
    [[nodiscard]] int GetLastId() const { return counter; }
    /// The standard symbol's change record, made when it has none.
    [[nodiscard]] CustomChanges& ChangesOf(int id);
    /// Drops all that is kept about an own symbol that is being deleted.
    void ForgetSymbol(int id);
    /// Whether a missing symbol may be in a layer file that was set aside, and so may yet come back.
    [[nodiscard]] bool MayBeSetAside(int id) const { return hasDamagedFile_ && id < 0 && !deleted_.contains(id); }

    /// The symbols that the user's work kept in the layers above names, such as the favourite sentences. Its owner
    /// sets it, and unsets it when it goes.
    std::function<QList<int>()> idsNamedElsewhere;

private:
    void SkipUsedIds();

    bool loaded_ = false;
    bool hasDamagedFile_ = false;
    QSet<int> deleted_;
};

}  // namespace ovra

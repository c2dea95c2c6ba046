// A symbol's links to its catalogs and members.
#include <QSet>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/collections/ListOrder.h"

namespace ovra {
namespace {

// Counts the symbol itself and what can be reached below it. The path holds just the ids of the
// branch being walked and gives them up on the way out, so a cycle ends, while a member of two
// catalogs counts twice: if A holds B and C, and both hold D, the answer is 1 + 2 + 2 = 5.
int CountBelow(const Pictogram& symbol, QSet<int>& path) {
    int count = 1;
    path.insert(symbol.id);
    for (const PictogramPtr& member : symbol.GetPictograms()) {
        if (!path.contains(member->id)) {
            count += CountBelow(*member, path);
        }
    }
    path.remove(symbol.id);
    return count;
}

}  // namespace

QList<PictogramPtr> Pictogram::GetChildren(bool onlyVisibles) const {
    QList<PictogramPtr> members;
    // An id that the data does not know is skipped, so the result can be shorter than `Children`.
    for (const int child : Children) {
        PictogramPtr member = Data::GetPictogram(child);
        if (member && (member->visible || !onlyVisibles)) {
            members.append(std::move(member));
        }
    }
    return members;
}

InitEntries Pictogram::GetChildrenInits(bool onlyVisibles) const {
    const QList<PictogramPtr> members = GetChildren(onlyVisibles);
    return {members.begin(), members.end()};
}

int Pictogram::CountPictograms() const {
    QSet<int> path;
    return CountBelow(*this, path);
}

// Climbs through the first parent of each symbol and puts what it finds in front, so the topmost
// comes first and this symbol is left out. If 7 lies under 3, and 3 under 0, the path is 0, 3. A
// missing parent or a cycle ends the climb with what was found so far.
QList<int> Pictogram::GetParentsPath() const {
    QList<int> path;
    for (const Pictogram* symbol = this; !symbol->Parents.isEmpty();) {
        symbol = Data::GetPictogram(symbol->Parents.first()).get();
        if (!symbol || symbol->id == id || path.contains(symbol->id)) {
            break;
        }
        path.prepend(symbol->id);
    }
    return path;
}

// The search begins with `symbolID` itself, so a symbol counts as holding itself.
bool Pictogram::Holds(int symbolID) const {
    // Upwards, because a symbol has few ancestors while a catalog may hold thousands of symbols.
    QList<int> ancestors{symbolID};
    QSet<int> seen;
    while (!ancestors.isEmpty()) {
        const int ancestor = ancestors.takeLast();
        if (ancestor == id) {
            return true;
        }
        // An ancestor reached a second time is not expanded again, which ends the search when
        // parents form a cycle.
        if (const PictogramPtr symbol = Data::GetPictogram(ancestor); symbol && !seen.contains(ancestor)) {
            seen.insert(ancestor);
            ancestors.append(symbol->Parents);
        }
    }
    return false;
}

void Pictogram::AddParent(int newParent) {
    // `Holds` keeps the graph free of new cycles: if A holds B, putting A under B is refused, and
    // so is putting A under itself.
    if (!Data::GetPictogram(newParent) || Parents.contains(newParent) || id == kRootSymbol || Holds(newParent)) {
        return;
    }
    if (!IsCustom()) {
        AppendOnce(Data::GetCustomData().ChangesOf(id).newParents, newParent);
    }
    AddParentApply(newParent);
    Data::Save();
}

void Pictogram::AddParentApply(int newParent) {
    if (const PictogramPtr catalog = Data::GetPictogram(newParent)) {
        AppendOnce(catalog->Children, id);
        AppendOnce(Parents, newParent);
    }
}

bool Pictogram::RemoveParent(int parent, bool removeIfCustomAndNoParents) {
    if (!IsCustom()) {
        CustomChanges* changes = Data::GetCustomData().changes.Find(id);
        // Without a record of changes the link stays untouched. `Delete` relies on this false to
        // cut the link through `RemoveParentApply`.
        if (!changes) {
            return false;
        }
        changes->newParents.removeOne(parent);
        CheckChangesRemove();
    }
    const bool removed = RemoveParentApply(parent);
    Data::Save();
    if (IsCustom() && removeIfCustomAndNoParents && Parents.isEmpty()) {
        RemovePictogram();
    }
    return removed;
}

bool Pictogram::RemoveParentApply(int parent) {
    const PictogramPtr catalog = Data::GetPictogram(parent);
    // A catalog that showed this symbol's picture must not go on showing a symbol that it no longer holds.
    if (catalog && catalog->Children.removeOne(id) && catalog->altImagePic == id &&
        !ImageUtility::HasPicture(catalog->image)) {
        // The search leaves `altImagePic` alone when it finds nothing, so the old value has to go
        // first.
        catalog->altImagePic.reset();
        catalog->FindImageInChildren();
    }
    return Parents.removeOne(parent);
}

bool Pictogram::RemoveChild(int child, bool removeIfCustomAndNoParents) {
    const PictogramPtr member = Data::GetPictogram(child);
    return member && Children.contains(child) && member->RemoveParent(id, removeIfCustomAndNoParents);
}

// A standard symbol can leave only the catalogs that the user put it in.
bool Pictogram::IsParentRemovable(int parent) const {
    const CustomChanges* changes = Data::GetCustomData().changes.Find(id);
    return IsCustom() || (changes && changes->newParents.contains(parent));
}

void Pictogram::CheckChangesRemove() const {
    auto& changes = Data::GetCustomData().changes;
    if (const CustomChanges* record = changes.Find(id); record && record->IsEmpty()) {
        changes.Remove(id);
    }
}

void Pictogram::ChangeOrder(int id1, int id2) {
    if (Replace(Children, id1, id2)) {
        // The complete order of the members is stored, not the single exchange.
        Data::GetCustomData().order[id] = {.children = Children, .id = id};
        Data::Save();
    }
}

}  // namespace ovra

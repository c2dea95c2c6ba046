// Listing and editing a view.
#include "data/views/DataReferenceTree.h"

#include "data/Data.h"
#include "data/views/ReferenceWalks.h"
#include "platform/Log.h"

namespace ovra {

void DataReferenceTree::SetName(const QString& name) {
    name_ = name;
    Save();
}

InitEntries DataReferenceTree::GetInits(bool onlyVisibles) const {
    InitEntries entries;
    for (const auto& [id, reference] : references_) {
        // The test is on the symbol, not on the reference id, so a second reference to the root
        // symbol would be left out as well.
        if (reference->pictogramID != kRootSymbol && reference->GetPictogram() &&
            (reference->visible || !onlyVisibles)) {
            entries.append(reference);
        }
    }
    return entries;
}

InitEntries DataReferenceTree::ListChildren(int id, bool onlyVisibles) {
    const ReferencePtr folder = GetReference(id);
    if (!folder) {
        return {};
    }
    InitEntries entries;
    // The list is taken out and built up again from the children that stay, in their old order.
    // With children 4, 5 and 6, where the symbol of 5 was deleted, 5 goes with all inside it and
    // the folder holds 4 and 6.
    for (const int childID : std::exchange(folder->Children, {})) {
        const ReferencePtr child = GetReference(childID);
        if (!child || Data::IsDeleted(child->pictogramID)) {
            RemoveReference(childID);
            continue;
        }
        // A child whose symbol is missing but not deleted stays in the folder and is only left out
        // of the result, so it shows again once the symbol is back.
        folder->AddChild(childID);
        if (child->GetPictogram() && (child->visible || !onlyVisibles)) {
            entries.append(child);
        }
    }
    return entries;
}

ReferencePtr DataReferenceTree::AddReference(int pictogramID, bool cascade) {
    if (!Data::GetPictogram(pictogramID)) {
        return nullptr;
    }
    ReferencePtr reference = File(pictogramID);
    if (cascade) {
        // Starts empty for each copy, as it holds only the symbols on the way down from this
        // reference.
        QSet<int> symbolsAbove;
        AddMembers(*reference, symbolsAbove);
    }
    Save();
    return reference;
}

ReferencePtr DataReferenceTree::AddReference(int pictogramID, int parentID, bool cascade) {
    const ReferencePtr parent = GetReference(parentID);
    ReferencePtr reference = AddReference(pictogramID, cascade);
    if (reference && parent) {
        // The save was already requested, but the file is written later, so this link is still
        // included.
        parent->AddChild(reference->id);
    } else if (reference) {
        Log::Warning(QString("There is no reference with id: %1").arg(parentID));
    }
    return reference;
}

void DataReferenceTree::RemoveReference(int id) {
    RemoveSubtrees({id});
}

void DataReferenceTree::ClearMissings() {
    // Ids are collected first, because removing entries while walking the table would upset the
    // loop. Only deleted symbols count: a symbol that is merely missing may return, and keeps its
    // references.
    QList<int> missing;
    for (const auto& [id, reference] : references_) {
        if (Data::IsDeleted(reference->pictogramID)) {
            missing.append(id);
        }
    }
    if (!missing.isEmpty()) {
        RemoveSubtrees(missing);
        Save();
    }
}

void DataReferenceTree::AddChild(int forID, const Pictogram& pictogram, bool cascade) {
    // Checked here because `AddReference` would file the new reference even with no folder to list
    // it.
    if (references_.Contains(forID)) {
        AddReference(pictogram.id, forID, cascade);
    }
}

void DataReferenceTree::AddChild(int forID, int addID) {
    if (CanHold(forID, addID)) {
        GetReference(forID)->AddChild(addID);
        Save();
    }
}

void DataReferenceTree::RemoveChild(int forID, int removeID) {
    if (const ReferencePtr parent = GetReference(forID)) {
        parent->RemoveChild(removeID);
        // Taking the id out of the folder's list does not remove the reference itself. This
        // removes it with its subtree, and since that does not save, the save follows.
        RemoveReference(removeID);
        Save();
    }
}

void DataReferenceTree::MoveChild(int fromID, int toID, int childID) {
    const ReferencePtr from = GetReference(fromID);
    // Both ends are checked before anything changes, so a refused move leaves the child where it
    // was. `AddChild` then requests the save.
    if (from && CanHold(toID, childID)) {
        from->RemoveChild(childID);
        AddChild(toID, childID);
    }
}

void DataReferenceTree::ChangeOrder(int parentID, int id1, int id2) {
    if (const ReferencePtr parent = ParentOrWarn(parentID)) {
        parent->ChangeOrder(id1, id2);
        Save();
    }
}

void DataReferenceTree::ChangePosition(int parentID, int refID, int beforeRefID) {
    if (const ReferencePtr parent = ParentOrWarn(parentID)) {
        parent->ChangePosition(refID, beforeRefID);
        Save();
    }
}

QString DataReferenceTree::GetName(int id) const {
    const ReferencePtr reference = GetReference(id);
    return reference ? reference->GetName() : "unnamed";
}

void DataReferenceTree::Rename(int id, const QString& name) {
    if (const ReferencePtr reference = GetReference(id)) {
        reference->Rename(name);
    }
}

PictogramPtr DataReferenceTree::GetAvatar() {
    if (PictogramPtr avatar = Data::GetPictogram(avatarID_)) {
        return avatar;
    }
    // A deleted symbol cannot return, so the avatar is reset for good and saved. For one that is
    // only missing, the root symbol stands in while `avatarID_` is kept.
    if (Data::IsDeleted(avatarID_)) {
        avatarID_ = kRootSymbol;
        Save();
    }
    return Data::GetPictogram(kRootSymbol);
}

void DataReferenceTree::SetAvatar(int id) {
    if (Data::GetPictogram(id)) {
        avatarID_ = id;
    } else {
        Log::Warning("There is no pictogram with given id!");
    }
}

void DataReferenceTree::SetAvatar(const Pictogram& pictogram) {
    if (Data::GetPictogram(pictogram.id)) {
        avatarID_ = pictogram.id;
    } else {
        Log::Warning("Pictogram must be present in main dictionary (Data.pictograms)!");
    }
}

void DataReferenceTree::AddRootIfEmpty() {
    // In a new view the counter is still 0, so the root reference gets id 0. No save is requested
    // here.
    if (references_.IsEmpty()) {
        File(kRootSymbol);
    }
}

// The counter only goes up, so the id of a removed reference is not handed out again. Saving is
// left to the callers.
ReferencePtr DataReferenceTree::File(int pictogramID) {
    auto reference = std::make_shared<PictogramReference>(counter_++, pictogramID, this);
    references_.Add(reference->id, reference);
    return reference;
}

// Copies depth first. The symbol of `reference` must exist, which `AddReference` has checked for
// the topmost one. If A holds B and C, and B holds A and C, the copy of A gets B and C, and the
// copy of B gets only C: A is skipped there because it is already above.
void DataReferenceTree::AddMembers(PictogramReference& reference, QSet<int>& symbolsAbove) {
    symbolsAbove.insert(reference.pictogramID);
    for (const PictogramPtr& member : reference.GetPictogram()->GetPictograms()) {
        if (!symbolsAbove.contains(member->id)) {
            const ReferencePtr child = File(member->id);
            reference.AddChild(child->id);
            AddMembers(*child, symbolsAbove);
        }
    }
    // Taken out on the way back up, so the same symbol may still appear in a neighbouring branch.
    // Without this, C in the example would be copied only once.
    symbolsAbove.remove(reference.pictogramID);
}

void DataReferenceTree::RemoveSubtrees(const QList<int>& tops) {
    // The whole set is worked out while the links are still in place, and then removed in one
    // pass.
    const QSet<int> doomed = Subtrees(references_, tops);
    if (!doomed.isEmpty()) {
        references_.RemoveIf([&](const auto& item) { return doomed.contains(item.first); });
    }
}

// Keeps the tree free of cycles. If 2 lies inside 1, the subtree of 1 contains 2, so 2 cannot take
// in 1. A subtree includes its own top, so a reference cannot hold itself either.
bool DataReferenceTree::CanHold(int parentID, int childID) const {
    return references_.Contains(parentID) && references_.Contains(childID) &&
           !Subtrees(references_, {childID}).contains(parentID);
}

ReferencePtr DataReferenceTree::ParentOrWarn(int parentID) const {
    ReferencePtr parent = GetReference(parentID);
    if (!parent) {
        Log::Warning(QString("There is no key %1 in references.").arg(parentID));
    }
    return parent;
}

}  // namespace ovra

/*
 * Holds one board element's data and turns it into JSON and back. The element stores only ids: its
 * symbol is looked up in `Data` and its children are listed by the owning view, so a change to
 * either shows at the next call. The view is a weak link, and without it renaming still works but
 * saves nothing. The methods that edit the child list change memory alone, and the caller has to
 * save.
 */
#include "data/views/PictogramReference.h"

#include "data/Data.h"
#include "framework/collections/ListOrder.h"
#include "framework/files/JsonRecords.h"
#include "platform/JsonLength.h"
#include "platform/Log.h"

namespace ovra {

PictogramReference::PictogramReference(int id, int pictogramID, DataReferenceTree* drt)
    : id(id), pictogramID(pictogramID), drt_(drt) {}

// The view is no part of the record, so the caller hands it in.
PictogramReference::PictogramReference(const Json& json, DataReferenceTree* drt) : drt_(drt) {
    ReadField(json, "id", id);
    ReadField(json, "pictogramID", pictogramID);
    ReadField(json, "visible", visible);
    ReadField(json, "Children", Children);
    ReadField(json, "renamed", renamed);
    ReadField(json, "fontColor", fontColor);
    ReadField(json, "bgColor", bgColor);
    ReadField(json, "isVariantsCat", isVariantsCat);
    ReadField(json, "extraString", extraString);
    ReadField(json, "actionType", actionType);
}

Json PictogramReference::GetJson() const {
    return {{"id", id},
            {"pictogramID", pictogramID},
            {"visible", visible},
            {"Children", Children},
            {"renamed", renamed},
            {"fontColor", fontColor},
            {"bgColor", bgColor},
            {"isVariantsCat", isVariantsCat},
            {"extraString", extraString},
            {"actionType", actionType}};
}

// A field added to `GetJson` has to be added here too, or the two lengths part. The calls carry
// `ovra::` because this member hides the free functions of the same name.
qsizetype PictogramReference::WrittenLength() const {
    // Member for member as `GetJson` makes them.
    return WrittenObjectLength({{"id", ovra::WrittenLength(id)},
                                {"pictogramID", ovra::WrittenLength(pictogramID)},
                                {"visible", ovra::WrittenLength(visible)},
                                {"Children", ovra::WrittenLength(Children)},
                                {"renamed", ovra::WrittenLength(renamed)},
                                {"fontColor", ovra::WrittenLength(fontColor)},
                                {"bgColor", ovra::WrittenLength(bgColor)},
                                {"isVariantsCat", ovra::WrittenLength(isVariantsCat)},
                                {"extraString", ovra::WrittenLength(extraString)},
                                {"actionType", ovra::WrittenLength(actionType)}});
}

PictogramPtr PictogramReference::GetPictogram() const {
    return Data::GetPictogram(pictogramID);
}

DataReferenceTree* PictogramReference::GetMyDRT() const {
    // The constructors take nothing but a `DataReferenceTree`, so the cast back from `QObject`
    // holds. The `QPointer` turns null by itself when the view is destroyed.
    return static_cast<DataReferenceTree*>(drt_.data());
}

QString PictogramReference::GetName() const {
    if (!renamed.isEmpty()) {
        return renamed;
    }
    const PictogramPtr symbol = GetPictogram();
    return symbol ? symbol->GetName() : QString();
}

// An empty name takes the label away, and `GetName` then falls back to the symbol's name.
void PictogramReference::Rename(const QString& name) {
    renamed = name;
    if (DataReferenceTree* view = GetMyDRT()) {
        view->Save();
    }
}

void PictogramReference::RemoveChild(int childID) {
    if (!Children.removeOne(childID)) {
        Log::Info("Nie usunięto! Nie ma takiego indeksu!");
    }
}

void PictogramReference::ChangePosition(int childID, int insertBefore) {
    const qsizetype from = Children.indexOf(childID);
    const qsizetype to = Children.indexOf(insertBefore);
    if (from >= 0 && to >= 0) {
        // Taking the child out shifts all later ones down by one, hence the `- 1` when it moves
        // towards the end. In [5, 6, 7, 8], putting 5 before 8 is `move(0, 2)` and gives [6, 7, 5,
        // 8]; putting 8 before 6 is `move(3, 1)` and gives [5, 8, 6, 7]. If either id is absent,
        // the list stays as it is.
        Children.move(from, from < to ? to - 1 : to);
    }
}

void PictogramReference::ChangeOrder(int id1, int id2) {
    Replace(Children, id1, id2);
}

InitEntries PictogramReference::GetChildrenInits(bool onlyVisibles) const {
    DataReferenceTree* view = GetMyDRT();
    return view ? view->ListChildren(id, onlyVisibles) : InitEntries();
}

}  // namespace ovra

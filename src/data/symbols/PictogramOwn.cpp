// Making, copying and deleting the user's own symbols.
#include <QFileInfo>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "data/images/OwnPictures.h"
#include "framework/files/IO.h"
#include "platform/Log.h"

namespace ovra {
namespace {

// The catalog is checked before the symbol is connected, so a missing catalog leaves no symbol
// behind without a parent. Saving is left to `AddParent`.
int AddUnder(int catalog, const PictogramPtr& symbol) {
    if (!Data::GetPictogram(catalog) || !Data::ConnectPictogram(symbol)) {
        return kNoSymbol;
    }
    symbol->AddParent(catalog);
    return symbol->id;
}

/// Gives a duplicate picture files of its own, so that it outlives its source.
void CopyPicture(Pictogram& copy) {
    // The copy is renamed after its own id, so copy -5 shows "-5.jpg", and `source` keeps the name
    // to read from.
    const QString source = std::exchange(copy.image, QString("%1.jpg").arg(copy.id));
    const bool fromServer = ImageUtility::ServerImagesReco(source);
    if (fromServer && !Data::Composer().tex.isNull()) {
        OwnPictures::Write(Data::Instance(), copy, Data::Composer().tex);
        return;
    }

    QList<int> sizes;
    for (const ImageSize level : kImageSizes) {
        const QFileInfo file(ImageUtility::GetImagePath(source, level));
        // An empty picture is a broken one, and not worth a level of its own.
        if (file.size() > 0 && IO::CopyFile(file.filePath(), ImageUtility::GetCustomImagePath(copy.image, level))) {
            sizes.append(static_cast<int>(file.size()));
        }
    }
    if (fromServer) {
        copy.imagesizes = sizes;
    }
}

/// A record from elsewhere may name a picture that belongs to the database or to another own symbol.
void DeleteUnusedPicture(const QString& name) {
    // `Delete` calls this after `ForgetSymbol`, because a symbol still listed among the own ones
    // would count as a user of its own picture.
    const auto showsIt = [&](const auto& item) { return item.second->image == name; };
    if (!ImageUtility::ServerImagesReco(name) &&
        std::ranges::none_of(Data::GetCustomData().customPictograms, showsIt)) {
        ImageUtility::DeleteImageFile(name);
    }
}

/// Takes the symbol out of the graph and the tables. Answers the own members that nothing holds any more.
QList<PictogramPtr> Delete(Pictogram& symbol) {
    // Walks a copy, because `RemoveParentApply` takes entries out of `symbol.Parents` during the
    // loop.
    for (const int parent : QList(symbol.Parents)) {
        symbol.RemoveParentApply(parent);
    }
    QList<PictogramPtr> orphans;
    for (const PictogramPtr& member : symbol.GetPictograms()) {
        // A standard member without recorded changes answers false and keeps its link, which is
        // then cut directly. Passing false keeps `RemoveParent` from deleting own members here:
        // they are returned as orphans instead of being removed by nested calls.
        if (!member->RemoveParent(symbol.id, false)) {
            member->RemoveParentApply(symbol.id);
        }
        if (member->IsCustom() && member->Parents.isEmpty()) {
            orphans.append(member);
        }
    }
    Data::Pictograms().Remove(symbol.id);
    Data::GetCustomData().ForgetSymbol(symbol.id);
    DeleteUnusedPicture(symbol.image);
    return orphans;
}

}  // namespace

int Pictogram::AddNewChild() {
    const auto symbol = std::make_shared<Pictogram>();
    symbol->SetOryginalID(Data::GetCustomData().GetCounter());
    return AddUnder(id, symbol);
}

int Pictogram::AddNewChild(const Json& json, const QImage& texture, bool newAuthor) {
    PictogramPtr symbol;
    try {
        symbol = std::make_shared<Pictogram>(json);
    } catch (const Json::exception& error) {
        Log::Warning(QString("Cannot read a symbol: %1").arg(error.what()));
        return kNoSymbol;
    }
    // The links in the record are dropped, so that the one link the symbol gets is the one that
    // `AddUnder` makes.
    symbol->Parents.clear();
    symbol->Children.clear();
    symbol->id = Data::GetCustomData().GetCounter();
    if (newAuthor) {
        symbol->SetOryginalID(symbol->id);
    }

    const int newID = AddUnder(id, symbol);
    // The picture is written only after the symbol has been accepted, so a refused one leaves no
    // file.
    if (newID != kNoSymbol && !texture.isNull()) {
        OwnPictures::Write(Data::Instance(), *symbol, texture);
    }
    return newID;
}

// Name, synonyms and picture are read through the getters, so the copy receives what the source
// shows, including a borrowed picture and the user's added synonyms. The copy is not connected
// here, yet its word forms are already written into the user's tables under `withid`.
PictogramPtr Pictogram::Copy(int withid, bool withChildren, bool withParents, bool copyImageFile) const {
    auto copy = std::make_shared<Pictogram>();
    copy->SetOryginalID(withid);
    copy->name = GetName();
    copy->description = description;
    copy->adnotations = adnotations;
    copy->type = type;
    copy->Suggestions = Suggestions;
    copy->Synonyms = GetSynonyms();
    if (copyImageFile) {
        copy->image = GetImage();
        copy->imagesizes = GetImagesizes();
    }
    if (withParents) {
        copy->Parents = Parents;
    }
    if (withChildren) {
        copy->Children = Children;
    }
    CopyAdjective(id, withid);
    CopyVerb(id, withid);
    CopyNoun(id, withid);
    return copy;
}

PictogramPtr Pictogram::Copy(bool withChildren, bool withParents) const {
    return Copy(Data::GetCustomData().GetCounter(), withChildren, withParents, true);
}

int Pictogram::DuplicatePictogram(bool withParents, bool withChildren, bool copyImageFile) const {
    const int newID = Data::GetCustomData().GetCounter();
    // Checked before `Copy`, which would otherwise overwrite the word forms stored for a symbol
    // that already has this id.
    if (Data::GetPictogram(newID)) {
        return kNoSymbol;
    }
    const PictogramPtr copy = Copy(newID, withChildren, withParents, copyImageFile);
    Data::ConnectPictogram(copy);
    if (!copy->image.isEmpty()) {
        CopyPicture(*copy);
    }
    Data::Save();
    return newID;
}

int Pictogram::DuplicatePictogram(int newParent, bool withChildren, bool copyImageFile) const {
    // A copy with children shares the members of its source. If A holds B, a copy of A placed
    // under B would hold B again and close a cycle. Placing it directly under A is fine, as A is
    // not among its own members, but `Holds` answers true for the symbol itself, hence the
    // separate test.
    const bool wouldHoldItself = withChildren && newParent != id && Holds(newParent);
    if (wouldHoldItself || !Data::GetPictogram(newParent)) {
        return kNoSymbol;
    }
    const int newID = DuplicatePictogram(false, withChildren, copyImageFile);
    if (const PictogramPtr copy = Data::GetPictogram(newID)) {
        copy->AddParent(newParent);
    }
    return newID;
}

void Pictogram::RemovePictogram() {
    // This reference keeps the object alive while its own method runs on after the tables have let
    // it go. A loose copy that is not the object in the table is refused.
    const PictogramPtr self = Data::GetPictogram(id);
    if (!IsCustom() || self.get() != this) {
        return;
    }
    // Own members that lose their last parent are deleted in turn, from a list instead of by
    // recursion. A member that another catalog still holds stays.
    for (QList<PictogramPtr> doomed{self}; !doomed.isEmpty();) {
        const PictogramPtr symbol = doomed.takeLast();
        doomed.append(Delete(*symbol));
    }
    Data::GetCustomData().ClearMissingsInViews();
    Data::Save();
}

}  // namespace ovra

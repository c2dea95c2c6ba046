// Making a view, and its file.
#include "data/Data.h"
#include "data/sync/Database.h"
#include "data/views/ReferenceWalks.h"
#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "framework/scene/CommonManager.h"
#include "platform/JsonLength.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

/// Leaves room for every reference that will ever be added to a view that was read.
constexpr int kHighestCounter = std::numeric_limits<int>::max() / 2;

}  // namespace

DataReferenceTree::DataReferenceTree(QString structID, QString name, QString category)
    : structID_(std::move(structID)), name_(std::move(name)), category_(std::move(category)) {}

ViewPtr DataReferenceTree::FromFile(const QString& structFileName, const QString& categoryName) {
    // The constructor is private, which rules out `std::make_shared`. The file name serves as the
    // view's name until the file gives another.
    ViewPtr view(new DataReferenceTree(structFileName, structFileName, categoryName));
    // The start waits for every view to be read.
    const IO::Loaded loaded = IO::LoadUserJson(
        view->StructPath(), [&](const Json& json) { return view->LoadJson(json); }, ReadJson);
    if (loaded == IO::Loaded::Damaged) {
        return nullptr;
    }
    if (loaded == IO::Loaded::Missing) {
        // Only requests the write, so the root that is added below is still part of the new file.
        view->Save();
    }
    view->AddRootIfEmpty();
    return view;
}

ViewPtr DataReferenceTree::Create(const QString& drtName, const QString& categoryName) {
    ViewPtr view(new DataReferenceTree(CommonManager::GetUniqueString(), drtName, categoryName));
    view->AddRootIfEmpty();
    view->Save();
    return view;
}

// The view gets a fresh file id, so it cannot overwrite the view that the record came from.
ViewPtr DataReferenceTree::FromJson(const Json& json, const QString& drtName, bool saveIt) {
    ViewPtr view(new DataReferenceTree(CommonManager::GetUniqueString(), {}, {}));
    try {
        // A record can fail by a false result or by a thrown JSON error, and both end in null. The
        // half-filled view is dropped with its pointer.
        if (!view->LoadJson(json)) {
            return nullptr;
        }
    } catch (const Json::exception& error) {
        Log::Warning(QString("Cannot read a view: %1").arg(error.what()));
        return nullptr;
    }
    // Set after reading, as the record may have brought a name of its own, which the given one
    // replaces.
    view->name_ = drtName;
    if (view->category_.isEmpty()) {
        view->category_ = kDefaultViewCategory;
    }
    if (saveIt) {
        view->Save();
    }
    return view;
}

QString DataReferenceTree::ViewsPath() {
    return Profile::DataPath("Views");
}

QString DataReferenceTree::StructPath() const {
    return JoinPath(ViewsPath(), structID_);
}

// On failure the view may be partly filled, so callers must discard it.
bool DataReferenceTree::LoadJson(const Json& json) {
    counter_ = RequireInt(Member(json, "Counter"));
    ReadField(json, "Category", category_);
    ReadField(json, "AvatarID", avatarID_);
    ReadField(json, "Name", name_);
    for (const Json& record : Elements(Member(json, "References"))) {
        const auto reference = std::make_shared<PictogramReference>(record, this);
        // The limit also keeps the addition below from overflowing.
        if (reference->id >= kHighestCounter || !references_.Add(reference->id, reference)) {
            return false;
        }
        // Puts the counter above every id that was read, so new references cannot collide with old
        // ones. A stored counter of 5 with references 3 and 8 becomes 9.
        counter_ = std::max(counter_, reference->id + 1);
    }
    // Waits for the full table, since a reference may list children whose records come later. From
    // then on `CanHold` refuses links that would close a cycle.
    BreakCycles(references_);
    // Tested last, so that it covers both the stored value and what the ids have raised it to.
    return counter_ >= 0 && counter_ <= kHighestCounter;
}

Json DataReferenceTree::GetJson(bool withoutMissings) const {
    // Made as an array from the start, so a view without references writes an empty array and not
    // null.
    Json records = Json::array();
    for (const auto& [id, reference] : references_) {
        // A reference left out here may still be named in its parent's children. `ListChildren`
        // drops such ids when the folder is listed.
        if (!withoutMissings || reference->GetPictogram()) {
            records.push_back(reference->GetJson());
        }
    }
    return {{"References", std::move(records)},
            {"Counter", counter_},
            {"Category", category_},
            {"AvatarID", avatarID_},
            {"Name", name_}};
}

qint64 DataReferenceTree::WrittenLength() const {
    // Member for member as `GetJson` makes them. The cloud panel asks at every opening, where making the text of a
    // large view took most of its time.
    qsizetype references = 0;
    for (const auto& [id, reference] : references_) {
        references += reference->WrittenLength();
    }
    // Has to change together with `GetJson`, or the length is wrong. The `ovra::` is needed
    // because this method's own name hides the free functions.
    return WrittenObjectLength({{"References", WrittenArrayLength(references_.Size(), references)},
                                {"Counter", ovra::WrittenLength(counter_)},
                                {"Category", ovra::WrittenLength(category_)},
                                {"AvatarID", ovra::WrittenLength(avatarID_)},
                                {"Name", ovra::WrittenLength(name_)}});
}

qint64 DataReferenceTree::GetSize() const {
    qint64 size = WrittenLength();
    QSet<int> counted;
    for (const auto& [id, reference] : references_) {
        const PictogramPtr symbol = reference->GetPictogram();
        if (!symbol) {
            // A missing symbol adds nothing beyond its reference's text, and neither does a
            // standard one.
            Log::Info("NULL REF");
        } else if (symbol->IsCustom() && !counted.contains(symbol->id)) {
            // Each own picture counts once, however many references show it. A text of 2000 bytes
            // and a picture of 500 that is used three times give 2500.
            counted.insert(symbol->id);
            size += symbol->GetBgstImgSize();
        }
    }
    return size;
}

void DataReferenceTree::Save() {
    save_.Request();
    emit changed();
}

void DataReferenceTree::SaveNow() {
    // This write covers whatever a pending request would have saved.
    save_.Cancel();
    if (!deleted_) {
        IO::SaveJson(StructPath(), GetJson());
    }
}

void DataReferenceTree::DeleteFile() {
    // Set before the file goes, so a save that is still pending, or is requested later, cannot
    // bring it back.
    deleted_ = true;
    IO::Remove({StructPath()});
}

}  // namespace ovra

/*
 * Builds the symbol model from a database, merges the user's layer into it and answers lookups by
 * id. Static methods work on the one published instance. Load runs in a fixed order and sets
 * loaded_ near its end; until then Save drops requests and IsDeleted answers false. Words of
 * languages not in use may stay in the database's file: unreadLanguages_ names those languages,
 * and CurrentLanguage reads the words when they are first needed.
 */
#include "data/Data.h"

#include "data/images/ImageUtility.h"
#include "data/sync/DatabaseStore.h"
#include "data/user/SymbolMarks.h"
#include "framework/collections/ListOrder.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

constexpr int kFallbackLanguage = 1;
constexpr std::array kBuiltInViewCategories{"Tablice informacyjne", "Kontrakty", "Panel boczny"};

/// While the user's layer is merged, an own symbol may be linked to one that has not joined the model yet.
PictogramPtr FindLinked(int id) {
    // The model is asked first; the user's own table is the fallback, and null means that neither
    // has the id.
    const PictogramPtr symbol = Data::GetPictogram(id);
    return symbol ? symbol : Data::GetCustomData().customPictograms.Value(id);
}

}  // namespace

Data::Data() {
    customData_.PrepareViews();
    for (const char* category : kBuiltInViewCategories) {
        customData_.AddViewCategory(category);
    }
    LangChange();
    Lang::AddListener(this, [this] { LangChange(); });
}

void Data::Load(Database database) {
    // A save still waiting must be written before customData_ is loaded again, or the user's
    // latest changes could be lost.
    save_.Flush();
    loaded_ = false;
    pictograms_ = std::move(database.pictograms);
    languages_ = std::move(database.languages);
    unreadLanguages_ = std::move(database.unreadLanguages);
    ImageUtility::ForgetKnownPictures();
    BorrowPictures();

    customData_.Load();
    customData_.MergeCustomData();
    customData_.CombineWithChanges();
    customData_.SetCustomOrder();
    customData_.PrepareStandard();
    SymbolMarks::LoadSuggestions();
    SymbolMarks::LoadVisibles();

    // Set before the views are cleared, so that a save requested from there on is no longer
    // dropped.
    loaded_ = true;
    customData_.ClearMissingsInViews();
    emit loaded();
}

void Data::RefreshPictures() {
    ImageUtility::ForgetKnownPictures();
    BorrowPictures();
    emit picturesChanged();
}

// Level by level upwards from the symbols that name a picture, so that a catalog shows its nearest descendant's.
void Data::BorrowPictures() {
    QList<const Pictogram*> queue;
    for (const auto& [id, symbol] : pictograms_) {
        // The user's own symbols neither lend nor borrow here.
        if (!symbol->IsCustom() && !symbol->image.isEmpty()) {
            queue.append(symbol.get());
        }
    }
    while (!queue.isEmpty()) {
        const Pictogram* lender = queue.takeFirst();
        // The queue is first in, first out, so nearer lenders come first. If symbol 5 has a
        // picture, its parent 8 has none and 8 lies in 9, then 8 borrows from 5 and is queued, and
        // 9 borrows from 8. A parent that already has a picture is passed over.
        for (const int id : lender->Parents) {
            const PictogramPtr parent = GetPictogram(id);
            if (parent && !parent->IsCustom() && parent->GetImage().isEmpty() && !lender->GetImage().isEmpty()) {
                parent->altImagePic = lender->id;
                queue.append(parent.get());
            }
        }
    }
}

void Data::Save() {
    if (IsLoaded()) {
        Instance()->save_.Request();
    }
}

QString Data::GetPictogramName(int id) {
    const PictogramPtr symbol = GetPictogram(id);
    return symbol ? symbol->GetName() : "unknown pictogram";
}

bool Data::IsDeleted(int id) {
    return IsLoaded() && !Pictograms().Contains(id) && !GetCustomData().MayBeSetAside(id);
}

qint64 Data::OwnPictureSize(int id) const {
    const PictogramPtr symbol = customData_.customPictograms.Value(id);
    return symbol ? symbol->GetBgstImgSize() : 0;
}

InitEntries Data::ChangeCatalog(int id) {
    const PictogramPtr catalog = GetPictogram(id);
    return catalog ? catalog->GetChildrenInits(false) : InitEntries();
}

InitEntries Data::ChangeCatalogWithVisibles(int id) {
    const PictogramPtr catalog = GetPictogram(id);
    return catalog ? catalog->GetChildrenInits(true) : InitEntries();
}

bool Data::ConnectPictogram(const PictogramPtr& pictogram) {
    const int id = pictogram->id;
    // A taken id ends the call before any link or table has changed.
    if (!Pictograms().Add(id, pictogram)) {
        return false;
    }
    GetCustomData().customPictograms.Add(id, pictogram);

    for (const int parent : QList(pictogram->Parents)) {
        if (const PictogramPtr catalog = FindLinked(parent)) {
            AppendOnce(catalog->Children, id);
        }
    }
    // The loop runs over a copy, because a refused link is removed from pictogram->Children on the
    // way.
    for (const int child : QList(pictogram->Children)) {
        if (const PictogramPtr member = FindLinked(child)) {
            member->AddParent(id);
            if (!member->Parents.contains(id)) {
                // The link was refused, as it would close a cycle.
                pictogram->Children.removeOne(child);
            }
        }
    }
    return true;
}

int Data::AddPictogram(int parentID) {
    const PictogramPtr catalog = GetPictogram(parentID);
    return catalog ? catalog->AddNewChild() : kNoSymbol;
}

void Data::RemovePictogram(int id) {
    if (const PictogramPtr symbol = GetPictogram(id)) {
        symbol->RemovePictogram();
    }
}

int Data::CurrentLang() {
    const Data& self = *Instance();
    // With no language chosen the database's first is used. A chosen one counts only if the
    // database has it: with languages 1 and 2, choosing 3 gives 1. An empty database gives 1 as
    // well.
    if (!self.language_ && !self.languages_.IsEmpty()) {
        return self.languages_.begin()->first;
    }
    return self.language_ && self.languages_.Contains(*self.language_) ? *self.language_ : kFallbackLanguage;
}

const PicLanguage& Data::CurrentLanguage() {
    // Static, because the caller gets a reference that must outlive this call.
    static const PicLanguage empty;
    Data& self = *Instance();
    const int id = CurrentLang();
    PicLanguage* language = self.languages_.Find(id);
    if (!language) {
        return empty;
    }
    // remove() answers true once for each id, so the file is read on the first use and not again
    // until KeepOnlyCurrentWords drops the words.
    if (!self.unreadLanguages_.isEmpty() && self.unreadLanguages_.remove(id)) {
        // A file that cannot be read leaves the names of the records, as a language without a table would.
        *language = DatabaseStore::ReadWords(id).value_or(PicLanguage());
    }
    return *language;
}

void Data::LangChange() {
    const std::optional<int> language = AsInt(Lang::GetFromOldDictionary("_DataLangID"));
    // The new value is stored before the comparison decides, so listeners of languageChanged
    // already see it, and an unchanged language causes no work.
    if (std::exchange(language_, language) != language) {
        KeepOnlyCurrentWords();
        emit languageChanged();
    }
}

void Data::KeepEveryLanguage() {
    if (unreadLanguages_.isEmpty()) {
        return;
    }
    const auto every = DatabaseStore::ReadEveryLanguage();
    // The set is emptied here, so CurrentLanguage will not read these words later from a file that
    // a newer database has replaced.
    for (const int id : std::exchange(unreadLanguages_, {})) {
        if (PicLanguage* table = languages_.Find(id); table && every) {
            *table = every->Value(id);
        }
    }
}

void Data::KeepOnlyCurrentWords() {
    // A database that came from the web service keeps every language: its file may not have been written.
    if (unreadLanguages_.isEmpty()) {
        return;
    }
    const int current = CurrentLang();
    for (const int id : languages_.Keys()) {
        // Languages already unread are empty and need nothing. With 1, 2 and 3 in the table, 2
        // unread and 3 current, 1 is emptied and marked. If the current one is itself unread,
        // CurrentLanguage fills it.
        if (id != current && !unreadLanguages_.contains(id)) {
            *languages_.Find(id) = PicLanguage();
            unreadLanguages_.insert(id);
        }
    }
}

ViewPtr Data::AddView(const QString& viewName, const QString& categoryName) {
    return GetCustomData().AddView(viewName, categoryName);
}

ViewPtr Data::AddNewView(const Json& json, const QString& structName, const QString& categoryName) {
    return GetCustomData().AddNewView(json, structName, categoryName, true);
}

bool Data::ContainsViewCategory(const QString& categoryName) {
    return GetCustomData().ContainsViewCategory(categoryName);
}

void Data::MoveViewToCategory(const QString& viewID, const QString& categoryName) {
    GetCustomData().MoveViewToCategory(viewID, categoryName);
}

}  // namespace ovra

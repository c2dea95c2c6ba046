/*
 * Loads and saves the user's own layer of symbols and lays it over the database's. `Load` fills
 * the tables and moves the id counter clear of ids in use. `MergeCustomData`, `CombineWithChanges`
 * and `SetCustomOrder` then work on the symbols in `Data`, so the database must already be there.
 * `SetCustomOrder` goes by the children that a catalog has at that moment, so it belongs after the
 * steps that add members.
 */
#include "data/user/CustomData.h"

#include <QDir>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/files/IO.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "settings/Config_OVRA.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

constexpr auto kFileName = "CustomAppStruct";
/// An id below this one was not handed out by any counter, and counting on from it could overflow.
constexpr int kLowestOwnSymbol = std::numeric_limits<int>::min() / 2;

// A file set aside at an earlier start still counts, for as long as it lies in the data folder.
bool AnyFileSetAside() {
    const QStringList names = QDir(Profile::Paths().data).entryList({QString(kFileName) + ".*"}, QDir::Files);
    return std::ranges::any_of(names, WasSetAside);
}

/// Older files have neither an author nor picture sizes.
void FillInOldRecord(Pictogram& symbol) {
    if (symbol.author.isEmpty()) {
        symbol.SetOryginalID(symbol.id);
    }
    if (symbol.imagesizes) {
        return;
    }
    // The list is made even if no picture file is found: its presence alone keeps the record from
    // being measured again.
    symbol.imagesizes.emplace();
    for (const ImageSize level : kImageSizes) {
        if (const QFileInfo file(ImageUtility::GetImagePath(symbol.image, level)); file.exists()) {
            symbol.imagesizes->append(static_cast<int>(file.size()));
        }
    }
}

/// The symbols that the user's tables and task templates name.
QList<int> IdsInUserFiles() {
    // An id may come up more than once, which does not matter to `SkipUsedIds`, as it only takes a
    // minimum.
    QList<int> ids;
    for (const CommandView& table : UserConfig::GetCommunicationTables()) {
        std::ranges::transform(table.commands, std::back_inserter(ids), &CommandPictogram::pictogramID);
    }
    for (const Task& task : UserConfig::GetTaskTemplates()) {
        std::ranges::transform(task.pictograms, std::back_inserter(ids), &TaskPictogram::pictogram);
    }
    return ids;
}

}  // namespace

QStringList CustomData::PartsWithoutImages() {
    return {"Config",   "CONFIG",     kFileName, "GridsConfig", "Views",    "Messanger",
            "Passport", "Statistics", "Tasks",   "PDF",         "Commands", "Audios"};
}

QStringList CustomData::AllParts() {
    return PartsWithoutImages() << "CustomImages";
}

void CustomData::Load() {
    const IO::Loaded loaded = IO::LoadUserJson(Profile::DataPath(kFileName), [this](const Json& json) {
        std::optional<UserDocument> document = ReadUserDocument(json);
        if (!document) {
            return false;
        }
        // Only the `UserTables` part is replaced; the members that this class adds keep their
        // values.
        static_cast<UserTables&>(*this) = std::move(document->tables);
        for (const QString& category : std::as_const(document->viewsCategories)) {
            AddViewCategory(category);
        }
        // The next save writes only what was read, so the file as it stands has to be kept before
        // that.
        if (document->passedOver) {
            IO::KeepBeforeWriting(Profile::DataPath(kFileName));
        }
        return true;
    });
    for (const auto& [id, symbol] : customPictograms) {
        FillInOldRecord(*symbol);
    }
    // `SkipUsedIds` reads this flag to decide how far to search, so it must be set first.
    hasDamagedFile_ = loaded == IO::Loaded::Damaged || AnyFileSetAside();
    SkipUsedIds();
    loaded_ = true;
}

// When the file was lost, boards, tables and pictures still use its ids. A new symbol must not take their place.
void CustomData::SkipUsedIds() {
    // Own ids are counted downwards, so the counter may not start above the first own id, nor so
    // low that it could run out of range.
    counter = std::clamp(counter, kLowestOwnSymbol, kFirstOwnSymbol);
    const auto skip = [this](int id) {
        if (id > kLowestOwnSymbol) {
            // With the counter at -5, the id -9 moves it to -10, while the id 40 leaves it alone.
            // In the end it lies below every id that was passed in within the range.
            counter = std::min(counter, id - 1);
        }
    };
    std::ranges::for_each(customPictograms.Keys(), skip);
    // An undamaged file lists the own symbols itself, which spares the search through boards, user
    // files and pictures.
    if (!hasDamagedFile_) {
        return;
    }
    for (const auto& [viewID, view] : Views()) {
        for (const auto& [id, reference] : view->References()) {
            skip(reference->pictogramID);
        }
    }
    std::ranges::for_each(IdsInUserFiles(), skip);
    if (idsNamedElsewhere) {
        std::ranges::for_each(idsNamedElsewhere(), skip);
    }
    // Picture files are named after their symbol's id. A name that is no number reads as 0, which
    // can push the counter no lower than -1.
    IO::ForeachFile(ImageUtility::CustomImagesPath(), [&](const QFileInfo& file) { skip(file.baseName().toInt()); });
}

Json CustomData::GetJsonNoChildren() const {
    // The document holds a copy of the tables, so the children filled in below change what is
    // saved and not the live `order`.
    UserDocument document{*this, GetViewsCategories()};
    // A catalog with an order of its own goes on gaining and losing members.
    for (const int id : order.Keys()) {
        // A catalog that `Data` does not know keeps the children that its record already had.
        if (const PictogramPtr catalog = Data::GetPictogram(id)) {
            document.tables.order[id].children = catalog->Children;
        }
    }
    return WriteUserDocument(document);
}

void CustomData::SaveNow() const {
    // Before `Load` has run the tables are empty, and saving them would overwrite the user's file
    // with nothing.
    if (loaded_) {
        IO::SaveJson(Profile::DataPath(kFileName), GetJsonNoChildren());
    }
}

void CustomData::ClearCustoms() {
    // Dropped before the files are removed, or a save still waiting could write one of them back.
    PendingSaves::Instance()->DropAll();
    IO::Remove({Profile::DataPath(kFileName), ImageUtility::CustomImagesPath(), Profile::DataPath("GridsConfig"),
                DataReferenceTree::ViewsPath()});
    Config_OVRA::ReloadScene();
}

void CustomData::MergeCustomData() {
    for (const int id : customPictograms.Keys()) {
        Data::ConnectPictogram(customPictograms.Value(id));
    }
}

void CustomData::CombineWithChanges() {
    for (const auto& [id, record] : changes) {
        const PictogramPtr symbol = Data::GetPictogram(id);
        // The change is passed over for now, but its record stays in `changes`.
        if (!symbol) {
            continue;
        }
        for (const int parent : record.newParents) {
            // A newer database may have turned the two around.
            if (!symbol->Holds(parent)) {
                symbol->AddParentApply(parent);
            }
        }
        // An empty name means that the user did not replace the picture.
        if (!record.newImage.isEmpty()) {
            symbol->image = record.newImage;
        }
    }
}

void CustomData::SetCustomOrder() {
    for (const auto& [id, record] : order) {
        if (const PictogramPtr catalog = Data::GetPictogram(id)) {
            // `remove` answers true only the first time for each member, so strangers and repeats
            // in the record are left out. Children 1 and 3 with the record 3, 9, 1, 3 become 3, 1.
            // The set has to be filled before `Children` is cleared.
            QSet<int> members(catalog->Children.cbegin(), catalog->Children.cend());
            catalog->Children.clear();
            std::ranges::copy_if(record.children, std::back_inserter(catalog->Children),
                                 [&](int child) { return members.remove(child); });
        }
    }
}

// Callers can write to the result at once, without adding a record for the id first.
CustomChanges& CustomData::ChangesOf(int id) {
    changes.Add(id, {.id = id});
    return changes[id];
}

void CustomData::ForgetSymbol(int id) {
    customPictograms.Remove(id);
    order.Remove(id);
    Verbs.Remove(id);
    Nouns.Remove(id);
    Adjectives.Remove(id);
    // The id is noted even if none of the tables held it.
    deleted_.insert(id);
}

}  // namespace ovra

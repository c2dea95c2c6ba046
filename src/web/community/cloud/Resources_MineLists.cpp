/*
 * Fills the device list and the cloud list with tiles and carries out what the user picks on them:
 * upload, download, share, delete, accept or decline. Device tiles are made straight from local
 * data, while cloud tiles are built from cloudObjects_, gathered beforehand. Both kinds are also
 * entered in resourceTiles_, through which search and the layout switch reach them. Most actions
 * ask for confirmation, call the service and, on success, reload the whole panel instead of
 * patching the lists. Callbacks are guarded, so that an answer for a panel that has gone or been
 * reopened does nothing.
 */
#include <QFile>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "data/packages/Packages.h"
#include "framework/scene/CommonManager.h"
#include "framework/text/TextFormat.h"
#include "platform/Profile.h"
#include "platform/nrbf/Nrbf.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "web/ServerStatistics.h"
#include "web/community/UniversalBreak.h"
#include "web/community/View_Resources.h"
#include "web/community/cloud/Resources_Mine.h"

// The two lists of the cloud panel and what is done with their tiles.
namespace ovra {
namespace {

// The kinds as the lists group them.
constexpr int kTable = static_cast<int>(CloudResourceType::Table);
constexpr int kStructure = static_cast<int>(CloudResourceType::Structure);
constexpr int kTask = static_cast<int>(CloudResourceType::Task);
constexpr int kSymbol = static_cast<int>(CloudResourceType::Symbol);
/// Enough to see a list scroll.
constexpr int kTestTiles = 100;

/// Three short choices: rows of the usual height in a card that takes only their room, not rows stretched over the
/// whole screen.
const ListOptions kActionList{.elementsVisibleAtOnce = 6};

// Tables and structures have separate fixed names in the profile's data folder, so a package of
// one kind doesn't overwrite one of the other.
const QString kTableUpload = "tempCommunicationTable.gzip";
const QString kViewUpload = "tempBook.gzip";

/// What a deletion from either list ends in.
void AfterRemoval(const CommunityReply& reply) {
    // The tile isn't taken out by hand: reopening the panel asks the service again, which also
    // brings the used space up to date.
    if (reply.IsDone()) {
        Information::Create("Sukces"_pl, "Usunięto element."_pl);
        Resources_Mine::Reload();
    } else {
        Information::Create("Uwaga"_pl, "Nie udało się usunąć elementu."_pl);
    }
}

/// Reads a package that was just written, and lets the file go: the bytes are all that the upload needs.
std::optional<QByteArray> TakePackage(const QString& path) {
    QFile file(path);
    std::optional<QByteArray> bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        file.close();
    }
    // The file is removed even when it could not be opened, so no temporary package stays behind.
    // Closing it first matters on systems that refuse to delete an open file.
    QFile::remove(path);
    // An empty file counts as a failure too, so the caller has a single case to check before
    // sending.
    return bytes && !bytes->isEmpty() ? bytes : std::nullopt;
}

}  // namespace

// Makes tiles for communication tables, then structures, then the user's own pictograms. They are
// collected in a local list and put into localTiles_ at the end, so the scene is told once about
// the complete list.
void Resources_Mine::LoadLocal() {
    QList<QPointer<QObject>> tiles;
    const auto add = [&](int group, const QString& title, double size, VoidMethod click,
                         std::optional<TileSprite> sprite) {
        auto* tile = new UniversalResource(this);
        // Fixed notation with no decimals keeps large sizes readable: 1234567 becomes "1234567",
        // where the default format would give "1.23457e+06".
        tile->Init(title, QString::number(size, 'f', 0), std::move(click), std::move(sprite));
        displayAsList_ ? tile->DisplayAsList() : tile->DisplayAsGrid();
        // The group serves search and the layout switch, the flat list keeps the order on screen.
        // A tile missing from the group would be reached by neither of the two.
        resourceTiles_[group].append(tile);
        tiles.append(tile);
        return tile;
    };

    const QList<CommandView> tables = UserConfig::GetCommunicationTables();
    for (int i = 0; i < tables.size(); ++i) {
        const double size = static_cast<double>(tables[i].GetSize());
        add(
            kTable, tables[i].name, size, [this, i, size] { AskToUpload([this, i, size] { UploadTable(i, size); }); },
            SpriteOf(kTable));
    }
    for (const QString& viewID : Data::GetViewsIDs()) {
        // A structure that can't be found is passed over, as its name and size are needed for the
        // tile.
        const ViewPtr view = Data::GetView(viewID);
        if (!view) {
            continue;
        }
        const double size = static_cast<double>(view->GetSize());
        add(
            kStructure, view->GetName(), size,
            [this, viewID, size] { AskToUpload([this, viewID, size] { UploadView(viewID, size); }); },
            SpriteOf(kStructure));
    }
    for (const auto& [id, pictogram] : Data::GetCustomData().customPictograms) {
        // A pictogram without a picture gets no tile; its upload needs the picture files.
        if (!pictogram || !ImageUtility::HasPicture(pictogram->GetImage())) {
            continue;
        }
        const double size = static_cast<double>(pictogram->GetResourceSize());
        // Its picture comes once the tile is in view.
        auto* tile = add(
            kSymbol, pictogram->GetName(), size,
            [this, id = id, size] { AskToUpload([this, id, size] { UploadPictogram(id, size); }); }, std::nullopt);
        tile->LoadTexturePictogram(pictogram);
    }
    localTiles_ = std::move(tiles);
    emit listsChanged();
}

// Turns the gathered records into tiles once the loading chain is done, because whether the space
// is exceeded depends on the sum of all sizes. The limit applies to the list as a whole: with
// maxSpace 100 and tempSpace 120, every own item and accepted share is marked unavailable, however
// small. At exactly 100 nothing is marked. Offers are left unmarked, since they don't count
// towards tempSpace.
void Resources_Mine::BuildCloudList() {
    const bool over = tempSpace > maxSpace;
    // The table gives every text a capital, which does not belong inside the brackets.
    QString unavailable = TextTranslationModule::GetWord("niedostępne"_pl);
    // Taking the first letter of an empty text would be out of range.
    if (!unavailable.isEmpty()) {
        unavailable[0] = unavailable[0].toLower();
    }
    QList<QPointer<QObject>> tiles;
    for (Pending& pending : cloudObjects_) {
        ServerResource& resource = pending.resource;
        const QString title =
            over && pending.kind != Pending::Kind::Offer ? resource.name + " (" + unavailable + ")" : resource.name;
        // The flag has to be set before the click handlers below are made: they copy the resource,
        // and WarnWhenOverSpace later reads the flag from that copy.
        resource.overSpace = over && pending.kind != Pending::Kind::Offer;
        UniversalResource* tile = nullptr;
        if (pending.kind == Pending::Kind::Offer) {
            // An offer can only be accepted or declined, so its tile takes two handlers; the other
            // kinds take one, which opens a menu of actions.
            auto* offer = new UniversalYesNo(this);
            offer->Initialize(
                title, resource.size, [this, resource] { AcceptOffer(resource); },
                [this, resource] { DeclineOffer(resource); });
            tile = offer;
        } else {
            tile = new UniversalResource(this);
            const bool own = pending.kind == Pending::Kind::Own;
            tile->Init(title, resource.size,
                       [this, resource, own] { own ? ChoiceCloud(resource) : ChoiceShared(resource); });
        }
        displayAsList_ ? tile->DisplayAsList() : tile->DisplayAsGrid();
        GetSpriteFromResource(resource, *tile);
        // The group is the record's type as a number, so cloud items share groups with device
        // items of the same kind.
        resourceTiles_[resource.type.toInt()].append(tile);
        tiles.append(tile);
    }
    cloudTiles_ = std::move(tiles);
    cloudBuilt_ = true;
    // Runs after the new tiles are in resourceTiles_, so that a search text typed while the cloud
    // was loading applies to them as well.
    OnSearchChange();
    emit listsChanged();
}

// Symbols have no drawn picture of their own and fall to the logo, like a type that isn't known
// here.
TileSprite Resources_Mine::SpriteOf(int type) {
    switch (type) {
        case kTable:
            return TileSprite::Icon("table");
        case kStructure:
            return TileSprite::Icon("book");
        case kTask:
            return TileSprite::Icon("tasks");
        default:
            return TileSprite::Logo();
    }
}

// Needs both a symbol and a thumbnail file in the record; a symbol without one ends in the second
// branch, where SpriteOf gives the logo.
void Resources_Mine::GetSpriteFromResource(const ServerResource& resource, UniversalResource& tile) {
    const int type = resource.type.toInt();
    const ResourceFile* thumbnail = resource.LastFile(CloudFileType::Thumbnail);
    if (type == kSymbol && thumbnail) {
        // Fetched once the tile is in view; a failure shows the logo.
        tile.LoadTextureUrl(thumbnail->url);
        tile.SetPicture(TileSprite::Logo());
    } else {
        tile.SetPicture(SpriteOf(type));
    }
}

void Resources_Mine::ClearTiles() {
    // A tile may be what called this, so it goes later.
    for (QList<QPointer<QObject>>* list : {&localTiles_, &cloudTiles_}) {
        // Each member list is emptied before its tiles are cleared, so LocalTiles and CloudTiles
        // can't hand out a tile that is on its way out.
        for (const QPointer<QObject>& tile : std::exchange(*list, {})) {
            // The cast gives null for a tile that is already gone, so such entries are skipped.
            if (auto* clearable = dynamic_cast<IClear*>(tile.get())) {
                clearable->Clear();
            }
        }
    }
    // This set holds plain addresses and must be emptied together with the tiles: a later tile
    // could be created at an old address and would then be hidden without reason.
    hidden_.clear();
    cloudObjects_.clear();
    resourceTiles_.clear();
    // Lets the scene tell a cloud list that isn't ready from one that was built and turned out
    // empty.
    cloudBuilt_ = false;
    emit listsChanged();
}

// Keeps the order of the list and leaves out tiles that are deleted or hidden by search. The
// pointers stay owned by the panel and shouldn't be kept beyond the next listsChanged.
QList<QObject*> Resources_Mine::Shown(const QList<QPointer<QObject>>& tiles) const {
    QList<QObject*> shown;
    for (const QPointer<QObject>& tile : tiles) {
        if (tile && !hidden_.contains(tile.get())) {
            shown.append(tile.get());
        }
    }
    return shown;
}

QList<QObject*> Resources_Mine::LocalTiles() const {
    return Shown(localTiles_);
}

QList<QObject*> Resources_Mine::CloudTiles() const {
    return Shown(cloudTiles_);
}

void Resources_Mine::SetSearchText(const QString& text) {
    // An unchanged text ends here, so a field bound both ways to searchText doesn't set off
    // another round of signals.
    if (searchText_ != text) {
        searchText_ = text;
        emit searchTextChanged();
        OnSearchChange();
    }
}

// Works out the hidden tiles from scratch for both lists, so shortening the text brings tiles back
// and an empty text shows everything. Searching "Dom" keeps "Dom i ogród" but hides "domek". Tiles
// outside resourceTiles_, such as section headers, are not tested and stay visible.
void Resources_Mine::OnSearchChange() {
    hidden_.clear();
    for (const auto& group : std::as_const(resourceTiles_)) {
        for (const QPointer<UniversalResource>& tile : group) {
            // Exactly as typed: the letter case counts.
            if (tile && !searchText_.isEmpty() && !tile->Title().contains(searchText_, Qt::CaseSensitive)) {
                hidden_.insert(tile.get());
            }
        }
    }
    emit listsChanged();
}

void Resources_Mine::ChangeDisplayType(bool initialize) {
    // With initialize set the result is the list layout whatever was shown before; otherwise the
    // layout flips, from list to grid or back.
    displayAsList_ = initialize || !displayAsList_;
    emit displayChanged();
    // The tiles change one frame later, after direct handlers of displayChanged have run. The
    // layout is read when the step runs, so two quick switches leave all tiles in the final
    // layout.
    CommonManager::Schedule(
        this,
        [this] {
            for (const auto& group : std::as_const(resourceTiles_)) {
                for (const QPointer<UniversalResource>& tile : group) {
                    if (tile) {
                        displayAsList_ ? tile->DisplayAsList() : tile->DisplayAsGrid();
                        tile->ResetScale();
                    }
                }
            }
        },
        Frames{1});
}

// The header goes to the end of cloudTiles_, which BuildCloudList replaces as a whole, so call
// this after the list is built. It isn't entered in resourceTiles_, so neither search nor the
// layout switch touches it.
UniversalBreak* Resources_Mine::AddBreak(const QString& title, VoidMethod click) {
    auto* row = new UniversalBreak(this);
    row->Init(title, std::move(click));
    cloudTiles_.append(row);
    emit listsChanged();
    return row;
}

void Resources_Mine::ScrollTest() {
    if (!IsActive()) {
        return;
    }
    for (int i = 0; i < kTestTiles; ++i) {
        // These tiles go into localTiles_ alone, behind those already there, and are removed by
        // ClearTiles like the others.
        auto* tile = new UniversalResource(this);
        tile->Init("test", "0", [] {});
        localTiles_.append(tile);
    }
    emit listsChanged();
}

// The uploads.

void Resources_Mine::AskToUpload(const VoidMethod& upload) {
    PopUpYesNo::Create("Chcesz umieścić zasób w chmurze?"_pl, {}, WhileAlive(this, upload));
}

void Resources_Mine::UploadTable(int index, double size) {
    const QList<CommandView> tables = UserConfig::GetCommunicationTables();
    // The tables are read anew at this point, and there may be fewer of them than when the tile
    // was made.
    if (index >= tables.size()) {
        return;
    }
    const CommandView table = tables[index];
    QString description =
        "Tablica komunikacyjna z kategorii " + table.name + " przygotowanymi wyrażeniami.\nZawiera wyrażenia:";
    // The expressions follow the heading one per line, so the description shows the table's
    // content without a download.
    for (const auto& command : table.commands) {
        description += "\n - " + command.command;
    }
    const PackageUpload upload{
        table.name, description, kTable, "Tablica", "Nie wysłano tablicy."_pl, Profile::DataPath(kTableUpload), size};
    ExportAndSend(upload, [this, table, path = upload.path](PackageMade done) {
        Packages::ExportCmdPackage(this, table, path, std::move(done), {}, true);
    });
}

void Resources_Mine::UploadView(const QString& viewID, double size) {
    const ViewPtr view = Data::GetView(viewID);
    // The tile holds only the id, and the structure may have been removed between listing and
    // confirming.
    if (!view) {
        return;
    }
    const QString name = view->GetName();
    const QString description =
        "Struktura wyrażeń " + name + " z przygotowanymi katalogami i piktogramami.\nZawiera m.in. katalogi:";
    const PackageUpload upload{
        name, description, kStructure, "Struktura", "Nie wysłano struktury."_pl, Profile::DataPath(kViewUpload), size};
    ExportAndSend(upload, [this, viewID, path = upload.path](PackageMade done) {
        Packages::ExportDrtPackage(this, viewID, path, std::move(done), {}, true);
    });
}

// Shared by tables and structures: shows the busy bar, lets exportTo write the package, then reads
// it into memory, deletes the file and sends the bytes. Nothing is sent unless the package was
// written and has content. Failures of making, reading and sending are all told with
// upload.failure.
void Resources_Mine::ExportAndSend(const PackageUpload& upload, const std::function<void(PackageMade)>& exportTo) {
    const QString busy = FirstUpper(Lang::Get("exporting"));
    LoadBar::Run(busy);
    // The whole upload is copied into the callback, because the export may finish after the
    // caller's object is gone. The bar is stopped with the same text it was started with, before
    // the result is looked at, so it goes on failure too.
    exportTo([this, busy, upload](const WriteResult& exported) {
        LoadBar::Stop(busy);
        if (!exported) {
            // A failed export can leave part of a file behind.
            QFile::remove(upload.path);
            // A full or read-only disk is the user's to mend, so they are told which it was, as with every other save.
            Information::Create("Uwaga"_pl, TextTranslationModule::GetWord(upload.failure) + u'\n' +
                                                TextTranslationModule::GetWord(WhyNotWritten(exported.fault)));
            return;
        }
        const auto bytes = TakePackage(upload.path);
        if (!bytes) {
            Information::Create("Uwaga"_pl, upload.failure);
            return;
        }
        View_Resources::Instance()->SendResourceToServer(
            upload.name, upload.description, upload.kind, *bytes, upload.fileName, "4",
            WhileAlive(this,
                       [failure = upload.failure](bool success) {
                           // The cast makes both branches void, as the conditional operator needs
                           // when one of them, Reload, returns nothing.
                           success ? Reload() : (void)Information::Create("Uwaga"_pl, failure);
                       }),
            upload.size);
    });
}

// A pictogram needs no package file and no busy bar: its data and two picture sizes are read into
// memory and sent as three files of one resource.
void Resources_Mine::UploadPictogram(int pictogramID, double size) {
    const PictogramPtr pictogram = Data::GetPictogram(pictogramID);
    if (!pictogram) {
        return;
    }
    const QString picture = pictogram->GetImage();
    const auto read = [](const QString& path) {
        QFile file(path);
        // A file that can't be opened reads as empty, so the check below covers a missing picture
        // and an empty one alike.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray thumbnail = read(ImageUtility::GetBestImagePath(picture, ImageSize::_50));
    const QByteArray full = read(ImageUtility::GetBestImagePath(picture, ImageSize::_700));
    if (thumbnail.isEmpty() || full.isEmpty()) {
        Information::Create("Błąd"_pl, "Nie wysłano struktury."_pl);
        return;
    }
    const QString name = pictogram->GetName();
    // The pictogram's JSON is encoded with nrbf::Encode, while the two pictures go as the bytes
    // read from disk.
    View_Resources::Instance()->SendResourceToServer(
        name, "Piktogram " + name, kSymbol,
        QList<ResourceFileServer>{
            {nrbf::Encode(QString::fromUtf8(WriteJson(pictogram->GetJson(true, true)))), "Struktura piktogramu", "2"},
            {thumbnail, "Miniatura", "3"},
            {full, "Pełny rozmiar", "1"}},
        WhileAlive(this,
                   [](bool success) {
                       success ? Reload() : (void)Information::Create("Błąd"_pl, "Nie wysłano struktury."_pl);
                   }),
        size);
}

// The cloud's tiles.

bool Resources_Mine::WarnWhenOverSpace(const ServerResource& resource) const {
    // The flag was set when the list was built, so the answer stays the same until the panel is
    // loaded again.
    if (resource.overSpace) {
        Information::Create("Uwaga!"_pl,
                            "Element przekracza wielkość dostępnego miejsca w chmurze. Usuń niepotrzebne rzeczy lub "
                            "zwiększ rozmiar chmury."_pl);
    }
    return resource.overSpace;
}

// Downloading and sharing are refused while the item is marked as over the space. Deleting is not,
// because that is how the user gets back under the limit.
void Resources_Mine::ChoiceCloud(const ServerResource& resource) {
    ListController::Create("Wybierz akcję"_pl,
                           ListeElementFromEnumChoice({
                               {"Pobierz"_pl, WhileAlive(this,
                                                         [this, resource] {
                                                             if (!WarnWhenOverSpace(resource)) {
                                                                 Download(resource);
                                                             }
                                                         })},
                               {"Udostępnij"_pl, WhileAlive(this,
                                                            [this, resource] {
                                                                if (!WarnWhenOverSpace(resource)) {
                                                                    // The item must be stored before the friends list
                                                                    // opens: ShareResourceWithFriends reads it from this
                                                                    // member when the user confirms the choice.
                                                                    resourceToShare = resource.id;
                                                                    EnableFriends(true);
                                                                }
                                                            })},
                               {"Usuń"_pl, WhileAlive(this,
                                                      [this, resource] {
                                                          PopUpYesNo::Create(
                                                              "Czy na pewno chcesz usunąć element z serwera?"_pl, {},
                                                              WhileAlive(this, [this, resource] { Delete(resource); }));
                                                      })},
                           }),
                           kActionList);
}

// Differs from the menu of own items in three ways: a download refused for lack of space is
// counted in the statistics, an allowed one asks first, and removal takes the share off the user's
// list instead of deleting the resource.
void Resources_Mine::ChoiceShared(const ServerResource& resource) {
    ListController::Create(
        "Wybierz akcję"_pl,
        ListeElementFromEnumChoice({
            {"Pobierz"_pl, WhileAlive(this,
                                      [this, resource] {
                                          if (resource.overSpace) {
                                              ServerStatistics::AddStatistic("no_cloud_space", "");
                                              WarnWhenOverSpace(resource);
                                              return;
                                          }
                                          PopUpYesNo::Create("Czy na pewno chcesz pobrać element z serwera?"_pl, {},
                                                             WhileAlive(this, [this, resource] {
                                                                 // A record that lists no files has nothing to fetch,
                                                                 // so no download is started.
                                                                 if (!resource.files.isEmpty()) {
                                                                     Download(resource);
                                                                 }
                                                             }));
                                      })},
            {"Udostępnij"_pl, WhileAlive(this,
                                         [this, resource] {
                                             if (!WarnWhenOverSpace(resource)) {
                                                 resourceToShare = resource.id;
                                                 EnableFriends(true);
                                             }
                                         })},
            {"Usuń"_pl, WhileAlive(this,
                                   [this, resource] {
                                       PopUpYesNo::Create("Czy na pewno chcesz usunąć element z listy?"_pl, {},
                                                          WhileAlive(this, [this, resource] { Remove(resource); }));
                                   })},
        }),
        kActionList);
}

QList<ListRow> Resources_Mine::ListeElementFromEnumChoice(const QList<EnumChoice>& choices) {
    QList<ListRow> rows;
    for (const EnumChoice& choice : choices) {
        rows.append({.title = TextTranslationModule::GetWord(choice.name),
                     .onClick =
                         [method = choice.method](ListController&) {
                             if (method) {
                                 method();
                             }
                         },
                     .closeAfterClick = true});
    }
    return rows;
}

void Resources_Mine::Download(const ServerResource& resource) {
    View_Resources::Instance()->DownloadResourceFromServer(resource, WhileAlive(this, [](bool success) {
                                                               if (success) {
                                                                   Information::Create("Sukces"_pl,
                                                                                       "Dodano nowy element."_pl);
                                                                   // The downloaded item now lies on the device, and
                                                                   // reopening the panel lists the device again.
                                                                   Reload();
                                                               }
                                                           }));
}

// Current drops the answer if the panel has been closed or reopened since, so a late result
// neither shows a message nor reloads a newer opening.
void Resources_Mine::Delete(const ServerResource& resource) {
    CommunityMethods::DeleteResource(this, resource.id,
                                     Current([](const CommunityReply& reply) { AfterRemoval(reply); }));
}

void Resources_Mine::Remove(const ServerResource& resource) {
    // The same service call serves accepted shares and offers: true is passed for a share being
    // removed, false by DeclineOffer.
    CommunityMethods::DeclineShared(this, resource.id, true,
                                    Current([](const CommunityReply& reply) { AfterRemoval(reply); }));
}

void Resources_Mine::AcceptOffer(const ServerResource& resource) {
    PopUpYesNo::Create("Zaakceptować udostępniany zasób?"_pl, {}, WhileAlive(this, [this, resource] {
                           // Room is checked after the user has agreed, with the figures of the
                           // last status answer, and before the service is asked. An offer that
                           // doesn't fit stays in the list and can be accepted once space is
                           // freed.
                           if (!HasRoomFor(maxSpace, freeSpace, resource.size.toDouble())) {
                               Information::Create("Uwaga!"_pl, "Brak wolnego miejsca w chmurze."_pl);
                               return;
                           }
                           CommunityMethods::AcceptShared(this, resource.id, Current([](const CommunityReply& reply) {
                                                              reply.IsDone()
                                                                  ? Reload()
                                                                  : (void)Information::Create(
                                                                        "Uwaga"_pl, "Nie udało się przyjąć zasobu."_pl);
                                                          }));
                       }));
}

// Unlike accepting, declining needs no check for room. On success the reload drops the offer from
// the list; on failure its tile stays and can be tried again.
void Resources_Mine::DeclineOffer(const ServerResource& resource) {
    PopUpYesNo::Create("Odrzucić udostępniany zasób?"_pl, {}, WhileAlive(this, [this, resource] {
                           CommunityMethods::DeclineShared(
                               this, resource.id, false, Current([](const CommunityReply& reply) {
                                   reply.IsDone()
                                       ? Reload()
                                       : (void)Information::Create("Uwaga"_pl, "Nie udało się odrzucić zasobu."_pl);
                               }));
                       }));
}

}  // namespace ovra

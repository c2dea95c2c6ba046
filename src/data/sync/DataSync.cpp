/*
 * Brings the symbol database into `Data` at the start and then checks the web service for newer
 * data and pictures. A stored database is read early and used at once; without a readable one, the
 * first database is fetched. Replies go through `TakeReply`: with no model loaded, a new database
 * is put to use directly, otherwise it is written to disk and its pictures are fetched for the
 * next restart. One flag keeps requests and picture runs from overlapping, and one stored callback
 * is answered and cleared when a run ends.
 */
#include "data/sync/DataSync.h"

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/net/DownloadQueue.h"
#include "framework/scene/Async.h"
#include "framework/scene/CommonManager.h"
#include "framework/scene/Notices.h"
#include "platform/Preferences.h"
#include "settings/Config_OVRA.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

void ShowLoading(const QString& whatKey) {
    Notices::Instance()->RunBusy(Lang::Get("loading") + ": " + Lang::Get(whatKey, Lang::CaseType::lowercase));
}

}  // namespace

DataSync::DataSync(ClientInfo client) : client_(std::move(client)) {
    connect(&versionCheck_, &VersionCheck::newVersionKnown, this, &DataSync::newVersionKnown);
    if (DatabaseStore::HasFile()) {
        earlyRead_ = std::make_shared<EarlyRead>();
        // The read and `LoadLocal` can finish in either order. If the read is first, its result is
        // kept in the shared record; if `LoadLocal` is first, it leaves a function in `waiting`
        // that takes the result directly.
        DatabaseStore::Read(this, Data::ChosenLanguage(), [early = earlyRead_](std::optional<Database> database) {
            early->done = true;
            if (const auto waiting = std::exchange(early->waiting, {})) {
                waiting(std::move(database));
            } else {
                early->database = std::move(database);
            }
        });
        // The start compares the folder with the database's pictures before the home menu opens: thousands of files
        // that the frame thread need not wait for.
        Async::Promptly(
            this, Async::Lane::Ordinary,
            [folder = ImageUtility::ServerImagesPath()] { return DownloadQueue::ListFiles(folder); },
            [early = earlyRead_](QStringList files) { early->pictures = std::move(files); });
    }
}

void DataSync::AppStart(const QObject* owner, BoolMethod callback) {
    DataSync* self = Instance();
    self->callback_ = WhileAlive(owner, std::move(callback));
    // Registered before loading begins, because both ways of loading end by running these actions.
    AddSynchAction(self, [self] { self->Actualization(); });
    AddSynchAction(self, [self] { self->CheckVersion(); });
    if (!Preferences::HasKey("rebuildedData")) {
        Preferences::SetInt("rebuildedData", 1);
    }

    if (DatabaseStore::HasFile()) {
        self->LoadLocal();
    } else {
        self->FetchFirstDatabase();
    }
}

void DataSync::AddSynchAction(const QObject* owner, VoidMethod action) {
    Instance()->synchActions_.append(WhileAlive(owner, std::move(action)));
}

void DataSync::DownloadActualization() {
    Instance()->versionCheck_.OpenDownloadLink();
}

void DataSync::RunSynchActions() {
    if (afterLoad_) {
        // Walks a copy, so an action may register another one without disturbing the loop.
        for (const VoidMethod& action : QList(synchActions_)) {
            action();
        }
    }
}

void DataSync::Actualization(BoolMethod callback) {
    // While a run is under way, the new callback is dropped and the stored one stays in place.
    if (!std::exchange(actualizationInProgress_, true)) {
        callback_ = std::move(callback);
        SendRequest();
    }
}

// Before the new data is complete this only notes the wish and shows that the app is busy;
// `MirrorNewData` calls it again at the end.
void DataSync::ReloadData() {
    reloadRequested_ = true;
    if (newDataWaiting_) {
        PictureMirror::RemoveOldPictures();
        Config_OVRA::ReloadScene();
    } else if (!Notices::Instance()->IsBusy()) {
        Notices::Instance()->RunBusy(Lang::Get("processing"));
    }
}

void DataSync::LoadLocal() {
    ShowLoading("data");
    // Taken out of the member, so the early result is used once. It is null when there was no file
    // at construction, and then the file is read now.
    const std::shared_ptr<EarlyRead> early = std::exchange(earlyRead_, nullptr);
    const auto use = [this, early](std::optional<Database> database) {
        if (!database) {
            FetchFirstDatabase();
            return;
        }
        afterLoad_ = true;
        // A folder listing that is not finished yet is passed on as none, without waiting for it.
        UseDatabase(std::move(*database), early ? std::exchange(early->pictures, std::nullopt) : std::nullopt);
        // The user need not wait for pictures that are still missing.
        CallbackCall(true);
        RunSynchActions();
    };
    if (!early) {
        DatabaseStore::Read(this, Data::ChosenLanguage(), use);
    } else if (early->done) {
        use(std::move(early->database));
    } else {
        early->waiting = use;
    }
}

void DataSync::FetchFirstDatabase() {
    afterLoad_ = true;
    DatabaseStore::ForgetHash();
    ShowLoading("gettingData");
    // `Actualization` overwrites the stored callback, so the one from the start is handed back to
    // it. The registered action that follows finds this request running and does not replace it.
    Actualization(std::exchange(callback_, {}));
    RunSynchActions();
}

void DataSync::SendRequest() {
    DatabaseStore::RequestUpdate(this, client_.deviceID, [this](UpdateReply reply) { TakeReply(std::move(reply)); });
}

void DataSync::TakeReply(UpdateReply reply) {
    using Kind = UpdateReply::Kind;
    if (reply.kind == Kind::NewDatabase) {
        TakeNewDatabase(std::move(reply));
    } else if (reply.kind == Kind::Unreachable && !Data::IsLoaded()) {
        // The run stays marked as in progress and its callback unanswered while the user is asked,
        // and confirming sends the request again.
        Notices::Instance()->Inform(Lang::Get("attention"), Lang::Get("synchProblem"),
                                    WhileAlive(this, [this] { SendRequest(); }));
    } else if (reply.kind == Kind::Current && pictures_.IsInconsistent()) {
        MirrorPictures();
    } else {
        // Success needs both a current database and a loaded model: an unreachable service with a
        // loaded model answers false, though the model stays usable.
        Finish(reply.kind == Kind::Current && Data::IsLoaded());
    }
}

void DataSync::TakeNewDatabase(UpdateReply reply) {
    // The words still in the file belong to the database in use until the restart.
    if (Data::IsLoaded()) {
        Data::Instance()->KeepEveryLanguage();
    }
    const bool written = DatabaseStore::Write(reply);
    if (!Data::IsLoaded()) {
        // Even when it could not be kept, the database lets the user speak until the next start.
        UseFetchedDatabase(std::move(reply.database));
    } else if (written) {
        MirrorNewData(reply.database.pictures);
    } else {
        // The new database could not be stored, so it is given up and the model in use stays.
        Finish(false);
    }
}

void DataSync::UseDatabase(Database database, std::optional<QStringList> listedPictures) {
    Notices::Instance()->StopBusy();
    // The picture names have to be read before the database is moved into the model.
    pictures_.Require(database.pictures);
    Data::Instance()->Load(std::move(database));
    MirrorPictures(std::move(listedPictures));
}

// The document has been written in this frame. Loading the model, saving what the load changed (a frame later, by the
// views' and the user's layer's own deferred saves) and asking for the first pictures each take a frame of their own,
// so that the start's progress keeps moving. The busy bar stays until the progress replaces it.
void DataSync::UseFetchedDatabase(Database database) {
    // Held by a shared pointer, so that copying the scheduled function does not copy the database.
    const auto load = [this, database = std::make_shared<Database>(std::move(database))] {
        pictures_.Require(database->pictures);
        Data::Instance()->Load(std::move(*database));
        const auto mirror = [this] {
            Notices::Instance()->StopBusy();
            MirrorPictures();
        };
        CommonManager::Schedule(this, mirror, Frames{2});
    };
    CommonManager::Schedule(this, load, Frames{1});
}

void DataSync::MirrorPictures(std::optional<QStringList> listedPictures) {
    // Set here too, since a local start arrives without passing through `Actualization`; it holds
    // back requests until the pictures are done.
    actualizationInProgress_ = true;
    pictures_.Synchronize(
        PictureMirror::Purpose::CurrentData,
        [this](bool success) {
            Data::Instance()->RefreshPictures();
            Finish(success);
        },
        std::move(listedPictures));
}

void DataSync::MirrorNewData(const QStringList& pictures) {
    // Cleared while pictures are fetched, even if earlier data was already waiting, so
    // `ReloadData` does not restart in the middle.
    newDataWaiting_ = false;
    pictures_.Require(pictures);
    pictures_.Synchronize(PictureMirror::Purpose::NewData, [this](bool success) {
        newDataWaiting_ = true;
        // The user has already asked for the new data, so the restart follows without a banner.
        if (reloadRequested_) {
            ReloadData();
        } else {
            const QString message = "Dodano nowe piktogramy. Dotknij, aby je wczytać."_pl;
            Notices::Instance()->ShowBanner(TextTranslationModule::GetWord(message), Qt::white, Seconds{0},
                                            WhileAlive(this, [this] { ReloadData(); }));
        }
        Finish(success);
    });
}

void DataSync::Finish(bool success) {
    // Cleared before the callback runs, so the callback can start the next run.
    actualizationInProgress_ = false;
    CallbackCall(success);
}

void DataSync::CallbackCall(bool success) {
    // Taken out before the call, which gives one answer per callback and lets it store a new one.
    if (const BoolMethod callback = std::exchange(callback_, {})) {
        callback(success);
    }
}

}  // namespace ovra

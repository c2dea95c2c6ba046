#pragma once

#include "data/sync/DatabaseStore.h"
#include "data/sync/PictureMirror.h"
#include "data/sync/VersionCheck.h"
#include "platform/Published.h"

namespace ovra {

/// Loads the symbol database into `Data` at the start, and keeps it and its pictures current against the web service.
/// New data never changes the running model: it is fetched unseen and comes into use with a restart.
class DataSync : public QObject, public Published<DataSync> {
    Q_OBJECT

public:
    explicit DataSync(ClientInfo client);

    /// Answers once: true when the model is usable, false when a first start could not get the database or its
    /// pictures.
    static void AppStart(const QObject* owner, BoolMethod callback);
    /// `action` runs at the start and whenever the app regains focus.
    static void AddSynchAction(const QObject* owner, VoidMethod action);
    /// Opens the address of the newer app version.
    static void DownloadActualization();

    /// Runs the synchronisation actions, unless the start has not got that far.
    void RunSynchActions();
    /// Asks for a newer database. While a request or a picture synchronisation runs, nothing happens and there is no
    /// answer.
    void Actualization(BoolMethod callback = {});
    void CheckVersion() { versionCheck_.Check(client_); }
    /// Restarts the app as soon as the new data is complete.
    void ReloadData();

    [[nodiscard]] bool IsActualizing() const { return actualizationInProgress_; }

signals:
    void newVersionKnown();

private:
    void LoadLocal();
    void FetchFirstDatabase();
    void SendRequest();
    void TakeReply(UpdateReply reply);
    void TakeNewDatabase(UpdateReply reply);
    void UseDatabase(Database database, std::optional<QStringList> listedPictures);
    void UseFetchedDatabase(Database database);
    void MirrorNewData(const QStringList& pictures);
    void MirrorPictures(std::optional<QStringList> listedPictures = {});
    void Finish(bool success);
    void CallbackCall(bool success);

    /// The stored database, read from the start of the scene on, while the rest of the scene is built.
    struct EarlyRead {
        bool done = false;
        std::optional<Database> database;
        std::function<void(std::optional<Database>)> waiting;
        /// The picture folder, listed meanwhile on another worker; none while that is not done.
        std::optional<QStringList> pictures;
    };

    ClientInfo client_;
    std::shared_ptr<EarlyRead> earlyRead_;
    PictureMirror pictures_;
    VersionCheck versionCheck_;
    QList<VoidMethod> synchActions_;
    BoolMethod callback_;
    bool afterLoad_ = false;
    bool actualizationInProgress_ = false;
    bool newDataWaiting_ = false;
    bool reloadRequested_ = false;
};

}  // namespace ovra

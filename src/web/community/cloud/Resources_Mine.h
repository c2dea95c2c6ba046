#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "ui/dialogs/ListController.h"
#include "ui/shell/SubView.h"
#include "web/community/CloudRecords.h"
#include "web/community/CommunityMethods.h"
#include "web/community/ResourceTiles.h"
#include "web/community/cloud/ClientShort.h"
#include "web/community/cloud/CloudSpace.h"
#include "web/community/cloud/ContactUnit.h"

namespace ovra {

class UniversalBreak;

/// The cloud panel of the community screen: how much of the cloud space is used, what lies on the device to be put
/// there, and what lies in the cloud (own items, friends' offers and accepted shares) with what can be done to each.
/// It also holds the friends list, for sharing and for adding or deleting friends.
class Resources_Mine : public ovra::SubView, public Published<Resources_Mine> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString keyText READ KeyText NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ StatusText NOTIFY statusChanged)
    Q_PROPERTY(double usedShare READ UsedShare NOTIFY statusChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)
    Q_PROPERTY(QList<QObject*> localTiles READ LocalTiles NOTIFY listsChanged)
    Q_PROPERTY(QList<QObject*> cloudTiles READ CloudTiles NOTIFY listsChanged)
    Q_PROPERTY(bool cloudBuilt READ IsCloudBuilt NOTIFY listsChanged)
    Q_PROPERTY(bool cloudFailed READ IsCloudFailed NOTIFY listsChanged)
    Q_PROPERTY(QString searchText READ SearchText WRITE SetSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool displayAsList READ DisplayAsList NOTIFY displayChanged)
    Q_PROPERTY(int columnCount READ ColumnCount CONSTANT)
    Q_PROPERTY(bool friendsShown READ FriendsShown NOTIFY friendsChanged)
    Q_PROPERTY(bool shareShown READ ShareShown NOTIFY friendsChanged)
    Q_PROPERTY(bool contactsFailed READ ContactsFailed NOTIFY friendsChanged)
    Q_PROPERTY(bool contactsLoading READ ContactsLoading NOTIFY friendsChanged)
    Q_PROPERTY(QList<QObject*> contacts READ Contacts NOTIFY friendsChanged)

public:
    static constexpr int kColumnCount = 4;

    Resources_Mine();
    ~Resources_Mine() override;

    /// Empties what it showed, then asks for the status and the cloud, and lists the device.
    void Enable() override;
    void Disable() override;

    // The loading steps. Each step of the cloud starts the next when its answer has come.
    void GetCloudStatus();
    void LoadLocal();
    void LoadCloud();
    void LoadShared();
    void LoadSharedStepTwo();

    /// The actions on an own item of the cloud.
    void ChoiceCloud(const ServerResource& resource);
    /// The actions on a share that the user accepted.
    void ChoiceShared(const ServerResource& resource);
    /// A kind's drawn picture, or for a symbol its thumbnail from the service.
    static void GetSpriteFromResource(const ServerResource& resource, UniversalResource& tile);
    /// Rows of the list pop-up that run their choice and close it.
    [[nodiscard]] static QList<ListRow> ListeElementFromEnumChoice(const QList<EnumChoice>& choices);

    Q_INVOKABLE void ChangeDisplayType(bool initialize);
    void OnSearchChange();

    /// Shows the friends list; with `share`, also the button that shares `resourceToShare` with the chosen ones.
    Q_INVOKABLE void EnableFriends(bool share);
    Q_INVOKABLE void DisableFriends();
    Q_INVOKABLE void ShareResourceWithFriends();
    void DisposeWWW();
    /// Closes the screen's panels and opens this one again, once the caller has returned.
    static void Reload();

    // Friends.
    /// Forgets the choice and asks for the list anew.
    void LoadContacts();
    void InstantiateContacts(const Json& records);
    /// Asks for a friend's key and adds that friend.
    Q_INVOKABLE void AddFriend();
    void AddFriendCallback(const CommunityReply& reply);

    // Kept for the scene's own use.
    void ShowOnly(int type){Q_UNUSED(type)}  /// A section header at the end of the cloud list.
    UniversalBreak* AddBreak(const QString& title, VoidMethod click);
    [[nodiscard]] static qint64 GetSizeOfString(const QString& text);
    /// Fills the device list with 100 empty tiles, to try the layout.
    void ScrollTest();

    [[nodiscard]] QString KeyText() const;
    /// Empty until the service has told the status.
    [[nodiscard]] QString StatusText() const;
    [[nodiscard]] double UsedShare() const;
    [[nodiscard]] bool IsLoading() const { return loading_; }
    [[nodiscard]] QList<QObject*> LocalTiles() const;
    [[nodiscard]] QList<QObject*> CloudTiles() const;
    [[nodiscard]] bool IsCloudBuilt() const { return cloudBuilt_; }
    /// True once a step of this opening's cloud chain went unanswered, so the cloud list stays empty until the next.
    [[nodiscard]] bool IsCloudFailed() const { return cloudFailed_; }
    [[nodiscard]] const QString& SearchText() const { return searchText_; }
    void SetSearchText(const QString& text);
    /// The tile's picture before a loader brings one: the drawn one of its kind, or the app's logo.
    [[nodiscard]] static TileSprite SpriteOf(int type);
    [[nodiscard]] bool DisplayAsList() const { return displayAsList_; }
    [[nodiscard]] static int ColumnCount() { return kColumnCount; }
    [[nodiscard]] bool FriendsShown() const { return friendsShown_; }
    [[nodiscard]] bool ShareShown() const { return shareShown_; }
    [[nodiscard]] bool ContactsFailed() const { return contactsFailed_; }
    [[nodiscard]] bool ContactsLoading() const { return contactsLoading_; }
    [[nodiscard]] QList<QObject*> Contacts() const;
    [[nodiscard]] const QList<std::shared_ptr<ContactUnit>>& ContactTiles() const { return contacts_; }

    /// The friends chosen for sharing, in the order they were tapped.
    QList<ClientShort> activeContacts;
    /// Bytes, from the last status answer: the account's space and how much of it is used.
    double maxSpace = 0;
    double freeSpace = 0;
    /// The sizes of the own items and accepted shares listed since the panel opened.
    double tempSpace = 0;
    QString resourceToShare;
    int showOnlyType = -1;

signals:
    void statusChanged();
    void loadingChanged();
    void listsChanged();
    void searchTextChanged();
    void displayChanged();
    void friendsChanged();

private:
    /// A cloud item that waits for the end of the chain to become a tile.
    struct Pending {
        enum class Kind { Own, Offer, Shared };
        Kind kind;
        ServerResource resource;
    };

    void SetLoading(bool loading);
    /// Ends the chain of an unanswered step: the loader goes, the list says why it is empty, and the user is told.
    void CloudFailed(const QString& message);
    /// The records of a list answer, the bad ones left out; none when the answer is no such list.
    [[nodiscard]] static std::optional<QList<ServerResource>> Listed(const CommunityReply& reply);
    /// A callback that is dropped once the panel has closed or opened anew since the request.
    [[nodiscard]] CommunityMethod Current(CommunityMethod callback) {
        return [this, generation = generation_, callback = std::move(callback)](const CommunityReply& reply) {
            if (generation == generation_) {
                callback(reply);
            }
        };
    }
    /// Makes the request of `call` for the current opening; a service that took it and went silent is heard as a
    /// failed transfer once the deadline has passed, so that the user is told and the loader goes.
    void Ask(const std::function<void(const QObject* owner, CommunityMethod)>& call, CommunityMethod callback);
    void BuildCloudList();
    [[nodiscard]] QList<QObject*> Shown(const QList<QPointer<QObject>>& tiles) const;
    void ClearTiles();
    void ClearContacts();

    // The uploads of a device item.
    void AskToUpload(const VoidMethod& upload);
    void UploadTable(int index, double size);
    void UploadView(const QString& viewID, double size);
    /// A device item that goes to the cloud as one package file.
    struct PackageUpload {
        QString name;
        QString description;
        int kind = 0;
        QString fileName;
        /// In Polish: what is told when the package could not be made or sent.
        QString failure;
        /// Where the package is made; it is gone once its bytes are read.
        QString path;
        double size = 0;
    };
    /// Learns why a package could not be written, or nothing on success.
    using PackageMade = std::function<void(WriteResult)>;
    /// Runs `exportTo`, which makes the package at `upload.path` and says why it could not, then sends its bytes.
    void ExportAndSend(const PackageUpload& upload, const std::function<void(PackageMade)>& exportTo);
    void UploadPictogram(int pictogramID, double size);
    void Download(const ServerResource& resource);
    void Delete(const ServerResource& resource);
    void Remove(const ServerResource& resource);
    void AcceptOffer(const ServerResource& resource);
    void DeclineOffer(const ServerResource& resource);
    /// True, after telling the user, when the item lies past the account's space.
    bool WarnWhenOverSpace(const ServerResource& resource) const;

    /// The tiles of both lists, which belong to this panel until they are cleared.
    QList<QPointer<QObject>> localTiles_;
    QList<QPointer<QObject>> cloudTiles_;
    /// Each list's tiles by the kind of resource, for search and the layout.
    QHash<int, QList<QPointer<UniversalResource>>> resourceTiles_;
    /// The tiles that search hides.
    QSet<const QObject*> hidden_;
    QList<Pending> cloudObjects_;

    /// Counts the openings and closings, so that an answer to an earlier one is dropped.
    int generation_ = 0;
    int contactsGeneration_ = 0;
    /// Holds the requests that `Ask` made.
    QObject calls_;
    std::optional<CloudStatus> status_;

    QList<std::shared_ptr<ContactUnit>> contacts_;
    bool loading_ = false;
    bool cloudBuilt_ = false;
    bool cloudFailed_ = false;
    QString searchText_;
    bool displayAsList_ = true;
    bool friendsShown_ = false;
    bool shareShown_ = false;
    bool contactsFailed_ = false;
    bool contactsLoading_ = false;
    /// The friends over the panel, loaded when first shown.
    LazyItem friendsItem_{this, Layer::Popup, "Ovra/Web/community/cloud/FriendsPanel.qml"};
};

}  // namespace ovra

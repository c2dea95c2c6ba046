#pragma once

#include "framework/net/ServerAnswer.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/Callbacks.h"
#include "platform/HttpClient.h"
#include "web/community/CloudRecords.h"

namespace ovra {

/// What one call of the community's web methods brought back.
struct CommunityReply {
    /// None when the transfer failed or the reply was not an answer of the service, which is the same to a caller.
    std::optional<ServerAnswer> answer;
    /// Why it failed; empty when it did not.
    QString error;

    [[nodiscard]] bool Arrived() const { return answer.has_value(); }
    [[nodiscard]] bool HasCode(int code) const { return answer && answer->code == code; }
    /// Given up because its collection was disposed, for a method that answers then.
    [[nodiscard]] bool WasDisposed() const { return !answer && error == ServerManager::kDisposed; }
    /// Code 100 or 200: for the methods whose answer says no more than that it was done.
    [[nodiscard]] bool IsDone() const { return HasCode(ServerAnswer::kDone) || HasCode(ServerAnswer::kFound); }
    /// "Data", or null.
    [[nodiscard]] const Json& Data() const;

    [[nodiscard]] static CommunityReply From(bool success, const QString& reply);
};

using CommunityMethod = std::function<void(const CommunityReply& reply)>;

/// The collections of the community's requests.
inline constexpr auto kCloudCollection = "cloud";
inline constexpr auto kGradeCollection = "myGrade";

/// The web methods of the cloud space, sharing, the catalogue, grades and friends. Each posts its form in the order
/// the service expects and hands the reply to `callback` on a later frame, unless its collection was disposed. The own
/// user's id is taken from the user's configuration.
class CommunityMethods {
public:
    /// The main base, for resources, sharing, the catalogue and grades; files are fetched below it too.
    [[nodiscard]] static QString MainUrl(const QString& method);
    /// The base of the friends service, with no "/" at its end.
    [[nodiscard]] static QString WwwURL();
    [[nodiscard]] static QString FriendsUrl(const QString& method);
    /// Where a contact's picture is fetched from.
    [[nodiscard]] static QString AvatarsUrl();
    /// The own user id, as the forms send it.
    [[nodiscard]] static QString OwnId();
    /// Reads the transport's answer into a reply for `callback`.
    [[nodiscard]] static ResponseMethod Reading(CommunityMethod callback);

    static void GetCloudStatus(const QObject* owner, CommunityMethod callback);
    static void GetMyResources(const QObject* owner, CommunityMethod callback);
    static void GetSharedWithMeNoAccepted(const QObject* owner, CommunityMethod callback);
    static void GetSharedWithMe(const QObject* owner, CommunityMethod callback);
    static void AcceptShared(const QObject* owner, const QString& resourceID, CommunityMethod callback);
    /// An accepted share names the user first, a pending offer the resource.
    static void DeclineShared(const QObject* owner, const QString& resourceID, bool accepted, CommunityMethod callback);
    static void DeleteResource(const QObject* owner, const QString& resourceID, CommunityMethod callback);
    /// `users` in the order they were chosen.
    static void ShareResource(const QObject* owner, const QString& resourceID, const QList<int>& users,
                              CommunityMethod callback);
    static void AcceptAsMine(const QObject* owner, const QString& resourceID, CommunityMethod callback);
    static void AddSingleResource(const QObject* owner, const QString& name, const QString& description, int type,
                                  const QByteArray& file, const QString& fileName, const QString& fileType, qint64 size,
                                  CommunityMethod callback);
    static void AddComplexResource(const QObject* owner, const QString& name, const QString& description, int type,
                                   const QList<ResourceFileServer>& files, qint64 size, CommunityMethod callback);
    static void GetResources(const QObject* owner, const QString& language, CommunityMethod callback);
    static void GetMyGrade(const QObject* owner, const QString& resourceID, CommunityMethod callback);
    static void SetMyGrade(const QObject* owner, const QString& resourceID, int grade, CommunityMethod callback);
    /// In "cloud" unless another collection is named.
    static void GetMyFriends(const QObject* owner, CommunityMethod callback,
                             const QString& collection = kCloudCollection);
    static void AddFriend(const QObject* owner, const QString& clientKey, CommunityMethod callback);
    /// In no collection.
    static void DeleteFriend(const QObject* owner, int friendID, CommunityMethod callback);
    static void GetAllClients(const QObject* owner, CommunityMethod callback);

    /// The grade of a "GetMyGrade" answer; none when its Data holds no whole number.
    [[nodiscard]] static std::optional<int> GradeOf(const CommunityReply& reply);

private:
    static void Post(const QObject* owner, Form form, const QString& url, CommunityMethod callback,
                     const QString& collection);
    static void PostOne(const QObject* owner, const QString& name, const QString& value, const QString& url,
                        CommunityMethod callback, const QString& collection);
    static void PostParts(const QObject* owner, MultipartForm form, const QString& url, CommunityMethod callback);
};

}  // namespace ovra

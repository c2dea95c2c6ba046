/*
 * Builds the forms of the community's web requests and turns the transport's raw replies into
 * CommunityReply values. A request method puts its fields in order, takes a URL from MainUrl or
 * FriendsUrl and passes both to Post, PostOne or PostParts, which choose the matching
 * ServerManager call. These three wrap the caller's callback with Reading, so that the reply goes
 * through CommunityReply::From before the caller sees it. The class keeps no state of its own: the
 * user's id and the main base are read from UserConfig at the time of each call.
 */
#include "web/community/CommunityMethods.h"

#include "framework/net/ServerManager.h"
#include "settings/UserConfig.h"

namespace ovra {
QString CommunityMethods::OwnId() {
    return QString::number(UserConfig::Instance()->USER_ID);
}

// The callback moves into the returned closure, which may outlive the call that started the
// request. An empty callback is allowed; the reply is then dropped without being parsed.
ResponseMethod CommunityMethods::Reading(CommunityMethod callback) {
    return [callback = std::move(callback)](bool success, const QString& reply) {
        if (callback) {
            callback(CommunityReply::From(success, reply));
        }
    };
}

const Json& CommunityReply::Data() const {
    // Static because a reference is returned: a local value would be gone by the time the caller
    // reads it. A reference to the answer's own data is good only as long as the reply lives.
    static const Json kNone;
    return answer ? answer->data : kNone;
}

CommunityReply CommunityReply::From(bool success, const QString& reply) {
    if (!success) {
        // On failure the reply text is the transport's error. It is kept word for word, as
        // WasDisposed compares it with ServerManager::kDisposed; an empty one is replaced so that
        // a failed reply still carries an error.
        return {.error = reply.isEmpty() ? QStringLiteral("No answer") : reply};
    }
    std::optional<ServerAnswer> answer = ServerAnswer::Parse(reply);
    if (!answer) {
        // Only the first 200 characters are quoted: of a 5000-character page sent instead of an
        // answer, 200 reach the message, while a shorter reply is quoted whole.
        return {.error = "The answer could not be read: " + reply.left(200)};
    }
    // The error stays empty here, so a reply made by From has either an answer or an error, not
    // both.
    return {.answer = std::move(answer)};
}

QString CommunityMethods::MainUrl(const QString& method) {
    // No "/" is added, so the configured base has to end with one. FriendsUrl is the opposite
    // case, as WwwURL ends without a slash.
    return UserConfig::ServerURL() + "api/get?method=" + method;
}

QString CommunityMethods::WwwURL() {
    // One service answers both bases.
    return ServerManager::ServiceUrl();
}

QString CommunityMethods::FriendsUrl(const QString& method) {
    return WwwURL() + "/api/get?method=" + method;
}

QString CommunityMethods::AvatarsUrl() {
    return WwwURL() + "/files/contacts/";
}

void CommunityMethods::GetCloudStatus(const QObject* owner, CommunityMethod callback) {
    // Naming the "cloud" collection ties the request to the others there, so disposing of that
    // collection gives them up together.
    PostOne(owner, "id", OwnId(), MainUrl("GetCloudStatus"), std::move(callback), kCloudCollection);
}

void CommunityMethods::GetMyResources(const QObject* owner, CommunityMethod callback) {
    PostOne(owner, "id", OwnId(), MainUrl("GetMyResources"), std::move(callback), kCloudCollection);
}

void CommunityMethods::GetSharedWithMeNoAccepted(const QObject* owner, CommunityMethod callback) {
    PostOne(owner, "id", OwnId(), MainUrl("GetSharedWithMeNoAccepted"), std::move(callback), kCloudCollection);
}

void CommunityMethods::GetSharedWithMe(const QObject* owner, CommunityMethod callback) {
    PostOne(owner, "id", OwnId(), MainUrl("GetSharedWithMe"), std::move(callback), kCloudCollection);
}

void CommunityMethods::AcceptShared(const QObject* owner, const QString& resourceID, CommunityMethod callback) {
    Post(owner, {{"resourceID", resourceID}, {"userID", OwnId()}}, MainUrl("AcceptShared"), std::move(callback),
         kCloudCollection);
}

void CommunityMethods::DeclineShared(const QObject* owner, const QString& resourceID, bool accepted,
                                     CommunityMethod callback) {
    // The two forms hold the same fields and differ only in their order, so folding them into one
    // would change what is sent for one of the cases.
    const Form form = accepted ? Form{{"userID", OwnId()}, {"resourceID", resourceID}}
                               : Form{{"resourceID", resourceID}, {"userID", OwnId()}};
    Post(owner, form, MainUrl("DeclineShared"), std::move(callback), kCloudCollection);
}

void CommunityMethods::DeleteResource(const QObject* owner, const QString& resourceID, CommunityMethod callback) {
    Post(owner, {{"userID", OwnId()}, {"resourceID", resourceID}}, MainUrl("DeleteResource"), std::move(callback),
         kCloudCollection);
}

void CommunityMethods::ShareResource(const QObject* owner, const QString& resourceID, const QList<int>& users,
                                     CommunityMethod callback) {
    // This method names the resource "rID", not "resourceID", and does not send the own id. The
    // field "users[]" is repeated once per user: for users 4 and 9 the form is rID, users[]=4,
    // users[]=9. An empty list leaves rID alone.
    Form form{{"rID", resourceID}};
    for (const int user : users) {
        form.append({"users[]", QString::number(user)});
    }
    Post(owner, form, MainUrl("ShareResource"), std::move(callback), kCloudCollection);
}

void CommunityMethods::AcceptAsMine(const QObject* owner, const QString& resourceID, CommunityMethod callback) {
    Post(owner, {{"resourceID", resourceID}, {"userID", OwnId()}}, MainUrl("AcceptAsMine"), std::move(callback),
         kCloudCollection);
}

void CommunityMethods::AddSingleResource(const QObject* owner, const QString& name, const QString& description,
                                         int type, const QByteArray& file, const QString& fileName,
                                         const QString& fileType, qint64 size, CommunityMethod callback) {
    // Texts go out as UTF-8 and numbers as decimal text. The size is the caller's figure and is
    // not measured from `file`, so the two have to be kept in agreement by the caller.
    PostParts(owner,
              {{"id", OwnId().toUtf8()},
               {"name", name.toUtf8()},
               {"description", description.toUtf8()},
               {"type", QByteArray::number(type)},
               {"resource", file, true},
               {"fileName", fileName.toUtf8()},
               {"fileType", fileType.toUtf8()},
               {"resourceSize", QByteArray::number(size)}},
              MainUrl("AddSingleResource"), std::move(callback));
}

void CommunityMethods::AddComplexResource(const QObject* owner, const QString& name, const QString& description,
                                          int type, const QList<ResourceFileServer>& files, qint64 size,
                                          CommunityMethod callback) {
    MultipartForm form{{"id", OwnId().toUtf8()},
                       {"name", name.toUtf8()},
                       {"description", description.toUtf8()},
                       {"type", QByteArray::number(type)}};
    // The index in the name holds the three parts of one file together: the first file becomes
    // files[0][resource], files[0][fileName] and files[0][fileType], the second files[1][resource]
    // and so on.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString part = "files[" + QString::number(i) + "]";
        form.append({part + "[resource]", files[i].file, true});
        form.append({part + "[fileName]", files[i].fileName.toUtf8()});
        form.append({part + "[fileType]", files[i].fileType.toUtf8()});
    }
    // One total for all files, after the last of them; with an empty list it directly follows
    // "type".
    form.append({"resourceSize", QByteArray::number(size)});
    PostParts(owner, form, MainUrl("AddComplexResource"), std::move(callback));
}

void CommunityMethods::GetResources(const QObject* owner, const QString& language, CommunityMethod callback) {
    PostOne(owner, "language", language, MainUrl("GetResources"), std::move(callback), kCloudCollection);
}

void CommunityMethods::GetMyGrade(const QObject* owner, const QString& resourceID, CommunityMethod callback) {
    // Grades have a collection of their own, so disposing of "cloud" leaves them running. Their
    // fields are "user" and "resource", unlike the "userID" and "resourceID" of the sharing
    // methods.
    Post(owner, {{"user", OwnId()}, {"resource", resourceID}}, MainUrl("GetMyGrade"), std::move(callback),
         kGradeCollection);
}

void CommunityMethods::SetMyGrade(const QObject* owner, const QString& resourceID, int grade,
                                  CommunityMethod callback) {
    // The grade is sent as given; keeping it in range is up to the caller.
    Post(owner, {{"user", OwnId()}, {"resource", resourceID}, {"grade", QString::number(grade)}}, MainUrl("SetMyGrade"),
         std::move(callback), kGradeCollection);
}

void CommunityMethods::GetMyFriends(const QObject* owner, CommunityMethod callback, const QString& collection) {
    PostOne(owner, "cid", OwnId(), FriendsUrl("GetMyFriends"), std::move(callback), collection);
}

void CommunityMethods::AddFriend(const QObject* owner, const QString& clientKey, CommunityMethod callback) {
    Post(owner, {{"client_key", clientKey}, {"cid", OwnId()}}, FriendsUrl("AddFriend"), std::move(callback),
         kCloudCollection);
}

void CommunityMethods::DeleteFriend(const QObject* owner, int friendID, CommunityMethod callback) {
    // "cid1" is the friend and "cid2" the own user. The collection is left empty, so disposing of
    // "cloud" does not give up a deletion under way.
    Post(owner, {{"cid1", QString::number(friendID)}, {"cid2", OwnId()}}, FriendsUrl("DeleteFriend"),
         std::move(callback), {});
}

void CommunityMethods::GetAllClients(const QObject* owner, CommunityMethod callback) {
    PostOne(owner, "id", OwnId(), FriendsUrl("GetAllClients"), std::move(callback), {});
}

std::optional<int> CommunityMethods::GradeOf(const CommunityReply& reply) {
    // After a failed request this is the shared null, which is not a string, so the result is none
    // without a separate check. The grade is expected as text: Data of "4" gives 4, while a bare
    // JSON number 4 gives none.
    const Json& data = reply.Data();
    return data.is_string() ? AsInt(data) : std::nullopt;
}

void CommunityMethods::Post(const QObject* owner, Form form, const QString& url, CommunityMethod callback,
                            const QString& collection) {
    ServerManager::SendForm(owner, std::move(form), url, Reading(std::move(callback)), {.collection = collection});
}

void CommunityMethods::PostOne(const QObject* owner, const QString& name, const QString& value, const QString& url,
                               CommunityMethod callback, const QString& collection) {
    ServerManager::SendField(owner, name, value, url, Reading(std::move(callback)), {.collection = collection});
}

void CommunityMethods::PostParts(const QObject* owner, MultipartForm form, const QString& url,
                                 CommunityMethod callback) {
    // Uploads take no collection from their caller; both kinds run in "cloud".
    ServerManager::SendMultipartForm(owner, std::move(form), url, Reading(std::move(callback)),
                                     {.collection = kCloudCollection});
}

}  // namespace ovra

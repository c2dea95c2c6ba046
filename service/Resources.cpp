/*
 * Answers the API methods for uploading, listing, sharing, accepting and grading resources.
 * AddResourceMethods puts them in the table by name, and each one reads its fields from the Call,
 * works on the database and throws a Refusal where it cannot go on. What ties them together is the
 * holdings table, which links an account to a resource as 'mine', 'offered' or 'accepted'.
 * Uploading creates a 'mine' row, sharing an 'offered' one, and accepting changes its kind;
 * letting go deletes the row and perhaps the resource with it. Space is checked where a holding
 * begins to count, in the same transaction as the change.
 */
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QSet>

#include "service/Records.h"

// The cloud space, sharing and the catalogue.
namespace ovra::service {
namespace {

constexpr int kTooLarge = 413;
constexpr int kNotFound = 404;
constexpr int kNoRoom = 507;

/// The client sends nothing of this size or more as a single file, and neither does the service take it.
constexpr qint64 kLargestFile = 10 * 1024 * 1024;
constexpr qsizetype kLongestName = 200;
constexpr qsizetype kLongestDescription = 10'000;
constexpr qsizetype kMostRecipients = 100;
constexpr int kMostStars = 5;
/// Where neither the language nor its first part is known.
constexpr const char* kDefaultLanguage = "en";

// One file of a request. TakeFile fills it by position, so the order of the members matters.
struct Upload {
    QByteArray bytes;
    QString name;
    int type = 0;
};

// The range is checked on the 64-bit number before it is narrowed, so 4294967297 is refused and
// does not turn into 1.
int Code(const Call& call, const QString& name, int highest) {
    const qint64 code = call.Number(name);
    if (code < 1 || code > highest) {
        throw Refusal{.message = "The field " + name + " must be from 1 to " + QString::number(highest)};
    }
    return static_cast<int>(code);
}

Upload TakeFile(const Call& call, const QString& bytes, const QString& name, const QString& type) {
    // Braces evaluate from left to right, so the bytes are asked for first, then the name, then
    // the type.
    Upload upload{call.Upload(bytes), BoundedField(call, name, kLongestName), Code(call, type, 4)};
    // The limit itself is refused: 10,485,759 bytes pass and 10,485,760 do not.
    if (upload.bytes.size() >= kLargestFile) {
        throw Refusal{kTooLarge, "A single file must be smaller than 10 MB"};
    }
    return upload;
}

/// Stores the files, then the resource as the account's own; the files go again when the resource cannot be stored.
QByteArray StoreResource(const Call& call, const QList<Upload>& uploads, qint64 declaredSize) {
    // The fields are read before anything is written, so a refusal up here leaves no files to
    // clear away.
    const QString account = call.Account("id");
    const QString name = BoundedField(call, "name", kLongestName);
    const QString description = BoundedField(call, "description", kLongestDescription);
    const int type = Code(call, "type", 4);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 bytes = 0;
    for (const Upload& upload : uploads) {
        // One digest runs over the bytes of all files in their order. Names and types do not enter
        // it, so the same contents in another order generally give another hash.
        hash.addData(upload.bytes);
        bytes += upload.bytes.size();
    }
    // The client counts its estimate; the bytes stored count at the least.
    const qint64 size = std::max(declaredSize, bytes);
    // What exceeds the whole space can be turned away before any file is written. HasRoom later
    // takes into account what is already used.
    if (size > call.maxSpace) {
        throw Refusal{kNoRoom, "There is no room in the cloud"};
    }

    // Declared outside the try block so that the handler can see which files were already written.
    // The address at index i belongs to the upload at index i.
    QStringList stored;
    try {
        for (const Upload& upload : uploads) {
            stored.append(call.files.Store(Files::Kind::Resource, upload.bytes, "dat"));
        }
        call.database.Transaction([&] {
            if (!HasRoom(call, account, size)) {
                throw Refusal{kNoRoom, "There is no room in the cloud"};
            }
            // No language is set, which keeps the resource out of the catalogue and lets
            // DropIfUnused delete it after its last use.
            const QString id = call.database.Run(
                "INSERT INTO resources (name, description, type, size, hash) VALUES (?, ?, ?, ?, ?) RETURNING id",
                {name, description, QString::number(type), QString::number(size),
                 QString::fromLatin1(hash.result().toHex())})[0][0];
            for (qsizetype i = 0; i < uploads.size(); ++i) {
                call.database.Run("INSERT INTO files (resource, type, name, stored) VALUES (?, ?, ?, ?)",
                                  {id, QString::number(uploads[i].type), uploads[i].name, stored[i]});
            }
            call.database.Run("INSERT INTO holdings (account, resource, kind, since) VALUES (?, ?, 'mine', ?)",
                              {account, id, QString::number(QDateTime::currentMSecsSinceEpoch())});
        });
    } catch (...) {
        // Files lie outside the database, so no transaction takes them back. If storing the third
        // file fails, the first two are removed here, and the error then goes on to the caller.
        for (const QString& address : stored) {
            call.files.Remove(address);
        }
        throw;
    }
    return Answer(kDone, "OK");
}

QByteArray AddSingleResource(const Call& call) {
    const qint64 size = call.Number("resourceSize");
    // This looks at the size the client declares; TakeFile measures the bytes that really came.
    if (size >= kLargestFile) {
        throw Refusal{kTooLarge, "A single file must be smaller than 10 MB"};
    }
    return StoreResource(call, {TakeFile(call, "resource", "fileName", "fileType")}, size);
}

QByteArray AddComplexResource(const Call& call) {
    QList<Upload> uploads;
    // Reads from index 0 up to the first one missing, so of files 0, 1 and 3 the first two are
    // taken. The 10 MB limit holds for each file, not for their sum.
    for (int i = 0; call.Has("files[" + QString::number(i) + "][resource]"); ++i) {
        const QString part = "files[" + QString::number(i) + ']';
        uploads.append(TakeFile(call, part + "[resource]", part + "[fileName]", part + "[fileType]"));
    }
    if (uploads.isEmpty()) {
        throw Refusal{.message = "The field files[0][resource] is missing"};
    }
    return StoreResource(call, uploads, call.Number("resourceSize"));
}

// Lists one kind of holding, oldest first; the resource id settles the order of holdings made in
// the same millisecond.
QByteArray Listed(const Call& call, const char* kind) {
    const QString account = call.Account("id");
    return Answer(
        kDone, "OK",
        Dump(ResourceRecords(call.database,
                             "SELECT resource FROM holdings WHERE account = ? AND kind = ? ORDER BY since, resource",
                             {account, kind})));
}

QByteArray GetMyResources(const Call& call) {
    return Listed(call, "mine");
}

QByteArray GetSharedWithMeNoAccepted(const Call& call) {
    return Listed(call, "offered");
}

QByteArray GetSharedWithMe(const Call& call) {
    return Listed(call, "accepted");
}

QByteArray GetCloudStatus(const Call& call) {
    const Space used = UsedSpace(call.database, call.Account("id"));
    // The messages are part of "space" as well: resources of 700 bytes and messages of 300 give a
    // space of "1000" and a messages_space of "300".
    return Answer(kDone, "OK",
                  Dump({{"maxSpace", Text(QString::number(call.maxSpace))},
                        {"space", Text(QString::number(used.resources + used.messages))},
                        {"messages_space", Text(QString::number(used.messages))}}));
}

/// The kind of the account's holding of the resource, or an empty text.
QString Holding(const Call& call, const QString& account, const QString& resource) {
    const QList<QStringList> rows =
        call.database.Run("SELECT kind FROM holdings WHERE account = ? AND resource = ?", {account, resource});
    // The empty text equals none of the kinds the callers compare with, so a missing holding fails
    // their checks just as one of another kind does.
    return rows.isEmpty() ? QString() : rows[0][0];
}

// Takes the row for granted. AcceptShared asks after finding the resource offered, AcceptAsMine
// after Published has found it in the catalogue.
qint64 SizeOf(const Call& call, const QString& resource) {
    return call.database.Run("SELECT size FROM resources WHERE id = ?", {resource})[0][0].toLongLong();
}

/// Lets go of a holding of one of the kinds, and of the resource when nobody needs it any more.
QByteArray Release(const Call& call, const QString& account, const QStringList& kinds) {
    const QString resource = QString::number(call.Number("resourceID"));
    QStringList gone;
    call.database.Transaction([&] {
        if (!kinds.contains(Holding(call, account, resource))) {
            throw Refusal{kNotFound, "The resource is not in this list"};
        }
        // The holding must go first; otherwise DropIfUnused would count it as a use and keep the
        // resource.
        call.database.Run("DELETE FROM holdings WHERE account = ? AND resource = ?", {account, resource});
        gone = DropIfUnused(call.database, resource);
    });
    // Files are removed only after the transaction has ended, because a removed file could not be
    // brought back if the change failed. The list is empty while the resource is still in use.
    for (const QString& address : gone) {
        call.files.Remove(address);
    }
    return Answer(kDone, "OK");
}

// Ends only the account's own holding. Accounts that hold the same resource as a share keep it,
// and their holdings keep the files.
QByteArray DeleteResource(const Call& call) {
    return Release(call, call.Account("userID"), {"mine"});
}

QByteArray DeclineShared(const Call& call) {
    return Release(call, call.Account("userID"), {"offered", "accepted"});
}

QByteArray AcceptShared(const Call& call) {
    const QString account = call.Account("userID");
    const QString resource = QString::number(call.Number("resourceID"));
    call.database.Transaction([&] {
        if (Holding(call, account, resource) != "offered") {
            throw Refusal{kNotFound, "The resource is not offered to this account"};
        }
        // An offer takes no space, so the size begins to count for this account only now.
        if (!HasRoom(call, account, SizeOf(call, resource))) {
            throw Refusal{kNoRoom, "There is no room in the cloud"};
        }
        // The new time puts the share at the end of the accepted list. A second call finds the
        // kind 'accepted' and is refused.
        call.database.Run("UPDATE holdings SET kind = 'accepted', since = ? WHERE account = ? AND resource = ?",
                          {QString::number(QDateTime::currentMSecsSinceEpoch()), account, resource});
    });
    return Answer(kDone, "OK");
}

/// The request names no sender, so a resource is offered only to friends of an account that has it in its cloud.
QByteArray ShareResource(const Call& call) {
    const QString resource = QString::number(call.Number("rID"));
    QStringList recipients;
    for (const QString& text : call.Fields("users[]")) {
        bool isNumber = false;
        // A number too large for 64 bits clears the flag too and is refused like any other text.
        const qint64 id = text.toLongLong(&isNumber);
        if (!isNumber || id < 0) {
            throw Refusal{.message = "The field users[] must hold account numbers"};
        }
        // Comparing the number written anew makes "7" and "007" one recipient.
        if (!recipients.contains(QString::number(id))) {
            recipients.append(QString::number(id));
        }
    }
    // Counted after duplicates are dropped, so 101 fields that name 100 accounts pass.
    if (recipients.size() > kMostRecipients) {
        throw Refusal{.message = "A resource is shared with at most 100 friends at once"};
    }
    call.database.Transaction([&] {
        for (const QString& recipient : recipients) {
            // One side of the join is an account that has the resource, the other its friend, the
            // recipient. An account to which it is merely offered cannot vouch for passing it on.
            // One recipient without such a link ends the whole request.
            const QString linked = call.database.Run(
                R"(SELECT COUNT(*) FROM holdings h JOIN friends f ON f.account = h.account
                   WHERE h.resource = ? AND h.kind IN ('mine', 'accepted') AND f.friend = ?)",
                {resource, recipient})[0][0];
            if (linked == "0") {
                throw Refusal{kNotFound, "Account " + recipient + " is no friend of one who has the resource"};
            }
            // A recipient who already holds the resource keeps the holding as it is, so sharing
            // again does not turn an accepted share back into an offer.
            call.database.Run(
                "INSERT INTO holdings (account, resource, kind, since) VALUES (?, ?, 'offered', ?) ON CONFLICT DO "
                "NOTHING",
                {recipient, resource, QString::number(QDateTime::currentMSecsSinceEpoch())});
        }
    });
    return Answer(kDone, "OK");
}

QByteArray GetResources(const Call& call) {
    // Must come before the queries below, so that they see the current catalogue.
    PublishCatalogue(call);
    // Keeps the part before the first hyphen or underscore: "pt-BR" becomes "pt" and "de_AT"
    // becomes "de".
    QString language = call.Field("language").toLower().section(u'-', 0, 0).section(u'_', 0, 0);
    if (call.database.Run("SELECT COUNT(*) FROM resources WHERE language = ?", {language})[0][0] == "0") {
        language = kDefaultLanguage;
    }
    Json categories = Json::array();
    // Categories follow their lowest id: one with the ids 4 and 9 comes before one with 5 and 6.
    for (const QStringList& category : call.database.Run(
             "SELECT category FROM resources WHERE language = ? GROUP BY category ORDER BY MIN(id)", {language})) {
        categories.push_back(
            {{"name", Text(category[0])},
             {"resources",
              ResourceRecords(call.database, "SELECT id FROM resources WHERE language = ? AND category = ? ORDER BY id",
                              {language, category[0]})}});
    }
    return Answer(kDone, "OK", Dump(categories));
}

// Gives the id in a field as text, provided it belongs to the catalogue, whose entries are the
// resources with a language. An account's own uploads have none and are refused here, so they
// cannot be graded.
QString Published(const Call& call, const QString& field) {
    const QString resource = QString::number(call.Number(field));
    if (call.database.Run("SELECT COUNT(*) FROM resources WHERE id = ? AND language IS NOT NULL", {resource})[0][0] ==
        "0") {
        throw Refusal{kNotFound, "The catalogue has no resource " + resource};
    }
    return resource;
}

QByteArray AcceptAsMine(const Call& call) {
    const QString account = call.Account("userID");
    const QString resource = Published(call, "resourceID");
    call.database.Transaction([&] {
        const QString held = Holding(call, account, resource);
        if (held == "mine" || held == "accepted") {
            // Leaves only the lambda, so the request is still answered with OK. The holding keeps
            // its kind and time, and its size is not checked a second time.
            return;
        }
        if (!HasRoom(call, account, SizeOf(call, resource))) {
            throw Refusal{kNoRoom, "There is no room in the cloud"};
        }
        // The conflict arises when the resource was offered to the account by a friend; that offer
        // then becomes its own holding.
        call.database.Run(
            R"(INSERT INTO holdings (account, resource, kind, since) VALUES (?1, ?2, 'mine', ?3)
               ON CONFLICT DO UPDATE SET kind = 'mine', since = ?3)",
            {account, resource, QString::number(QDateTime::currentMSecsSinceEpoch())});
    });
    return Answer(kDone, "OK");
}

QByteArray GetMyGrade(const Call& call) {
    const QList<QStringList> rows = call.database.Run("SELECT grade FROM grades WHERE account = ? AND resource = ?",
                                                      {call.Account("user"), Published(call, "resource")});
    // Grades start at 1, so "0" tells that this account has given none. The answer is a JSON
    // string, not a number.
    return Answer(kDone, "OK", Dump(Text(rows.isEmpty() ? "0" : rows[0][0])));
}

QByteArray SetMyGrade(const Call& call) {
    const QString account = call.Account("user");
    const QString resource = Published(call, "resource");
    const int grade = Code(call, "grade", kMostStars);
    // An account has one grade for each resource. Changing a 3 to a 5 raises the sum by 2 and
    // leaves the count as it was.
    call.database.Run(
        "INSERT INTO grades (account, resource, grade) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET grade = ?3",
        {account, resource, QString::number(grade)});
    return Answer(kDone, "OK");
}

}  // namespace

// The names are what a request gives as its method, so they must match the client's spelling
// exactly.
void AddResourceMethods(MethodTable& table) {
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, Method>>{
             {"AcceptAsMine", AcceptAsMine},
             {"AcceptShared", AcceptShared},
             {"AddComplexResource", AddComplexResource},
             {"AddSingleResource", AddSingleResource},
             {"DeclineShared", DeclineShared},
             {"DeleteResource", DeleteResource},
             {"GetCloudStatus", GetCloudStatus},
             {"GetMyGrade", GetMyGrade},
             {"GetMyResources", GetMyResources},
             {"GetResources", GetResources},
             {"GetSharedWithMe", GetSharedWithMe},
             {"GetSharedWithMeNoAccepted", GetSharedWithMeNoAccepted},
             {"SetMyGrade", SetMyGrade},
             {"ShareResource", ShareResource},
         }) {
        table.insert(name, method);
    }
}

}  // namespace ovra::service

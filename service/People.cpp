#include <QDateTime>

#include "service/Records.h"

// Friends, conversations and messages.
namespace ovra::service {
namespace {

constexpr int kNotFound = 404;
constexpr int kForbidden = 403;
constexpr int kTooLarge = 413;
/// What "AddMessage" answers when the sender's space is full.
constexpr int kNoRoom = -1;

constexpr qsizetype kLongestKey = 200;
constexpr qsizetype kLongestTitle = 200;
constexpr qsizetype kLongestContent = 10'000;
constexpr qsizetype kMostRecipients = 100;
constexpr qsizetype kMostAttachments = 20;
constexpr qint64 kLargestPicture = 10 * 1024 * 1024;
/// Of one page of a conversation, and of one answer to the poller.
constexpr qint64 kLongestPage = 100;

/// The file name below "files/contacts/", or an empty text.
QString AvatarOf(const Call& call, const QString& account) {
    const QList<QStringList> rows = call.database.Run("SELECT file FROM avatars WHERE account = ?", {account});
    return rows.isEmpty() ? QString() : rows[0][0].section(u'/', -1);
}

QStringList Friends(const Call& call, const QString& account) {
    QStringList ids;
    for (const QStringList& row :
         call.database.Run("SELECT friend FROM friends WHERE account = ? ORDER BY friend", {account})) {
        ids.append(row[0]);
    }
    return ids;
}

QString NameOf(const Call& call, const QString& account) {
    return call.database.Run("SELECT name FROM accounts WHERE id = ?", {account})[0][0];
}

/// The two ids of a conversation, the lower first.
QStringList Pair(const QString& one, const QString& other) {
    return one.toLongLong() < other.toLongLong() ? QStringList{one, other} : QStringList{other, one};
}

QByteArray GetMyFriends(const Call& call) {
    const QString account = call.Account("cid");
    Json contacts = Json::array();
    for (const QString& id : Friends(call, account)) {
        contacts.push_back(
            {{"id", Text(id)}, {"name", Text(NameOf(call, id))}, {"pushid", ""}, {"avatar", Text(AvatarOf(call, id))}});
    }
    return Answer(kFound, "OK", Dump(contacts));
}

QByteArray GetAllClients(const Call& call) {
    const QString account = call.Account("id");
    Json clients = Json::array();
    for (const QString& id : Friends(call, account)) {
        clients.push_back({{"id", Text(id)}, {"name", Text(NameOf(call, id))}});
    }
    return Answer(kFound, "OK", Dump(clients));
}

/// Links both accounts, and opens their conversation, so that the chat of a new friend is there to write in.
QByteArray AddFriend(const Call& call) {
    const QString account = call.Account("cid");
    const QString key = BoundedField(call, "client_key", kLongestKey).trimmed().toUpper();
    const QList<QStringList> found = call.database.Run("SELECT id, name FROM accounts WHERE friend_key = ?", {key});
    if (found.isEmpty()) {
        return Answer(kNotFound, "ERR_NO_CLIENTS_WITH_KEY");
    }
    const QString other = found[0][0];
    if (other == account) {
        return Answer(kForbidden, "ERR_OWN_KEY");
    }
    call.database.Transaction([&] {
        call.database.Run("INSERT INTO friends (account, friend) VALUES (?1, ?2), (?2, ?1) ON CONFLICT DO NOTHING",
                          {account, other});
        call.database.Run("INSERT INTO conversations (low, high) VALUES (?, ?) ON CONFLICT DO NOTHING",
                          Pair(account, other));
    });
    return Answer(kFound, "OK", Dump({{"name", Text(found[0][1])}}));
}

/// Their conversation stays, so that neither loses what was written.
QByteArray DeleteFriend(const Call& call) {
    const QString other = call.Account("cid1");
    const QString account = call.Account("cid2");
    call.database.Run("DELETE FROM friends WHERE (account = ?1 AND friend = ?2) OR (account = ?2 AND friend = ?1)",
                      {account, other});
    return Answer(kFound, "OK");
}

QByteArray CheckForNewMessage(const Call& call) {
    const QString account = call.Account("user");
    Json messages = Json::array();
    for (const QStringList& row :
         call.database.Run("SELECT id, sender FROM messages WHERE receiver = ? AND id > ? ORDER BY id LIMIT ?",
                           {account, QString::number(call.Number("last_message")), QString::number(kLongestPage)})) {
        messages.push_back({{"id", Text(row[0])}, {"from_user", Text(row[1])}});
    }
    return Answer(kDone, "OK", Dump(messages));
}

QByteArray GetMyConversations(const Call& call) {
    const QString account = call.Account("id");
    Json conversations = Json::array();
    for (const QStringList& row : call.database.Run(
             R"(SELECT CASE WHEN c.low = ?1 THEN c.high ELSE c.low END AS partner, a.name,
                       (SELECT COUNT(*) FROM messages m WHERE (m.sender = c.low AND m.receiver = c.high)
                                                          OR (m.sender = c.high AND m.receiver = c.low)) AS counter,
                       (SELECT MAX(m.id) FROM messages m WHERE (m.sender = c.low AND m.receiver = c.high)
                                                            OR (m.sender = c.high AND m.receiver = c.low)) AS newest
                FROM conversations c JOIN accounts a ON a.id = (CASE WHEN c.low = ?1 THEN c.high ELSE c.low END)
                WHERE c.low = ?1 OR c.high = ?1
                ORDER BY newest IS NULL, newest DESC, partner)",
             {account})) {
        conversations.push_back({{"id", Text(row[0])},
                                 {"client", Text(row[1])},
                                 {"counter", Text(row[2])},
                                 {"avatar", Text(AvatarOf(call, row[0]))},
                                 {"pushid", ""}});
    }
    return Answer(kDone, "OK", Dump(conversations));
}

Json MessageRecord(const Call& call, const QStringList& row) {
    Json resources = ResourceRecords(call.database,
                                     "SELECT resource FROM attachments WHERE message = ? ORDER BY position", {row[0]});
    return {{"id", Text(row[0])},           {"title", Text(row[1])},
            {"content", Text(row[2])},      {"date", Text(row[3])},
            {"from_user", Text(row[4])},    {"from_user_id", Text(row[5])},
            {"sentenceFile", Text(row[6])}, {"resources", std::move(resources)}};
}

QByteArray GetMessagesFromConversation(const Call& call) {
    const QString account = call.Account("from");
    const QString partner = call.Account("to");
    const qint64 range = std::clamp<qint64>(call.Number("range"), 0, kLongestPage);
    Json messages = Json::array();
    for (const QStringList& row : call.database.Run(
             R"(SELECT m.id, m.title, m.content, m.sent, a.name, m.sender, m.picture
                FROM messages m JOIN accounts a ON a.id = m.sender
                WHERE (m.sender = ?1 AND m.receiver = ?2) OR (m.sender = ?2 AND m.receiver = ?1)
                ORDER BY m.id DESC LIMIT ?3 OFFSET ?4)",
             {account, partner, QString::number(range), QString::number(call.Number("counter"))})) {
        messages.push_back(MessageRecord(call, row));
    }
    return Answer(kDone, "OK", Dump(messages));
}

struct Letter {
    QString sender;
    QStringList recipients;
    QString title;
    QString content;
    QStringList resources;
    QByteArray picture;
};

/// Stores one copy for each recipient, each counted in the sender's space.
QByteArray Send(const Call& call, const Letter& letter) {
    if (letter.recipients.isEmpty() || letter.recipients.size() > kMostRecipients) {
        throw Refusal{.message = "A message goes to 1 to 100 friends"};
    }
    if (!letter.picture.isEmpty() &&
        (letter.picture.size() >= kLargestPicture || !letter.picture.startsWith("\xff\xd8\xff"))) {
        throw Refusal{kTooLarge, "The picture of a message is a JPEG smaller than 10 MB"};
    }
    const qint64 size = letter.title.toUtf8().size() + letter.content.toUtf8().size() + letter.picture.size();
    QStringList stored;
    bool hasRoom = true;
    try {
        call.database.Transaction([&] {
            for (const QString& recipient : letter.recipients) {
                if (call.database
                        .Run("SELECT 1 FROM friends WHERE account = ? AND friend = ?", {letter.sender, recipient})
                        .isEmpty()) {
                    throw Refusal{kForbidden, "Account " + recipient + " is no friend of the sender"};
                }
            }
            for (const QString& resource : letter.resources) {
                if (call.database
                        .Run("SELECT 1 FROM holdings WHERE account = ? AND resource = ? AND kind IN ('mine', "
                             "'accepted')",
                             {letter.sender, resource})
                        .isEmpty()) {
                    throw Refusal{kNotFound, "The sender has no resource " + resource};
                }
            }
            if (!HasRoom(call, letter.sender, size * letter.recipients.size())) {
                hasRoom = false;
                return;
            }
            const QString now = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
            for (const QString& recipient : letter.recipients) {
                const QString picture =
                    letter.picture.isEmpty()
                        ? QString()
                        : stored.emplace_back(call.files.Store(Files::Kind::Message, letter.picture, "jpg"));
                call.database.Run("INSERT INTO conversations (low, high) VALUES (?, ?) ON CONFLICT DO NOTHING",
                                  Pair(letter.sender, recipient));
                const QString id = call.database.Run(
                    R"(INSERT INTO messages (sender, receiver, title, content, sent, picture, size)
                       VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id)",
                    {letter.sender, recipient, letter.title, letter.content, now, picture,
                     QString::number(size)})[0][0];
                for (qsizetype i = 0; i < letter.resources.size(); ++i) {
                    call.database.Run("INSERT INTO attachments (message, resource, position) VALUES (?, ?, ?)",
                                      {id, letter.resources[i], QString::number(i)});
                }
            }
        });
    } catch (...) {
        for (const QString& address : stored) {
            call.files.Remove(address);
        }
        throw;
    }
    return hasRoom ? Answer(kFound, "OK") : Answer(kNoRoom, "There is no room in the cloud");
}

QStringList Numbers(const Call& call, const QString& name, qsizetype most) {
    QStringList numbers;
    if (!call.Has(name)) {
        return numbers;
    }
    for (const QString& text : call.Fields(name)) {
        bool isNumber = false;
        const qint64 number = text.toLongLong(&isNumber);
        if (!isNumber || number < 0) {
            throw Refusal{.message = "The field " + name + " must hold whole numbers"};
        }
        if (!numbers.contains(QString::number(number))) {
            numbers.append(QString::number(number));
        }
    }
    if (numbers.size() > most) {
        throw Refusal{.message = "The field " + name + " is given too often"};
    }
    return numbers;
}

/// Two forms: the chat's and the composer's name the sender "from_user", the simple screen's "id".
QByteArray AddMessage(const Call& call) {
    Letter letter{.title = BoundedField(call, "title", kLongestTitle),
                  .content = BoundedField(call, "content", kLongestContent)};
    if (call.Has("from_user")) {
        letter.sender = call.Account("from_user");
        letter.recipients = Numbers(call, "to_user[]", kMostRecipients);
        letter.resources = Numbers(call, "resources[]", kMostAttachments);
        letter.picture = call.Has("file") ? call.Upload("file") : QByteArray();
    } else {
        letter.sender = call.Account("id");
        letter.recipients = {call.Account("to_user")};
    }
    for (const QString& recipient : letter.recipients) {
        if (recipient == letter.sender) {
            throw Refusal{.message = "A message goes to another account"};
        }
    }
    return Send(call, letter);
}

/// The request names only the message, so any holder of the key may delete any message.
QByteArray ForceDeleteMessage(const Call& call) {
    const QString id = QString::number(call.Number("id"));
    const QList<QStringList> rows = call.database.Run("DELETE FROM messages WHERE id = ? RETURNING picture", {id});
    if (rows.isEmpty()) {
        throw Refusal{kNotFound, "There is no message " + id};
    }
    if (!rows[0][0].isEmpty()) {
        call.files.Remove(rows[0][0]);
    }
    return Answer(kFound, "OK");
}

}  // namespace

void AddPeopleMethods(MethodTable& table) {
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, Method>>{
             {"AddFriend", AddFriend},
             {"AddMessage", AddMessage},
             {"CheckForNewMessage", CheckForNewMessage},
             {"DeleteFriend", DeleteFriend},
             {"ForceDeleteMessage", ForceDeleteMessage},
             {"GetAllClients", GetAllClients},
             {"GetMessagesFromConversation", GetMessagesFromConversation},
             {"GetMyConversations", GetMyConversations},
             {"GetMyFriends", GetMyFriends},
         }) {
        table.insert(name, method);
    }
}

}  // namespace ovra::service

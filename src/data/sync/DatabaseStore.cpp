/*
 * Keeps the database document in one file and its hash in the preferences, and asks the web
 * service for a newer one. An update takes two steps: `RequestUpdate` sends the stored hash, has
 * the answer parsed on a job and hands the caller an `UpdateReply`; the caller then gives a new
 * database to `Write`. Until that second call, both the file and the hash stay as they were.
 */
#include "data/sync/DatabaseStore.h"

#include "framework/files/IO.h"
#include "framework/net/ServerAnswer.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/Async.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"

namespace ovra::DatabaseStore {
namespace {

constexpr auto kHashKey = "hash";

QString FilePath() {
    return Profile::DataPath("AppStruct");
}

// A default-built `UpdateReply` is of kind `Refused`, so each bare `return {}` below reports a
// refusal.
UpdateReply ParseReply(const QString& text) {
    QByteArray document = text.toUtf8();
    DatabaseReply reply = ParseDatabaseReply(document);
    if (reply.code == ServerAnswer::kDone) {
        return {UpdateReply::Kind::Current};
    }
    // A reply that could not be read has no code, and an empty optional equals neither constant,
    // so it ends here too, with the fallback text in the log.
    if (reply.code != ServerAnswer::kFound) {
        Log::Info(reply.message.value_or("The reply to the database request cannot be read"));
        return {};
    }
    if (!reply.database) {
        Log::Warning("The web service sent a database that cannot be used");
        return {};
    }
    // Kept as it came: the file is read by the same reader, which would make the same database of it.
    return {UpdateReply::Kind::NewDatabase, *std::move(reply.database), std::move(document)};
}

}  // namespace

void Read(const QObject* owner, std::optional<int> language, std::function<void(std::optional<Database>)> callback) {
    // The path is worked out before the job starts, and the job holds copies of all that it uses.
    const auto read = [path = FilePath(), language] {
        // A file that cannot be read becomes empty bytes. These are no JSON, so the parser answers
        // none and the callback still comes.
        return ParseDatabaseIn(IO::BytesFromFile(path).value_or(QByteArray()), language);
    };
    // It comes as soon as it is read, ahead of the jobs that wait, rather than in the frame after: the start waits for
    // it.
    Async::Promptly(owner, Async::Lane::Urgent, read, std::move(callback));
}

std::optional<PicLanguage> ReadWords(int language) {
    auto words = ParseDatabaseWords(IO::BytesFromFile(FilePath()).value_or(QByteArray()), language);
    if (!words) {
        Log::Warning(QString("The words of language %1 could not be read from the database").arg(language));
    }
    return words;
}

std::optional<OrderedMap<int, PicLanguage>> ReadEveryLanguage() {
    auto words = ParseEveryLanguage(IO::BytesFromFile(FilePath()).value_or(QByteArray()));
    if (!words) {
        Log::Warning("The words of the database could not be read");
    }
    return words;
}

bool HasFile() {
    // Qt gives a missing file the size 0, so a missing and an empty file get the same answer.
    return QFileInfo(FilePath()).size() > 0;
}

void ForgetHash() {
    Preferences::DeleteKey(kHashKey);
}

void RequestUpdate(const QObject* owner, const QString& deviceID, std::function<void(UpdateReply)> callback) {
    const Form form{{"hash", Preferences::GetString(kHashKey)},
                    {"version", ""},
                    {"userID", QString::number(UserConfig::Instance()->USER_ID)},
                    {"deviceID", deviceID}};
    const auto onReply = [owner, callback = std::move(callback)](bool success, const QString& text) {
        if (!success) {
            callback({UpdateReply::Kind::Unreachable});
            return;
        }
        Log::Info("Data from server - success");
        // The job takes its own copy of the text, since the reference is only lent to this
        // handler.
        Async::OperationToDo(
            owner, [text] { return ParseReply(text); }, callback);
    };
    ServerManager::SendForm(owner, form, ServerManager::MethodUrl("GetData"), onReply);
}

bool Write(const UpdateReply& reply) {
    const bool written = IO::SaveToFile(FilePath(), reply.document);
    if (written) {
        // With the hash stored after a failed write, the next request would name a database that
        // the disk does not hold.
        Preferences::SetString(kHashKey, reply.database.hash);
    }
    return written;
}

}  // namespace ovra::DatabaseStore

#pragma once

#include <QObject>

#include "data/sync/Database.h"
#include "framework/scene/Callbacks.h"

namespace ovra {

/// What the web service answered when asked for a newer database.
struct UpdateReply {
    enum class Kind { Unreachable, Refused, Current, NewDatabase };

    Kind kind = Kind::Refused;
    /// These two come with a new database, which has been checked.
    Database database;
    QByteArray document;
};

/// The database's file and its hash, and the request that renews them. Documents are parsed on a background job.
namespace DatabaseStore {

/// Answers none when the file is missing or cannot be used. Of the words, only those of `language` are read (see
/// `ParseDatabaseIn`); `ReadWords` reads the others when they are needed.
void Read(const QObject* owner, std::optional<int> language, std::function<void(std::optional<Database>)> callback);
/// The words of one language, read from the file at once; none when it cannot be read.
[[nodiscard]] std::optional<PicLanguage> ReadWords(int language);
[[nodiscard]] std::optional<OrderedMap<int, PicLanguage>> ReadEveryLanguage();
[[nodiscard]] bool HasFile();
/// Makes the next request fetch the whole database.
void ForgetHash();

void RequestUpdate(const QObject* owner, const QString& deviceID, std::function<void(UpdateReply)> callback);
/// The hash is stored only once the file is written.
bool Write(const UpdateReply& reply);

}  // namespace DatabaseStore
}  // namespace ovra

#pragma once

#include <nlohmann/json.hpp>

#include "service/Methods.h"

// What the methods of resources and of messages share: the records they answer and the rules of the cloud space.
namespace ovra::service {

using Json = nlohmann::ordered_json;

[[nodiscard]] QByteArray Dump(const Json& json);
[[nodiscard]] inline std::string Text(const QString& text) {
    return text.toStdString();
}

/// One resource with its grade and files, as the resource lists give it.
[[nodiscard]] Json ResourceRecord(Database& database, const QString& id);
/// The records of a query whose first column is a resource's id.
[[nodiscard]] Json ResourceRecords(Database& database, const char* sql, const QStringList& values);

/// What an account uses: its own resources and the shares it accepted, then its messages.
struct Space {
    qint64 resources = 0;
    qint64 messages = 0;
};
[[nodiscard]] Space UsedSpace(Database& database, const QString& account);
/// Whether `more` bytes still fit in the account's space.
[[nodiscard]] bool HasRoom(const Call& call, const QString& account, qint64 more);

/// Deletes a resource that no account holds, no message carries and the catalogue no longer lists, and answers the
/// addresses of its files, to be removed once the change is stored.
[[nodiscard]] QStringList DropIfUnused(Database& database, const QString& resource);

/// Brings the published resources up to the catalogue that was built with the vocabulary, once for each new build.
void PublishCatalogue(const Call& call);

/// A text field of at most `longest` characters.
[[nodiscard]] QString BoundedField(const Call& call, const QString& name, qsizetype longest);

}  // namespace ovra::service

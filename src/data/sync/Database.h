#pragma once

#include <QSet>

#include "data/symbols/Pictogram.h"

namespace ovra {

/// The symbol database as the web service sent it, before the user's layer is merged in.
struct Database {
    QString hash;
    PictogramTable pictograms;
    /// By language id, in the order the languages were first met.
    OrderedMap<int, PicLanguage> languages;
    /// The languages whose words were left in the document: their tables are empty until read from it.
    QSet<int> unreadLanguages;
    /// The names of the pictures that the web service must provide, each once.
    QStringList pictures;
};

/// The web service's reply to a request for the database, as far as the app reads it.
struct DatabaseReply {
    std::optional<int> code;
    std::optional<QString> message;
    /// Read only from a reply whose code says that it holds a database.
    std::optional<Database> database;
};

/// Checks a database document and turns it into tables. It touches nothing else, so it may run as a background job.
/// None when the bytes are no JSON or nest deeper than `ParseJson` allows, when a required table or the root is
/// missing, or when a symbol cannot be read. A row that cannot be read is skipped.
[[nodiscard]] std::optional<Database> ParseDatabase(QByteArrayView document);
/// The same, keeping the words of one language only: `language`, or the first that the document lists when that is
/// none. The other languages are known, and listed as unread.
[[nodiscard]] std::optional<Database> ParseDatabaseIn(QByteArrayView document, std::optional<int> language);
/// The words of one language of a database document; none when the document cannot be read as one. A language that
/// the document lacks has an empty table.
[[nodiscard]] std::optional<PicLanguage> ParseDatabaseWords(QByteArrayView document, int language);
/// The words of every language, by language id.
[[nodiscard]] std::optional<OrderedMap<int, PicLanguage>> ParseEveryLanguage(QByteArrayView document);
[[nodiscard]] DatabaseReply ParseDatabaseReply(QByteArrayView reply);

/// The same value as `ParseJson` makes of the same bytes, in about a third of its time: for the larger documents that
/// the start waits for.
[[nodiscard]] std::optional<Json> ReadJson(QByteArrayView bytes);

}  // namespace ovra

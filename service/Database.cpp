/*
 * Runs SQL for the service over one SQLite connection, which is opened by the first statement and
 * guarded by a mutex. Values go in and rows come out as text. `Transaction` wraps several `Run`
 * calls and keeps the mutex throughout, so the same thread must be able to lock it again. Errors
 * come out as exceptions, save that a damaged file is put aside and replaced by an empty database.
 */
#include "service/Database.h"

#include <QDateTime>
#include <QDir>

#include <sqlite3.h>

#include "service/Files.h"

namespace ovra::service {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT NOT NULL UNIQUE, name TEXT NOT NULL, friend_key TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS reports (
        id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, received TEXT DEFAULT CURRENT_TIMESTAMP, body TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS avatars (account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, file TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS resources (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, description TEXT NOT NULL, type INTEGER NOT NULL,
        size INTEGER NOT NULL, hash TEXT NOT NULL, icon TEXT NOT NULL DEFAULT '',
        language TEXT, category TEXT, seed TEXT);
    CREATE TABLE IF NOT EXISTS files (
        id INTEGER PRIMARY KEY AUTOINCREMENT, resource INTEGER NOT NULL REFERENCES resources ON DELETE CASCADE,
        type INTEGER NOT NULL, name TEXT NOT NULL, stored TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS holdings (
        account INTEGER NOT NULL REFERENCES accounts, resource INTEGER NOT NULL REFERENCES resources ON DELETE CASCADE,
        kind TEXT NOT NULL CHECK (kind IN ('mine', 'offered', 'accepted')), since INTEGER NOT NULL,
        PRIMARY KEY (account, resource));
    CREATE TABLE IF NOT EXISTS grades (
        account INTEGER NOT NULL REFERENCES accounts, resource INTEGER NOT NULL REFERENCES resources ON DELETE CASCADE,
        grade INTEGER NOT NULL, PRIMARY KEY (account, resource));
    CREATE TABLE IF NOT EXISTS friends (
        account INTEGER NOT NULL REFERENCES accounts, friend INTEGER NOT NULL REFERENCES accounts,
        PRIMARY KEY (account, friend));
    CREATE TABLE IF NOT EXISTS conversations (
        low INTEGER NOT NULL REFERENCES accounts, high INTEGER NOT NULL REFERENCES accounts, PRIMARY KEY (low, high));
    CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER NOT NULL REFERENCES accounts,
        receiver INTEGER NOT NULL REFERENCES accounts, title TEXT NOT NULL, content TEXT NOT NULL,
        sent TEXT NOT NULL, picture TEXT NOT NULL DEFAULT '', size INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS messages_by_pair ON messages (sender, receiver);
    CREATE INDEX IF NOT EXISTS messages_by_receiver ON messages (receiver, id);
    CREATE TABLE IF NOT EXISTS attachments (
        message INTEGER NOT NULL REFERENCES messages ON DELETE CASCADE,
        resource INTEGER NOT NULL REFERENCES resources ON DELETE CASCADE, position INTEGER NOT NULL,
        PRIMARY KEY (message, position));
    CREATE TABLE IF NOT EXISTS state (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    PRAGMA foreign_keys = ON;
)";

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

QList<QStringList> Database::Run(const char* sql, const QStringList& values) {
    const std::scoped_lock lock(mutex_);
    if (!connection_) {
        Open();
    }
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement of the text is compiled; anything after it would be ignored.
    int status = sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr);
    // Finalizes on every way out. When the error is thrown below, its message is read before this
    // runs.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    for (int i = 0; i < values.size() && status == SQLITE_OK; ++i) {
        const QByteArray text = values[i].toUtf8();
        // Parameters count from 1. Everything is bound as text, and an INTEGER column turns "5"
        // into 5 when storing it. SQLite must take its own copy, since `text` ends with each turn.
        status = sqlite3_bind_text(prepared, i + 1, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    QList<QStringList> rows;
    // A failed prepare or bind skips the stepping and keeps its status for the check below.
    while ((status == SQLITE_OK || status == SQLITE_ROW) && (status = sqlite3_step(prepared)) == SQLITE_ROW) {
        QStringList& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // A NULL column gives a null string, which `isEmpty` does not tell from an empty text.
            row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column))));
        }
    }
    if (status != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    const std::scoped_lock lock(mutex_);
    // IMMEDIATE takes the write lock at the start, so what the work reads cannot be changed by
    // another connection before it writes. It stands outside the `try`, as a failed BEGIN leaves
    // nothing to roll back. Transactions do not nest: a second BEGIN fails, and the outer one
    // rolls back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
    } catch (...) {
        Run("ROLLBACK");
        throw;
    }
    Run("COMMIT");
}

void Database::Open() {
    MakePrivateFolder(QFileInfo(path_).absolutePath());
    int status = Prepare();
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
        // Closed before the file is renamed, so that the second `Prepare` creates a new one at the
        // old path. The time in the name keeps earlier damaged files apart.
        connection_.reset();
        QFile::rename(path_, path_ + ".damaged" + QString::number(QDateTime::currentSecsSinceEpoch()));
        status = Prepare();
    }
    if (status != SQLITE_OK) {
        // `Run` opens only when there is no connection, so dropping this one lets the next call
        // try again.
        connection_.reset();
        throw std::runtime_error(sqlite3_errstr(status));
    }
}

int Database::Prepare() {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(QFile::encodeName(path_).constData(), &opened);
    // Stored before the status is looked at, since SQLite usually hands out a handle even when
    // opening fails, and that must be closed too.
    connection_ = {opened, sqlite3_close};
    if (status != SQLITE_OK) {
        return status;
    }
    // Its journals take the database's own permissions.
    MakePrivateFile(path_);
    // Set before the schema, which may itself have to wait for another process's lock.
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    // Opening does not yet read the file, so damage first shows in the status of these statements.
    return sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr);
}

}  // namespace ovra::service

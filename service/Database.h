#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <QList>
#include <QStringList>

struct sqlite3;

namespace ovra::service {

/// The service's SQLite file. It is opened at the first question, so that a full disk fails only the methods that
/// store something.
class Database {
public:
    explicit Database(QString path) : path_(std::move(path)) {}

    /// Runs one statement with `values` in place of its "?" marks. Throws `std::runtime_error`. Safe on any thread.
    QList<QStringList> Run(const char* sql, const QStringList& values = {});
    /// Runs `work` as one transaction, which no other thread's statement interrupts: all of it is stored, or none
    /// when it throws.
    void Transaction(const std::function<void()>& work);

private:
    void Open();
    int Prepare();

    QString path_;
    std::recursive_mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, nullptr};
};

}  // namespace ovra::service

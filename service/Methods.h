#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include "service/Database.h"
#include "service/Files.h"

// The methods of the web service. To add one, write its function and name it in the table of its file.
namespace ovra::service {

/// Thrown to turn a request down. A method checks all of its input before it changes anything.
struct Refusal {
    int status = 400;
    QString message;
};

/// One request, with a good key.
struct Call {
    QList<std::pair<QString, QString>> fields;
    /// The file parts of a multipart form, by their field names.
    QList<std::pair<QString, QByteArray>> uploads;
    Database& database;
    const Files& files;
    QString vocabularyFolder;
    /// Of every account, in bytes.
    qint64 maxSpace = 0;

    /// These refuse the call when the field is missing.
    [[nodiscard]] QString Field(const QString& name) const { return Fields(name).constFirst(); }
    [[nodiscard]] QStringList Fields(const QString& name) const;
    /// A decimal whole number from 0 up.
    [[nodiscard]] qint64 Number(const QString& name) const;
    /// The number of an account that exists.
    [[nodiscard]] QString Account(const QString& name) const;
    [[nodiscard]] bool Has(const QString& name) const;
    /// A file part, or a text field when the client sent the bytes as one.
    [[nodiscard]] QByteArray Upload(const QString& name) const;
};

/// Answers the body of the reply.
using Method = QByteArray (*)(const Call&);
using MethodTable = QHash<QString, Method>;

/// Null for an unknown name.
[[nodiscard]] Method FindMethod(const QString& name);

/// The tables of the files that hold the methods.
void AddResourceMethods(MethodTable& table);
void AddPeopleMethods(MethodTable& table);

/// The id, name and friend key of the login's account, made when there is none. Throws a `Refusal` for a login that
/// is empty or longer than 50 characters.
[[nodiscard]] QStringList EnsureAccount(Database& database, const QString& login);

/// The envelope of an answer; `data` is JSON text.
[[nodiscard]] QByteArray Answer(int code, const QString& message, const QByteArray& data = "null");

/// The codes of success: the resource methods answer 100, those of friends and messages 200.
constexpr int kDone = 100;
constexpr int kFound = 200;

}  // namespace ovra::service

#pragma once

#include <QByteArray>
#include <QList>

#include "service/Database.h"

// The methods of the web service. To add one, write its function and name it in the table in Methods.cpp.
namespace ovra::service {

/// Thrown to turn a request down. A method checks all of its input before it changes anything.
struct Refusal {
    int status = 400;
    QString message;
};

/// One request, with a good key.
struct Call {
    QList<std::pair<QString, QString>> fields;
    Database& database;
    QString vocabularyFolder;

    /// These two refuse the call when the field is missing.
    [[nodiscard]] QString Field(const QString& name) const { return Fields(name).constFirst(); }
    [[nodiscard]] QStringList Fields(const QString& name) const;
};

/// Answers the body of the reply.
using Method = QByteArray (*)(const Call&);

/// Null for an unknown name.
[[nodiscard]] Method FindMethod(const QString& name);

/// The envelope of an answer; `data` is JSON text.
[[nodiscard]] QByteArray Answer(int code, const QString& message, const QByteArray& data = "null");

}  // namespace ovra::service

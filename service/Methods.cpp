#include "service/Methods.h"

#include <algorithm>

#include <QFile>
#include <QHash>
#include <QUuid>

#include <nlohmann/json.hpp>

namespace ovra::service {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kUnavailable = 503;

constexpr qsizetype kLongestLogin = 50;
constexpr qsizetype kFriendKeyLength = 8;
constexpr QByteArrayView kPngSignature{"\x89PNG\r\n\x1a\n", 8};
/// Of each kind of report; older ones give way.
constexpr int kStoredBytes = 8 * 1024 * 1024;

QByteArray Dump(const Json& json) {
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// Answers the report's number.
QString Store(Database& database, const QString& kind, const QString& body) {
    const QString id = database.Run("INSERT INTO reports (kind, body) VALUES (?, ?) RETURNING id", {kind, body})[0][0];
    database.Run(R"(DELETE FROM reports WHERE id IN (
                        SELECT id FROM (SELECT id, SUM(LENGTH(CAST(body AS BLOB))) OVER (ORDER BY id DESC) AS total
                                        FROM reports WHERE kind = ?)
                        WHERE total > CAST(? AS INTEGER)))",
                 {kind, QString::number(kStoredBytes)});
    return id;
}

QByteArray GetMyInfo(const Call& call) {
    const QStringList account = EnsureAccount(call.database, call.Field("login"));
    return Answer(kFound, "OK",
                  Dump({{"id", account[0].toStdString()},
                        {"name", account[1].toStdString()},
                        {"friend_key", account[2].toStdString()}}));
}

QByteArray GetData(const Call& call) {
    const QByteArray known = R"({"Hash":")" + call.Field("hash").toUtf8() + '"';
    // Read at every call, so that a rebuilt vocabulary reaches a running app.
    QFile file(call.vocabularyFolder + "/database.json");
    if (!file.open(QIODevice::ReadOnly)) {
        throw Refusal{kUnavailable, "There is no vocabulary in " + call.vocabularyFolder};
    }
    return file.peek(known.size()) == known ? Answer(kDone, "Up to date") : Answer(kFound, "OK", file.readAll());
}

/// This service comes with the app, so it knows of no other version.
QByteArray CheckVersion(const Call& call) {
    std::ignore = call.Field("apk_version");
    return Answer(kDone, "OK", "[]");
}

QByteArray Statistics(const Call& call) {
    const QString events = call.Field("statistics");
    if (!events.startsWith(u'[') || !Json::accept(events.toStdString())) {
        throw Refusal{.message = "The statistics must be a JSON array"};
    }
    Store(call.database, "statistics", events);
    return Answer(kDone, "OK");
}

QByteArray ChangeName(const Call& call) {
    const QString id = call.Account("id");
    const QString name = call.Field("name");
    if (name.size() > kLongestLogin) {
        throw Refusal{.message = "A name has at most 50 characters"};
    }
    call.database.Run("UPDATE accounts SET name = ? WHERE id = ?", {name, id});
    return Answer(kDone, "OK");
}

/// The photo comes as a PNG, either as the file part of a multipart form or in base64, the way a URL-encoded form
/// carries bytes. It is kept as the account's avatar, which friends fetch by its address; the one before goes.
QByteArray AddAvatar(const Call& call) {
    const QString id = call.Account("id");
    QByteArray photo = call.Upload("photo");
    if (!photo.startsWith(kPngSignature)) {
        const QByteArray::FromBase64Result decoded =
            QByteArray::fromBase64Encoding(photo, QByteArray::AbortOnBase64DecodingErrors);
        photo = decoded ? decoded.decoded : QByteArray();
    }
    if (!photo.startsWith(kPngSignature)) {
        throw Refusal{.message = "The photo must be a PNG"};
    }
    const QString address = call.files.Store(Files::Kind::Contact, photo, "png");
    const QList<QStringList> old = call.database.Run("SELECT file FROM avatars WHERE account = ?", {id});
    call.database.Run("INSERT INTO avatars (account, file) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET file = ?2",
                      {id, address});
    if (!old.isEmpty()) {
        call.files.Remove(old[0][0]);
    }
    return Answer(kDone, "OK");
}

/// Its whole answer is shown to the user as the error's code.
QByteArray AddErrorInfo(const Call& call) {
    QString id;
    for (const QString& report : call.Fields("forms[]")) {
        id = Store(call.database, "error", report);
    }
    return id.toUtf8();
}

}  // namespace

QStringList EnsureAccount(Database& database, const QString& name) {
    const QString login = name.trimmed();
    if (login.isEmpty() || login.size() > kLongestLogin) {
        throw Refusal{.message = "A login has 1 to 50 characters"};
    }
    const QString friendKey = QUuid::createUuid().toString(QUuid::Id128).first(kFriendKeyLength).toUpper();
    database.Run("INSERT INTO accounts (login, name, friend_key) VALUES (?1, ?1, ?2) ON CONFLICT (login) DO NOTHING",
                 {login, friendKey});
    return database.Run("SELECT id, name, friend_key FROM accounts WHERE login = ?", {login})[0];
}

QStringList Call::Fields(const QString& name) const {
    QStringList values;
    for (const auto& [key, value] : fields) {
        if (key == name) {
            values.append(value);
        }
    }
    if (values.isEmpty()) {
        throw Refusal{.message = "The field " + name + " is missing"};
    }
    return values;
}

qint64 Call::Number(const QString& name) const {
    const QString text = Field(name);
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    // Digits only: no sign, space or other base.
    if (!isNumber || number < 0 || text.isEmpty() || !std::ranges::all_of(text, [](QChar c) { return c.isDigit(); })) {
        throw Refusal{.message = "The field " + name + " must be a whole number"};
    }
    return number;
}

QString Call::Account(const QString& name) const {
    const QString id = QString::number(Number(name));
    if (database.Run("SELECT COUNT(*) FROM accounts WHERE id = ?", {id})[0][0] == "0") {
        throw Refusal{404, "There is no account " + id};
    }
    return id;
}

bool Call::Has(const QString& name) const {
    return std::ranges::any_of(fields, [&](const auto& field) { return field.first == name; }) ||
           std::ranges::any_of(uploads, [&](const auto& upload) { return upload.first == name; });
}

QByteArray Call::Upload(const QString& name) const {
    for (const auto& [key, bytes] : uploads) {
        if (key == name) {
            return bytes;
        }
    }
    return Field(name).toUtf8();
}

Method FindMethod(const QString& name) {
    static const MethodTable methods = [] {
        MethodTable table{
            {"AddAvatar", AddAvatar},       {"AddErrorInfo", AddErrorInfo}, {"ChangeName", ChangeName},
            {"CheckVersion", CheckVersion}, {"GetData", GetData},           {"GetMyInfo", GetMyInfo},
            {"Statistics", Statistics},
        };
        AddResourceMethods(table);
        AddPeopleMethods(table);
        return table;
    }();
    return methods.value(name);
}

QByteArray Answer(int code, const QString& message, const QByteArray& data) {
    return R"({"Code":)" + QByteArray::number(code) + R"(,"Message":)" + Dump(message.toStdString()) + R"(,"Data":)" +
           data + '}';
}

}  // namespace ovra::service

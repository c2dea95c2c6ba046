/*
 * Publishes the catalogue that lies beside the vocabulary as resources in the service's database,
 * once per version of it. The hash at the head of the file is compared with the one in the `state`
 * table; when they differ, one transaction releases the old entries, inserts the new ones and
 * records the hash. Files on disk do not roll back with the database, so new ones are removed
 * after a failure and old ones only after the commit.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QHash>

#include "service/Records.h"

namespace ovra::service {
namespace {

/// The whole of a one-string object in the published binary format, as the app reads a structure file.
QByteArray BinaryString(const QByteArray& utf8) {
    // Lowest byte first: 1 becomes 01 00 00 00 and -1 four times ff.
    const auto int32 = [](QByteArray& bytes, qint32 value) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>((static_cast<quint32>(value) >> (8 * i)) & 0xff);
        }
    };
    QByteArray bytes(1, '\x00');
    int32(bytes, 1);
    int32(bytes, -1);
    int32(bytes, 1);
    int32(bytes, 0);
    bytes += '\x06';
    int32(bytes, 1);
    // The length goes out in groups of 7 bits, lowest first, with the high bit set while more
    // follow: 300 becomes ac 02. The test stands after the append, so an empty text still gets its
    // one zero byte.
    for (auto length = static_cast<quint32>(utf8.size());; length >>= 7) {
        bytes += static_cast<char>((length & 0x7f) | (length > 0x7f ? 0x80 : 0));
        if (length <= 0x7f) {
            break;
        }
    }
    bytes += utf8;
    bytes += '\x0b';
    return bytes;
}

QString Hash(const Call& call) {
    QFile file(call.vocabularyFolder + "/catalogue.json");
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // {"Hash":"<64 digits>", as the build writes it first.
    return QString::fromLatin1(file.peek(9 + 64).sliced(std::min<qsizetype>(9, file.size())));
}

}  // namespace

void PublishCatalogue(const Call& call) {
    const QString hash = Hash(call);
    const auto isCurrent = [&] {
        return !call.database.Run("SELECT 1 FROM state WHERE key = 'catalogue' AND value = ?", {hash}).isEmpty();
    };
    // The usual way out, at the cost of a few bytes read and one query; the catalogue is parsed
    // only past this point.
    if (hash.isEmpty() || isCurrent()) {
        return;
    }
    QFile file(call.vocabularyFolder + "/catalogue.json");
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // ends in the error below.
    const Json catalogue = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!catalogue.is_object() || !catalogue.contains("Languages")) {
        throw std::runtime_error("The catalogue of the vocabulary cannot be read");
    }

    QStringList stored;
    QStringList gone;
    try {
        call.database.Transaction([&] {
            // Another worker may have published it meanwhile.
            if (isCurrent()) {
                return;
            }
            // `Run` returns the ids as a finished list, so the loop may change the tables while it
            // walks them.
            for (const QStringList& row : call.database.Run(
                     "UPDATE resources SET language = NULL, category = NULL WHERE language IS NOT NULL RETURNING id")) {
                gone += DropIfUnused(call.database, row[0]);
            }
            QHash<QString, QString> icons;
            for (const auto& [language, categories] : catalogue["Languages"].items()) {
                for (const Json& category : categories) {
                    for (const Json& resource : category["resources"]) {
                        const QString picture = QString::fromStdString(resource["icon"].get<std::string>());
                        // A picture shared by several resources is stored once. One that cannot be
                        // read is remembered with an empty address, so it is not tried again.
                        if (!icons.contains(picture)) {
                            QFile png(call.vocabularyFolder + '/' + picture);
                            icons[picture] =
                                png.open(QIODevice::ReadOnly)
                                    ? stored.emplace_back(call.files.Store(Files::Kind::Icon, png.readAll(), "png"))
                                    : QString();
                        }
                        // The size and hash stored below are those of these wrapped bytes, not of
                        // the JSON text.
                        const QByteArray bytes =
                            BinaryString(QByteArray::fromStdString(resource["json"].get<std::string>()));
                        const QString address =
                            stored.emplace_back(call.files.Store(Files::Kind::Resource, bytes, "dat"));
                        const QString id = call.database.Run(
                            R"(INSERT INTO resources (name, description, type, size, hash, icon, language, category)
                               VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id)",
                            {QString::fromStdString(resource["name"].get<std::string>()),
                             QString::fromStdString(resource["description"].get<std::string>()),
                             QString::number(resource["type"].get<int>()), QString::number(bytes.size()),
                             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()),
                             icons[picture], QString::fromStdString(language),
                             QString::fromStdString(category["name"].get<std::string>())})[0][0];
                        // Needs the id that the insert above returned, as the row refers to that
                        // resource.
                        call.database.Run(
                            "INSERT INTO files (resource, type, name, stored) VALUES (?, 2, ?, ?)",
                            {id, QString::fromStdString(resource["fileName"].get<std::string>()), address});
                    }
                }
            }
            // Written in the same transaction as the entries, so the hash never stands for a
            // catalogue that is only partly there.
            call.database.Run(
                "INSERT INTO state (key, value) VALUES ('catalogue', ?1) ON CONFLICT DO UPDATE SET value = ?1", {hash});
        });
    } catch (...) {
        // The rows that named these files were rolled back, so nothing would refer to them. Those
        // in `gone` stay, since their old rows are back.
        for (const QString& address : stored) {
            call.files.Remove(address);
        }
        throw;
    }
    // Only after the commit: removed earlier, they would be missing if a rollback brought their
    // rows back.
    for (const QString& address : gone) {
        call.files.Remove(address);
    }
}

}  // namespace ovra::service

/*
 * Turns a password into a text that can be stored, and later checks a password against that text.
 * Make joins method, rounds, salt and hash; Read takes them apart again, and Matches derives a
 * hash with the stored salt and rounds to compare it with the stored one. Make draws a new random
 * salt at each call, so its texts for one password differ and cannot be compared with each other.
 */
#include "framework/encryption/PasswordHash.h"

#include <stdexcept>

#include <QStringList>

#include "platform/libraries/CryptoLibrary.h"

namespace ovra {
namespace {

constexpr auto kMethod = "pbkdf2-sha256";
// Occurs neither in a decimal number nor in Base64, so splitting gives back exactly the fields
// that were joined.
constexpr QChar kSeparator = u'$';
constexpr int kHashSize = 32;
/// A stored text that asks for more is damaged: checking it would hold the app for minutes.
constexpr int kMostRounds = 20 * PasswordHash::kRounds;

struct Parts {
    int rounds = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<QByteArray> FromBase64(const QString& text) {
    const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty text decodes without an error to no bytes, hence the second test.
    return bytes && !bytes.decoded.isEmpty() ? std::optional(bytes.decoded) : std::nullopt;
}

std::optional<Parts> Read(const QString& stored) {
    const QStringList fields = stored.split(kSeparator);
    if (fields.size() != 4 || fields[0] != kMethod) {
        return std::nullopt;
    }
    bool number = false;
    const int rounds = fields[1].toInt(&number);
    const auto salt = FromBase64(fields[2]);
    const auto hash = FromBase64(fields[3]);
    // Too few rounds are refused as well, so raising kRounds makes Matches answer false for texts
    // stored with the lower number. The hash must have its full size because MemoryCompare is told
    // to compare kHashSize bytes.
    if (!number || rounds < PasswordHash::kRounds || rounds > kMostRounds || !salt || !hash ||
        hash->size() != kHashSize) {
        return std::nullopt;
    }
    return Parts{rounds, *salt, *hash};
}

QByteArray Derive(const QString& password, const QByteArray& salt, int rounds) {
    const QByteArray secret = password.toUtf8();
    QByteArray hash(kHashSize, Qt::Uninitialized);
    const CryptoFunctions& crypto = RequireCryptoLibrary();
    if (crypto.Pbkdf2Hmac(secret.constData(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          rounds, crypto.Sha256(), kHashSize, reinterpret_cast<unsigned char*>(hash.data())) != 1) {
        throw std::runtime_error("The password cannot be hashed");
    }
    return hash;
}

}  // namespace

QString PasswordHash::Make(const QString& password) {
    QByteArray salt(kSaltSize, Qt::Uninitialized);
    if (RequireCryptoLibrary().RandomBytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltSize) != 1) {
        throw std::runtime_error("There is no random salt");
    }
    return QStringList{kMethod, QString::number(kRounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(password, salt, kRounds).toBase64())}
        .join(kSeparator);
}

bool PasswordHash::Matches(const QString& password, const QString& stored) {
    const std::optional<Parts> parts = Read(stored);
    if (!parts) {
        return false;
    }
    const QByteArray hash = Derive(password, parts->salt, parts->rounds);
    return RequireCryptoLibrary().MemoryCompare(hash.constData(), parts->hash.constData(), kHashSize) == 0;
}

// Looks at the form alone and derives nothing, so it costs far less than Matches.
bool PasswordHash::IsHash(const QString& stored) {
    return Read(stored).has_value();
}

}  // namespace ovra

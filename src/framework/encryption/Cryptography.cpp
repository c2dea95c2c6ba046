/*
 * Encrypts and decrypts texts, with AES under two stored secrets or with DES under a key that the
 * caller passes. Both go through Transform, which runs the whole input through the crypto library,
 * and both carry the encrypted bytes as Base64. Secret makes a missing key or IV on first use and
 * keeps it as binary digits, by way of GetString and GetBytes. If those preferences change,
 * earlier AES texts can no longer be read.
 */
#include "framework/encryption/Cryptography.h"

#include <QStringDecoder>

#include "platform/Preferences.h"
#include "platform/libraries/CryptoLibrary.h"

namespace ovra {
namespace {

constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;
constexpr int kDesKeySize = 8;
constexpr int kBitsPerByte = 8;

enum class Direction { Decrypt, Encrypt };

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(problem);
    }
}

const unsigned char* Bytes(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.constData());
}

/// Read anew at every use: a copy in memory would outlive cleared preferences, and encrypt what nobody can decrypt.
QByteArray Secret(const QString& preference, int size) {
    // Only a missing entry is filled. One of the wrong length throws below and is not replaced, as
    // a new key could not decrypt older texts. A fresh value is read back too, so both cases pass
    // the same check.
    if (!Preferences::HasKey(preference)) {
        QByteArray fresh(size, Qt::Uninitialized);
        Require(RequireCryptoLibrary().RandomBytes(reinterpret_cast<unsigned char*>(fresh.data()), size) == 1,
                "savedKey and savedIV must be non-null.");
        Preferences::SetString(preference, Cryptography::GetString(fresh));
    }
    const QByteArray secret = Cryptography::GetBytes(Preferences::GetString(preference));
    Require(secret.size() == size, "The stored key has a wrong length");
    return secret;
}

QByteArray Transform(const QByteArray& input, Direction direction, const CryptoCipher* method, const QByteArray& key,
                     const QByteArray& iv) {
    const CryptoFunctions& crypto = RequireCryptoLibrary();
    const std::unique_ptr<CryptoCipherContext, decltype(crypto.CipherContextFree)> cipher(crypto.CipherContextNew(),
                                                                                          crypto.CipherContextFree);

    // Padding adds at most one block: 16 bytes of text become 32 with AES, exactly input.size() +
    // 16. DES, with blocks of 8, needs less.
    QByteArray output(input.size() + kBlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int tail = 0;
    // The && chain fixes the order: out + written is right only after CipherUpdate has set
    // written. When decrypting, CipherFinal checks the padding, which is where a wrong key usually
    // shows.
    Require(cipher &&
                crypto.CipherInit(cipher.get(), method, nullptr, Bytes(key), Bytes(iv),
                                  direction == Direction::Encrypt ? 1 : 0) &&
                crypto.CipherUpdate(cipher.get(), out, &written, Bytes(input), static_cast<int>(input.size())) &&
                crypto.CipherFinal(cipher.get(), out + written, &tail),
            "The text does not fit the key");
    return output.first(written + tail);
}

QByteArray Aes(const QByteArray& input, Direction direction) {
    return Transform(input, direction, RequireCryptoLibrary().Aes256Cbc(), Secret("SK", kKeySize),
                     Secret("S4", kBlockSize));
}

/// Triple DES with three equal keys is DES, which OpenSSL itself no longer offers by default.
QByteArray Des(const QByteArray& input, Direction direction, const QByteArray& key) {
    // The library reads 24 key bytes and 8 IV bytes through bare pointers, without knowing the
    // arrays' sizes. A key of 7 bytes would offer it just 21 and 7.
    Require(key.size() == kDesKeySize, "A DES key has eight bytes");
    return Transform(input, direction, RequireCryptoLibrary().DesEde3Cbc(), key.repeated(3), key);
}

QByteArray FromBase64(const QString& text) {
    const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    Require(static_cast<bool>(bytes), "The text is not Base64");
    return *bytes;
}

}  // namespace

QString Cryptography::Encrypt(const QString& text) {
    return QString::fromLatin1(Aes(text.toUtf8(), Direction::Encrypt).toBase64());
}

QString Cryptography::Decrypt(const QString& text) {
    QString plain = QString::fromUtf8(Aes(FromBase64(text), Direction::Decrypt));
    return plain.removeIf([](QChar character) { return character < u' ' || character == u'\x7F'; });
}

QString Cryptography::CryptDes(const QString& text, const QByteArray& key) {
    return QString::fromLatin1(
        Des(QStringEncoder(QStringConverter::Utf16LE)(text), Direction::Encrypt, key).toBase64());
}

QString Cryptography::DecryptDes(const QString& text, const QByteArray& key) {
    return QStringDecoder(QStringConverter::Utf16LE)(Des(FromBase64(text), Direction::Decrypt, key));
}

QString Cryptography::GetString(const QByteArray& bytes) {
    QString text;
    for (const char byte : bytes) {
        // The cast keeps a char above 127 from counting as negative. Byte 5 becomes "00000101",
        // and a key of 32 bytes takes 256 characters.
        text += QString::number(static_cast<quint8>(byte), 2).rightJustified(kBitsPerByte, u'0');
    }
    return text;
}

QByteArray Cryptography::GetBytes(const QString& text) {
    QByteArray bytes;
    for (qsizetype at = 0; at + kBitsPerByte <= text.size(); at += kBitsPerByte) {
        const QStringView digits = QStringView(text).sliced(at, kBitsPerByte);
        // Given no flag to set, toUInt answers 0 for text it cannot read, so junk would pass as a
        // zero byte. Characters after the last full eight are dropped: 250 of them give 31 bytes,
        // which Secret refuses as a key.
        Require(digits.count(u'0') + digits.count(u'1') == kBitsPerByte, "The stored key is not made of binary digits");
        bytes.append(static_cast<char>(digits.toUInt(nullptr, 2)));
    }
    return bytes;
}

}  // namespace ovra

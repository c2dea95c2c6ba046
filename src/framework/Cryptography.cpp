/*
 * Turns text into Base64 of its encrypted UTF-8 bytes and back. Both directions run through
 * `Transform`, which fetches key and IV from the preferences at each call and makes them at the
 * first. Text can be decrypted only while the preferences still hold the key and IV it was
 * encrypted with.
 */
#include "framework/Cryptography.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/Preferences.h"

namespace ovra {
namespace {

// AES-256 takes a key of 32 bytes; its blocks, and so the IV, have 16.
constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;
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
    if (!Preferences::HasKey(preference)) {
        QByteArray fresh(size, Qt::Uninitialized);
        Require(RAND_bytes(reinterpret_cast<unsigned char*>(fresh.data()), size) == 1,
                "savedKey and savedIV must be non-null.");
        // A fresh secret is stored first and then read back below, so first and later uses take
        // the same path and pass the same check of the length.
        Preferences::SetString(preference, Cryptography::GetString(fresh));
    }
    const QByteArray secret = Cryptography::GetBytes(Preferences::GetString(preference));
    Require(secret.size() == size, "The stored key has a wrong length");
    return secret;
}

QByteArray Transform(const QByteArray& input, Direction direction) {
    const QByteArray key = Secret("SK", kKeySize);
    const QByteArray iv = Secret("S4", kBlockSize);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);

    // Encrypting pads the input to the next full block, and adds a whole block when it is full
    // already: 20 bytes become 32, and 16 also become 32. One block more than the input is
    // therefore enough.
    QByteArray output(input.size() + kBlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int tail = 0;
    // The steps run in this order and stop at the first that fails. When decrypting, the final
    // step checks the padding, which is where a wrong key usually shows.
    Require(cipher &&
                EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv),
                                  direction == Direction::Encrypt) &&
                EVP_CipherUpdate(cipher.get(), out, &written, Bytes(input), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(cipher.get(), out + written, &tail),
            "The text does not fit the key");
    return output.first(written + tail);
}

}  // namespace

QString Cryptography::Encrypt(const QString& text) {
    return QString::fromLatin1(Transform(text.toUtf8(), Direction::Encrypt).toBase64());
}

// The control characters that go include tabs and line breaks, so a text of several lines comes
// back as one.
QString Cryptography::Decrypt(const QString& text) {
    const auto cipher = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    Require(static_cast<bool>(cipher), "The text is not Base64");
    QString plain = QString::fromUtf8(Transform(*cipher, Direction::Decrypt));
    return plain.removeIf([](QChar character) { return character < u' ' || character == u'\x7F'; });
}

QString Cryptography::GetString(const QByteArray& bytes) {
    QString text;
    for (const char byte : bytes) {
        // Leading zeros are filled in to keep the width fixed: the byte 5 gives "101" and then
        // "00000101".
        text += QString::number(static_cast<quint8>(byte), 2).rightJustified(kBitsPerByte, u'0');
    }
    return text;
}

QByteArray Cryptography::GetBytes(const QString& text) {
    QByteArray bytes;
    // Fewer than eight characters at the end are ignored. `Secret` notices what is missing by the
    // number of bytes.
    for (qsizetype at = 0; at + kBitsPerByte <= text.size(); at += kBitsPerByte) {
        const QStringView digits = QStringView(text).sliced(at, kBitsPerByte);
        // Without this check `toUInt` would turn a group with other characters into 0 and hide the
        // damage.
        Require(digits.count(u'0') + digits.count(u'1') == kBitsPerByte, "The stored key is not made of binary digits");
        bytes.append(static_cast<char>(digits.toUInt(nullptr, 2)));
    }
    return bytes;
}

}  // namespace ovra

#pragma once

#include <QByteArray>
#include <QString>

namespace ovra {

/// Encrypts short texts with AES-256-CBC, under a key and an IV that are made once per installation and kept in the
/// preferences. Failures are thrown as `std::runtime_error`.
class Cryptography {
public:
    /// Base64.
    [[nodiscard]] static QString Encrypt(const QString& text);
    /// Without any control characters that the text held.
    [[nodiscard]] static QString Decrypt(const QString& text);

    /// DES-CBC over UTF-16LE, with the eight bytes of `key` as IV too. Too weak for secrets: it is for peers that use
    /// it.
    [[nodiscard]] static QString CryptDes(const QString& text, const QByteArray& key);
    [[nodiscard]] static QString DecryptDes(const QString& text, const QByteArray& key);

    /// Eight characters "0" or "1" for each byte: the form in which key and IV are stored.
    [[nodiscard]] static QString GetString(const QByteArray& bytes);
    [[nodiscard]] static QByteArray GetBytes(const QString& text);
};

}  // namespace ovra

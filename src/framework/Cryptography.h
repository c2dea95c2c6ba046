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

    /// Eight characters "0" or "1" for each byte: the form in which key and IV are stored.
    [[nodiscard]] static QString GetString(const QByteArray& bytes);
    [[nodiscard]] static QByteArray GetBytes(const QString& text);
};

}  // namespace ovra

#pragma once

#include <QString>

namespace ovra {

/// Keeps a password only as a salted, slow hash, so that what is stored can check a password but never give it back.
/// The stored text names its method, rounds and salt: "pbkdf2-sha256$<rounds>$<salt>$<hash>", both in Base64.
class PasswordHash {
public:
    /// PBKDF2-HMAC-SHA256. One check costs about a fifth of a second on a desktop, which is what makes guessing slow.
    static constexpr int kRounds = 200'000;
    static constexpr int kSaltSize = 16;

    /// A new salt each time, so that equal passwords give different texts.
    [[nodiscard]] static QString Make(const QString& password);
    /// In constant time. A text that is no such hash matches nothing.
    [[nodiscard]] static bool Matches(const QString& password, const QString& stored);
    /// Whether the text is a whole hash of this form.
    [[nodiscard]] static bool IsHash(const QString& stored);
};

}  // namespace ovra

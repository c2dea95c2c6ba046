/*
 * Holds the ciphers and the password hash against the openssl program, so that agreement does not
 * rest on the code reading back its own output. The AES key and initial vector come from
 * Preferences, where they are kept as text that GetBytes turns into bytes. The later tests feed in
 * damaged or foreign input, which decryption must refuse by throwing and the password check by
 * answering false.
 */
#include "framework/encryption/Cryptography.h"
#include "framework/encryption/PasswordHash.h"
#include "support/framework/FrameworkBench.h"
#include "support/platform/Tools.h"

namespace ovra::test {
namespace {

using CryptographyTest = FrameworkBench;

TEST_F(CryptographyTest, AgreesWithOpensslAndKeepsEveryLetter) {
    // The empty text is padding alone, 16 letters fill a block exactly and so need a further one
    // of padding, and "ł" takes two bytes in UTF-8.
    for (const QString text : {"", "exactly 16 chars", "hasło"}) {
        const QString cipher = Cryptography::Encrypt(text);
        const auto hex = [](const char* key) { return Cryptography::GetBytes(Preferences::GetString(key)).toHex(); };

        EXPECT_EQ(
            cipher.toLatin1(),
            RunTool("openssl", {"enc", "-aes-256-cbc", "-a", "-A", "-K", hex("SK"), "-iv", hex("S4")}, text.toUtf8())
                .trimmed());
        EXPECT_EQ(Cryptography::Decrypt(cipher), text);
    }
    // Control characters do not survive the round trip.
    EXPECT_EQ(Cryptography::Decrypt(Cryptography::Encrypt("a\tb\n")), "ab");
    // Each byte becomes eight binary digits, highest first: 05 is 00000101 and 80 is 10000000.
    EXPECT_EQ(Cryptography::GetString("\x05\x80"), "0000010110000000");
}

TEST_F(CryptographyTest, DesAgreesWithOpenssl) {
    const QByteArray key = "8 bytes!";
    const QString cipher = Cryptography::CryptDes("ż", key);
    const QStringList des{"enc", "-provider", "legacy", "-des-cbc", "-a", "-A", "-K", key.toHex(), "-iv", key.toHex()};

    // The text is encrypted as UTF-16 with the low byte first: "ż" is U+017C, hence 7c 01. The key
    // serves as initial vector too.
    EXPECT_EQ(cipher.toLatin1(), RunTool("openssl", des, QByteArray::fromHex("7c01")).trimmed());
    EXPECT_EQ(Cryptography::DecryptDes(cipher, key), "ż");
}

TEST_F(CryptographyTest, RefusesWhatItCannotHaveWritten) {
    EXPECT_THROW(std::ignore = Cryptography::Decrypt("not base64!"), std::runtime_error);
    // Valid Base64, but only three bytes, which is no whole cipher block.
    EXPECT_THROW(std::ignore = Cryptography::Decrypt("AAAA"), std::runtime_error);
    // As long as a 256-bit key in binary digits, but "2" is not one.
    Preferences::SetString("SK", QString(256, u'2'));
    EXPECT_THROW(std::ignore = Cryptography::Encrypt("text"), std::runtime_error);
}

TEST_F(CryptographyTest, APasswordHashIsPbkdf2AsOpensslMakesItAndSaltedAnewEachTime) {
    const QString stored = PasswordHash::Make("hasło");
    const QStringList parts = stored.split(u'$');
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0], "pbkdf2-sha256");
    EXPECT_EQ(parts[1], "200000");
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    EXPECT_EQ(salt.size(), PasswordHash::kSaltSize);
    // openssl prints the hash as hex pairs with colons between them, hence the clean-up before
    // comparing.
    const QByteArray made =
        RunTool("openssl", {"kdf", "-keylen", "32", "-kdfopt", "digest:SHA256", "-kdfopt", "pass:hasło", "-kdfopt",
                            "hexsalt:" + salt.toHex(), "-kdfopt", "iter:200000", "PBKDF2"});
    EXPECT_EQ(QByteArray::fromBase64(parts[3].toLatin1()).toHex(), made.trimmed().replace(":", "").toLower());

    EXPECT_TRUE(PasswordHash::Matches("hasło", stored));
    // A new salt gives the same password another hash, so stored hashes cannot be compared as
    // texts.
    EXPECT_NE(PasswordHash::Make("hasło"), stored);
    for (const QString typed : {"", "haslo", "Hasło", "hasło "}) {
        EXPECT_FALSE(PasswordHash::Matches(typed, stored)) << typed.toStdString();
    }
}

TEST_F(CryptographyTest, AStoredTextThatIsNoWholeHashMatchesNothing) {
    const QStringList parts = PasswordHash::Make("").split(u'$');
    const auto with = [&](qsizetype at, const QString& value) {
        QStringList changed = parts;
        changed[at] = value;
        return changed.join(u'$');
    };
    // The whole hash matches the empty password, so each refusal below is due to its damage alone.
    EXPECT_TRUE(PasswordHash::Matches("", parts.join(u'$')));
    // Among them are too few and too many fields, another scheme, iteration counts other than the
    // one in use, and a hash cut to 20 Base64 letters, which is 15 bytes instead of 32.
    const QStringList damaged{
        "",
        "hasło",
        Cryptography::Encrypt(""),
        parts.first(3).join(u'$'),
        parts.join(u'$') + "$",
        with(0, "pbkdf2-sha1"),
        with(1, "1000"),
        with(1, "99999999"),
        with(1, "x"),
        with(2, ""),
        with(2, "not base64!"),
        with(3, parts[3].first(20)),
    };
    for (const QString& stored : damaged) {
        EXPECT_FALSE(PasswordHash::IsHash(stored)) << stored.toStdString();
        EXPECT_FALSE(PasswordHash::Matches("", stored)) << stored.toStdString();
    }
}

}  // namespace
}  // namespace ovra::test

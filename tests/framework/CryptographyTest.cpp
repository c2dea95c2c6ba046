#include "framework/encryption/Cryptography.h"
#include "support/framework/FrameworkBench.h"
#include "support/platform/Tools.h"

namespace ovra::test {
namespace {

using CryptographyTest = FrameworkBench;

TEST_F(CryptographyTest, AgreesWithOpensslAndKeepsEveryLetter) {
    for (const QString text : {"", "exactly 16 chars", "hasło"}) {
        const QString cipher = Cryptography::Encrypt(text);
        const auto hex = [](const char* key) { return Cryptography::GetBytes(Preferences::GetString(key)).toHex(); };

        EXPECT_EQ(
            cipher.toLatin1(),
            RunTool("openssl", {"enc", "-aes-256-cbc", "-a", "-A", "-K", hex("SK"), "-iv", hex("S4")}, text.toUtf8())
                .trimmed());
        EXPECT_EQ(Cryptography::Decrypt(cipher), text);
    }
    EXPECT_EQ(Cryptography::Decrypt(Cryptography::Encrypt("a\tb\n")), "ab");
    EXPECT_EQ(Cryptography::GetString("\x05\x80"), "0000010110000000");
}

TEST_F(CryptographyTest, DesAgreesWithOpenssl) {
    const QByteArray key = "8 bytes!";
    const QString cipher = Cryptography::CryptDes("ż", key);
    const QStringList des{"enc", "-provider", "legacy", "-des-cbc", "-a", "-A", "-K", key.toHex(), "-iv", key.toHex()};

    EXPECT_EQ(cipher.toLatin1(), RunTool("openssl", des, QByteArray::fromHex("7c01")).trimmed());
    EXPECT_EQ(Cryptography::DecryptDes(cipher, key), "ż");
}

TEST_F(CryptographyTest, RefusesWhatItCannotHaveWritten) {
    EXPECT_THROW(std::ignore = Cryptography::Decrypt("not base64!"), std::runtime_error);
    EXPECT_THROW(std::ignore = Cryptography::Decrypt("AAAA"), std::runtime_error);
    Preferences::SetString("SK", QString(256, u'2'));
    EXPECT_THROW(std::ignore = Cryptography::Encrypt("text"), std::runtime_error);
}

}  // namespace
}  // namespace ovra::test

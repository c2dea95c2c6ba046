/*
 * Loads libcrypto on first use and shares one table of its functions with the whole process.
 * `CryptoLibrary` reports a failed load as null, and `RequireCryptoLibrary` turns that null into
 * an exception for callers that cannot go on without it.
 */
#include "platform/libraries/CryptoLibrary.h"

#include <array>
#include <stdexcept>

#include "platform/libraries/SharedLibrary.h"

namespace ovra {
namespace {

constexpr std::array kNames{"libcrypto.so.3"};

// Stops at the first missing function, so that the library's `Problem()` names that one.
bool ResolveCrypto(SharedLibrary& library, CryptoFunctions& crypto) {
    return library.Resolve(crypto.CipherContextNew, "EVP_CIPHER_CTX_new") &&
           library.Resolve(crypto.CipherContextFree, "EVP_CIPHER_CTX_free") &&
           library.Resolve(crypto.CipherInit, "EVP_CipherInit_ex") &&
           library.Resolve(crypto.CipherUpdate, "EVP_CipherUpdate") &&
           library.Resolve(crypto.CipherFinal, "EVP_CipherFinal_ex") &&
           library.Resolve(crypto.Aes256Cbc, "EVP_aes_256_cbc") &&
           library.Resolve(crypto.DesEde3Cbc, "EVP_des_ede3_cbc") && library.Resolve(crypto.Sha256, "EVP_sha256") &&
           library.Resolve(crypto.Pbkdf2Hmac, "PKCS5_PBKDF2_HMAC") &&
           library.Resolve(crypto.RandomBytes, "RAND_bytes") && library.Resolve(crypto.MemoryCompare, "CRYPTO_memcmp");
}

}  // namespace

const CryptoFunctions* CryptoLibrary() {
    // A failed load is kept as well: later calls return null without trying again or logging
    // another warning.
    static const std::optional<CryptoFunctions> crypto = LoadTable<CryptoFunctions>(kNames, ResolveCrypto);
    return crypto ? &*crypto : nullptr;
}

const CryptoFunctions& RequireCryptoLibrary() {
    const CryptoFunctions* crypto = CryptoLibrary();
    if (crypto == nullptr) {
        throw std::runtime_error("The encryption library is missing");
    }
    return *crypto;
}

}  // namespace ovra

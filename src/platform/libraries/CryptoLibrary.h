#pragma once

#include <cstddef>

// The few functions of OpenSSL's libcrypto that the app's encryption and password hashes use, declared here for its
// interface of version 3 (libcrypto.so.3).
namespace ovra {

/// OpenSSL's records, which only it looks into.
struct CryptoCipher;
struct CryptoCipherContext;
struct CryptoDigest;
struct CryptoEngine;

struct CryptoFunctions {
    CryptoCipherContext* (*CipherContextNew)();
    void (*CipherContextFree)(CryptoCipherContext* context);
    int (*CipherInit)(CryptoCipherContext* context, const CryptoCipher* cipher, CryptoEngine* engine,
                      const unsigned char* key, const unsigned char* iv, int encrypt);
    int (*CipherUpdate)(CryptoCipherContext* context, unsigned char* out, int* written, const unsigned char* in,
                        int size);
    int (*CipherFinal)(CryptoCipherContext* context, unsigned char* out, int* written);
    const CryptoCipher* (*Aes256Cbc)();
    const CryptoCipher* (*DesEde3Cbc)();
    const CryptoDigest* (*Sha256)();
    int (*Pbkdf2Hmac)(const char* password, int passwordSize, const unsigned char* salt, int saltSize, int rounds,
                      const CryptoDigest* digest, int size, unsigned char* out);
    int (*RandomBytes)(unsigned char* out, int size);
    /// Takes as long whichever byte differs.
    int (*MemoryCompare)(const void* first, const void* second, std::size_t size);
};

/// libcrypto, loaded at the first call from any thread; null when it or one of its functions is missing.
[[nodiscard]] const CryptoFunctions* CryptoLibrary();

/// libcrypto's functions, or a `std::runtime_error` that says it is missing.
[[nodiscard]] const CryptoFunctions& RequireCryptoLibrary();

}  // namespace ovra

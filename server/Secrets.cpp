/*
 * Produces lower-case hex text from two sources: random bytes drawn from the kernel and digests
 * computed by OpenSSL. Both end in Hex, so a result has two characters per byte, and a failure in
 * either source throws.
 */
#include "Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <stdexcept>

namespace {
std::string Hex(const unsigned char* data, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        // The high half goes first: 0x3f gives '3', then 'f'.
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::string Digest(const EVP_MD* md, std::string_view text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!EVP_Digest(text.data(), text.size(), out, &n, md, nullptr))
        throw std::runtime_error("digest failed");
    return Hex(out, n);
}
} // namespace

namespace Secrets {
std::string RandomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    size_t got = 0;
    // getrandom may deliver fewer bytes than asked, so each pass requests the rest, behind the
    // `got` bytes already there.
    while (got < bytes) {
        ssize_t n = getrandom(raw.data() + got, bytes - got, 0);
        if (n < 0) throw std::runtime_error("no random bytes");
        got += size_t(n);
    }
    return Hex(reinterpret_cast<const unsigned char*>(raw.data()), bytes);
}

std::string TokenHash(std::string_view token) { return Digest(EVP_sha256(), token); }

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same count from both texts, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Sha1Hex(std::string_view text) { return Digest(EVP_sha1(), text); }
} // namespace Secrets

#pragma once
#include <string>
#include <string_view>

// Player ids, tokens and what the server keeps of a token.
namespace Secrets {
// `bytes` bytes from the kernel's random source, as lower-case hex.
std::string RandomHex(size_t bytes);
// What is stored in place of a token: its SHA-256, hex. Tokens are 256 random bits, so no salt is needed.
std::string TokenHash(std::string_view token);
// Compares two texts in a time that does not depend on where they differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);
std::string Sha1Hex(std::string_view text);
} // namespace Secrets

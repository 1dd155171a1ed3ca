/*
 * Wraps libsodium for password hashes, random tokens and comparisons. The functions that hash or
 * draw random bytes call RequireSodium first, so callers need no setup.
 */
#include "backend/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Marbeck::Backend {
namespace {

// These costs are written into each hash, so changing them affects new hashes while old ones still
// verify. Every hash being computed takes its own 19 MiB.
constexpr unsigned long long kPasswordPasses = 2;
constexpr std::size_t kPasswordMemoryBytes = 19 * 1024 * 1024;

using Bytes = std::array<unsigned char, 32>;

void RequireSodium() {
  // Repeated calls are harmless: sodium_init returns 1 when it has already run, and only a
  // negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string ToHex(const Bytes& bytes) {
  // Two digits for each of the 32 bytes and the terminating zero make 65 characters.
  std::array<char, sizeof(Bytes) * 2 + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

}  // namespace

std::string HashPassword(std::string_view password) {
  RequireSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), kPasswordPasses, kPasswordMemoryBytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  RequireSodium();
  // The salt and the costs are read from the hash text; a malformed hash gives false, like a wrong
  // password.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string RandomToken() {
  RequireSodium();
  Bytes bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return ToHex(bytes);
}

// Uses no salt, so the same token always gives the same hash and can be matched against a stored
// one. A fast hash is enough for tokens with 256 random bits, unlike passwords.
std::string HashToken(std::string_view token) {
  RequireSodium();
  Bytes hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return ToHex(hash);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // The sizes must match first, because sodium_memcmp reads the same number of bytes from both.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Marbeck::Backend

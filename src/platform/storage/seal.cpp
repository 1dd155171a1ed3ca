/*
 * Seals a text with libsodium's secretbox and opens it again. The result is the nonce followed by
 * the authenticated box, and the key is worked out anew for each call instead of being stored.
 */
#include "platform/storage/seal.h"

#include <fmt/core.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace Marbeck::Platform {
namespace {

constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// A sealed text is longer than the plain one by a 24-byte nonce and a 16-byte authentication tag:
// 10 bytes become 50.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

std::array<unsigned char, crypto_secretbox_KEYBYTES> MachineKey() {
  std::string machine;
  std::ifstream("/etc/machine-id") >> machine;
  if (machine.empty()) machine = std::to_string(gethostid());
  // Any change to this text, even to its prefix, gives another key and makes everything sealed
  // before unreadable.
  const std::string identity = fmt::format("credentials:{}:{}", machine, getuid());
  std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
  crypto_generichash(key.data(), key.size(), Bytes(identity), identity.size(), nullptr, 0);
  return key;
}

}  // namespace

std::optional<std::string> Seal(std::string_view plain) {
  // A repeated call returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) return std::nullopt;
  std::string sealed(kOverhead + plain.size(), '\0');
  unsigned char* const nonce = WritableBytes(sealed);
  // The key is the same each time, so the nonce must be new for each sealing.
  randombytes_buf(nonce, kNonceSize);
  crypto_secretbox_easy(nonce + kNonceSize, Bytes(plain), plain.size(), nonce, MachineKey().data());
  return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed) {
  // The length check also keeps the subtraction below from wrapping around.
  if (sodium_init() < 0 || sealed.size() < kOverhead) return std::nullopt;
  std::string plain(sealed.size() - kOverhead, '\0');
  const std::string_view box = sealed.substr(kNonceSize);
  if (crypto_secretbox_open_easy(WritableBytes(plain), Bytes(box), box.size(), Bytes(sealed), MachineKey().data()) !=
      0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace Marbeck::Platform

/*
 * Encrypts and decrypts whole texts with DES through OpenSSL's EVP interface. Both public calls go
 * through Run, which differs between them only in the direction flag. Any failing step gives
 * nothing rather than partial output.
 */
#include "platform/storage/des_cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <charconv>
#include <memory>

namespace Marbeck::Platform {
namespace {

enum class Direction { Decrypt, Encrypt };

std::optional<std::string> Run(Direction direction, std::string_view input, const DesBlock& key, const DesBlock& iv) {
  // Three-key DES with one key three times is single DES, and needs no legacy provider.
  const std::array<DesBlock, 3> keys{key, key, key};
  // The smart pointer frees the context on each return, and freeing a null one is harmless.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes, so 16 bytes encrypt to 24; the spare block covers that.
  std::string output(input.size() + sizeof(DesBlock), '\0');
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  const auto* const in = reinterpret_cast<const unsigned char*>(input.data());
  int length = 0;
  int lastLength = 0;
  // The steps must run in this order, and the first failure skips the others. The final call
  // writes the last padded block or, when decrypting, checks the padding, so damaged input often
  // fails only there.
  const bool done =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, reinterpret_cast<const unsigned char*>(&keys),
                        iv.data(), direction == Direction::Encrypt) == 1 &&
      EVP_CipherUpdate(context.get(), out, &length, in, static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(context.get(), out + length, &lastLength) == 1;
  if (!done) {
    // Left in the queue, the error would be blamed on the next TLS transfer.
    ERR_clear_error();
    return std::nullopt;
  }
  // Update and Final each report their own share of the output; the rest of the buffer is unused.
  output.resize(length + lastLength);
  return output;
}

}  // namespace

std::optional<DesBlock> ParseDesBlock(std::string_view hex) {
  DesBlock block{};
  if (hex.size() != 2 * block.size()) return std::nullopt;
  const char* digits = hex.data();
  for (std::uint8_t& byte : block) {
    // Both characters must be consumed: "1G" stops after the first digit and is refused. The type
    // is unsigned, so a minus sign doesn't pass either.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
    digits += 2;
  }
  return block;
}

std::optional<std::string> DesEncrypt(std::string_view plain, const DesBlock& key, const DesBlock& iv) {
  return Run(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> DesDecrypt(std::string_view cipher, const DesBlock& key, const DesBlock& iv) {
  return Run(Direction::Decrypt, cipher, key, iv);
}

}  // namespace Marbeck::Platform

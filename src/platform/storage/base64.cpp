/*
 * Turns bytes into Base64 text and back through libsodium, giving each buffer its largest possible
 * size first and cutting it to the real length afterwards.
 */
#include "platform/storage/base64.h"

#include <sodium.h>

namespace Marbeck::Platform {

std::string ToBase64(std::string_view bytes) {
  // The length counts a closing NUL: 3 bytes need 4 digits and 1 more.
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminator
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Decoding never lengthens, so the text's own size is room enough.
  std::string bytes(text.size(), '\0');
  if (text.empty()) return bytes;
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                        " \t\r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace Marbeck::Platform

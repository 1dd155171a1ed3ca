/*
 * Converts between UTF-8 and code points. Decoding doesn't stop at a malformed sequence but puts a
 * replacement character there and reads on; encoding expects code points up to 0x10ffff.
 */
#include "platform/ui/text/utf8.h"

#include <bit>

namespace Marbeck::Platform {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence's length: 0xe2 has three. None means ASCII, and a
  // single one a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that doesn't belong is left in the text, so the next call can start a character
    // with it.
    if (text.empty() || !IsContinuation(text.front())) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code <= kLastCodePoint ? code : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text);
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeadBits[] = {0x00, 0xc0, 0xe0, 0xf0};
  std::string bytes;
  for (const char32_t code : text) {
    // The number of continuation bytes: 0x20ac has 2, and its lead byte is 0xe0 | 2 = 0xe2.
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(kLeadBits[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return bytes;
}

}  // namespace Marbeck::Platform

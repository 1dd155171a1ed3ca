/*
 * Converts between UTF-8 and code points. Decoding repeats TakeCodePoint, which consumes at least
 * one byte per call, so malformed input can't stall the loop.
 */
#include "platform/text/utf8.h"

#include <bit>

namespace Marbeck::Platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;

int EncodedLength(char32_t codePoint) {
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  return codePoint < 0x10000 ? 3 : 4;
}

bool IsSurrogate(char32_t codePoint) {
  return codePoint >= 0xd800 && codePoint <= 0xdfff;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence length: 0 for ASCII, 1 for a stray continuation byte,
  // which the final test refuses. For E2 82 AC it is 3, and the bits 2, 2 and 0x2c join to U+20AC.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;

  char32_t codePoint = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text, so C3 41 reads as U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool valid =
      length > 1 && length == EncodedLength(codePoint) && codePoint <= kLastCodePoint && !IsSurrogate(codePoint);
  // Comparing the lengths refuses overlong forms: C0 80 has two bytes but decodes to 0, which
  // needs one.
  return valid ? codePoint : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text);
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeadBits[] = {0x00, 0xc0, 0xe0, 0xf0};
  std::string bytes;
  for (const char32_t code : text) {
    // The number of continuation bytes. U+00E9 has one, giving C3 and then A9.
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(kLeadBits[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return bytes;
}

}  // namespace Marbeck::Platform

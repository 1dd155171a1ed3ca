#include "platform/text/strings.h"

#include <algorithm>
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

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (auto found = text.find(from); found != text.npos && !from.empty(); found = text.find(from)) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return lower;
}

std::string UnderscoreSymbols(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const char32_t c = TakeCodePoint(text);
    const bool isKept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    plain += isKept ? static_cast<char>(c) : '_';
  }
  return plain;
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;

  char32_t codePoint = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool valid =
      length > 1 && length == EncodedLength(codePoint) && codePoint <= kLastCodePoint && !IsSurrogate(codePoint);
  return valid ? codePoint : kReplacementCharacter;
}

}  // namespace Marbeck::Platform

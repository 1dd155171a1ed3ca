/*
 * Byte-level helpers for text, none of which consults a locale. Split and Trim return views into
 * their argument, which must outlive them, while the functions that change text build a new
 * string. UnderscoreSymbols alone decodes UTF-8.
 */
#include "platform/text/strings.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace Marbeck::Platform {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator, even if empty: "a,,b" gives "a", "", "b", and "a," gives
  // "a", "".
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
  // An empty `from` is found at 0 without end, so it ends the loop and the text comes back
  // unchanged. Replacements aren't searched again: "aa" to "b" turns "aaa" into "ba".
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

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The bytes are read as unsigned, since a signed char would widen differently above 0x7f and
  // change the digest between platforms.
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

}  // namespace Marbeck::Platform

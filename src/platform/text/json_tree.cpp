/*
 * Reads JSON leniently and writes it compactly in plain ASCII. Reading first rewrites the text:
 * strings and numbers are normalised by the Copy functions, everything else passes unchanged, and
 * Json::Parse judges the result. Writing walks the value recursively, with WriteValue choosing the
 * form for each kind. The number formats of the two sides depend on each other, so a change to one
 * needs a look at the other.
 */
#include "platform/text/json_tree.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Marbeck::Platform::JsonTree {
namespace {

/// Moves the string at the start of `text` to `standard`, leaving out the escapes that JSON doesn't know.
void CopyString(std::string_view& text, std::string& standard) {
  constexpr std::string_view kKnownEscapes = "\"\\/bfnrtu";
  standard += '"';
  std::size_t at = 1;
  while (at < text.size() && text[at] != '"') {
    // A backslash is taken together with the next character, so an escaped quote doesn't end the
    // string. An unknown escape loses both characters.
    const std::string_view piece = text.substr(at, text[at] == '\\' ? 2 : 1);
    if (piece.size() == 1 || kKnownEscapes.find(piece[1]) != kKnownEscapes.npos) standard += piece;
    at += piece.size();
  }
  // Adds the closing quote only if there is one; an unclosed string stays unclosed for the parser
  // to refuse.
  standard += text.substr(at, 1);
  text.remove_prefix(std::min(at + 1, text.size()));
}

/// Moves the number at the start of `text` to `standard`, as the 32-bit value that it stands for.
void CopyNumber(std::string_view& text, std::string& standard) {
  // The caller has seen a digit or a minus sign, so the token is never empty and the loop in
  // ToStandardJson always advances.
  const std::string_view token = text.substr(0, text.find_first_not_of("0123456789+-.eE"));
  text.remove_prefix(token.size());
  // The point alone decides the kind: a token without one that ParseInt refuses becomes 0.
  if (token.find('.') == token.npos) {
    standard += std::to_string(ParseInt(token).value_or(0));
  } else {
    // Eighteen significant digits are more than a float needs to come back unchanged.
    standard += fmt::format("{:.17e}", static_cast<double>(ParseFloat(token).value_or(0)));
  }
}

std::string ToStandardJson(std::string_view text) {
  std::string standard;
  while (!text.empty()) {
    const char next = text.front();
    if (next == '"') {
      // Strings are taken whole, so digits inside them are not mistaken for numbers.
      CopyString(text, standard);
    } else if (next == '-' || (next >= '0' && next <= '9')) {
      CopyNumber(text, standard);
    } else {
      standard += next;
      text.remove_prefix(1);
    }
  }
  return standard;
}

/// Never with an exponent, and with a point when it is too large for an integer: either would read back as 0. Zero
/// has no sign, which "-0" would lose on the way back.
std::string FloatText(float value) {
  // JSON has no form for infinity or NaN, so they are written as 0 too.
  if (!std::isfinite(value) || value == 0) return "0";
  // The longest floats in fixed form take fewer than 50 characters, so the conversion can't run
  // out of room.
  char digits[64];
  const std::string text(digits,
                         std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed).ptr);
  // 1 stays "1", but 3000000000 doesn't fit 32 bits and becomes "3000000000.0".
  return text.find('.') != text.npos || ParseInt(text) ? text : text + ".0";
}

void WriteUtf16Unit(char32_t unit, std::string& out) {
  out += fmt::format("\\u{:04x}", std::uint32_t{unit});
}

void WriteCharacter(char32_t c, std::string& out) {
  // The two lists run in parallel: a newline is at index 4 in the first, and index 4 of the second
  // is 'n'. New entries must go into both at the same place.
  constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
  if (const auto escape = kEscaped.find(c); escape != kEscaped.npos) {
    out += '\\';
    out += kEscapeLetters[escape];
  } else if (c >= ' ' && c <= '~') {
    out += static_cast<char>(c);
  } else if (c < 0x10000) {
    WriteUtf16Unit(c, out);
  } else {
    // Characters beyond 16 bits become a surrogate pair: U+1F600 gives d83d from the upper ten
    // bits and de00 from the lower ten.
    WriteUtf16Unit(0xd800 + ((c - 0x10000) >> 10), out);
    WriteUtf16Unit(0xdc00 + (c & 0x3ff), out);
  }
}

void WriteString(std::string_view text, std::string& out) {
  out += '"';
  while (!text.empty()) WriteCharacter(TakeCodePoint(text), out);
  out += '"';
}

// Declared early because arrays and objects call it for their contents while it calls their
// writers.
void WriteValue(const Json& value, std::string& out);

void WriteArray(const Json::Array& items, std::string& out) {
  out += '[';
  for (const Json& item : items) {
    // The first item is known by its address, so the loop variable must stay a reference; a copy
    // would put a comma before it.
    if (&item != items.data()) out += ',';
    WriteValue(item, out);
  }
  out += ']';
}

void WriteObject(const Json::Object& members, std::string& out) {
  out += '{';
  for (const Json::Member& member : members) {
    if (&member != members.data()) out += ',';
    WriteString(member.first, out);
    out += ':';
    WriteValue(member.second, out);
  }
  out += '}';
}

void WriteValue(const Json& value, std::string& out) {
  if (value.IsObject()) return WriteObject(value.Members(), out);
  if (value.IsArray()) return WriteArray(value.Items(), out);
  if (value.IsString()) return WriteString(value.AsString(), out);
  if (value.IsInt()) {
    out += std::to_string(value.AsInt64());
  } else if (value.IsFloat()) {
    out += FloatText(value.AsFloat());
  } else if (value.IsBool()) {
    out += value.AsBool() ? "true" : "false";
  } else {
    out += "null";
  }
}

}  // namespace

Json Read(std::string_view text) {
  // Text that is still invalid after the rewriting gives a default Json instead of an error.
  return Json::Parse(ToStandardJson(text)).value_or(Json());
}

std::string Write(const Json& value) {
  std::string text;
  WriteValue(value, text);
  return text;
}

std::string TextOf(const Json& value) {
  // Only an outermost string loses its quotes and escapes; strings inside an array or object keep
  // them, since Write handles those.
  if (value.IsString() || value.IsNull()) return value.AsString();
  return value.IsBool() ? FormatBool(value.AsBool()) : Write(value);
}

}  // namespace Marbeck::Platform::JsonTree

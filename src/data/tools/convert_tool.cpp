/*
 * Splits configuration text into pieces and converts them to values, and joins values back into
 * text. The lenient readers log a bad piece and carry on with zero, while the Try variant gives up
 * at the first one. Both share the same splitting and conversion helpers, so they agree on what
 * counts as a number.
 */
#include "data/tools/convert_tool.h"

#include "platform/core/log.h"

namespace Marbeck::ScriptsData::ConvertTool {
namespace {

template <typename T>
std::optional<T> FromText(std::string_view text) {
  if constexpr (std::is_same_v<T, int>) {
    return ParseInt(text);
  } else if constexpr (std::is_same_v<T, float>) {
    return ParseFloat(text);
  } else {
    // Text is taken as it is, so a string piece never fails to convert.
    return T(text);
  }
}

template <typename T>
T FromTextOrZero(std::string_view piece, std::string_view wholeText) {
  auto value = FromText<T>(piece);
  if (!value) Log::Error("[ConvertTool] '{}' in '{}' is not a number.", piece, wholeText);
  return std::move(value).value_or(T{});
}

std::string ToText(int value) {
  return std::to_string(value);
}

std::string ToText(float value) {
  return FormatFloat(value);
}

std::string ToText(const std::string& text) {
  return text;
}

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  // An empty text gives no pieces; otherwise an empty cell would turn into a list holding one bad
  // number.
  if (text.empty()) return {};
  return Split(text, separator);
}

}  // namespace

template <typename T>
std::vector<T> StringToAnyTypeArray(std::string_view text, char separator) {
  std::vector<T> values;
  for (const std::string_view piece : Pieces(text, separator)) values.push_back(FromTextOrZero<T>(piece, text));
  return values;
}

// An empty text succeeds with an empty vector. For 1|x|3 this returns nothing, where the lenient
// reader returns 1, 0, 3.
template <typename T>
std::optional<std::vector<T>> TryStringToAnyTypeArray(std::string_view text, char separator) {
  std::vector<T> values;
  for (const std::string_view piece : Pieces(text, separator)) {
    auto value = FromText<T>(piece);
    if (!value) return std::nullopt;
    values.push_back(*std::move(value));
  }
  return values;
}

template <typename T>
std::string AnyTypeArrayToString(const std::vector<T>& values, std::string_view separator) {
  std::string text;
  for (const T& value : values) {
    // Compares addresses, not values, so a later element equal to the first still gets its
    // separator.
    if (&value != values.data()) text += separator;
    text += ToText(value);
  }
  return text;
}

std::vector<int> LeadingNumbers(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view entry : Pieces(text, '|')) {
    // The error names the whole list, not just the entry. 3*10|5*2 gives 3 and 5, and an entry
    // without a star is read whole.
    numbers.push_back(FromTextOrZero<int>(Split(entry, '*').front(), text));
  }
  return numbers;
}

Vec3 StringToVector3(std::string_view text, char separator, bool haveBrackets) {
  // Drops the first and last characters without checking that they are brackets, so the flag must
  // match the text.
  if (haveBrackets && text.size() >= 2) text = text.substr(1, text.size() - 2);
  auto pieces = Split(text, separator);
  pieces.resize(3);
  const auto axis = [&](int index) { return FromTextOrZero<float>(pieces[index], text); };
  return {axis(0), axis(1), axis(2)};
}

// The template bodies live in this file, so other files can link only against the element types
// listed here. A new type needs its lines below, and a fitting case in FromText and ToText.
template std::vector<int> StringToAnyTypeArray(std::string_view, char);
template std::vector<float> StringToAnyTypeArray(std::string_view, char);
template std::vector<std::string> StringToAnyTypeArray(std::string_view, char);
template std::optional<std::vector<int>> TryStringToAnyTypeArray(std::string_view, char);
template std::optional<std::vector<float>> TryStringToAnyTypeArray(std::string_view, char);
template std::optional<std::vector<std::string>> TryStringToAnyTypeArray(std::string_view, char);
template std::string AnyTypeArrayToString(const std::vector<int>&, std::string_view);
template std::string AnyTypeArrayToString(const std::vector<float>&, std::string_view);
template std::string AnyTypeArrayToString(const std::vector<std::string>&, std::string_view);

}  // namespace Marbeck::ScriptsData::ConvertTool

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

/// Converts between configuration text and values. The element types are int, float and std::string.
namespace Marbeck::ScriptsData::ConvertTool {

/// Empty for an empty text. A piece that is not a number is logged and reads as 0.
template <typename T>
std::vector<T> StringToAnyTypeArray(std::string_view text, char separator);

/// Nothing when a piece is not a number.
template <typename T>
std::optional<std::vector<T>> TryStringToAnyTypeArray(std::string_view text, char separator);

template <typename T>
std::string AnyTypeArrayToString(const std::vector<T>& values, std::string_view separator);

template <typename T>
std::vector<T> AnyTypeArrayAddItem(std::vector<T> values, T item) {
  values.push_back(std::move(item));
  return values;
}

// Arrays and lists are both vectors.
template <typename T>
std::vector<T> StringToAnyTypeList(std::string_view text, char separator) {
  return StringToAnyTypeArray<T>(text, separator);
}
template <typename T>
std::string AnyTypeListToString(const std::vector<T>& values, std::string_view separator) {
  return AnyTypeArrayToString(values, separator);
}

/// Of each entry of a "|"-joined list, the number before its first "*".
std::vector<int> LeadingNumbers(std::string_view text);

/// The first three pieces; one that is missing or no number is logged and reads as 0.
Vec3 StringToVector3(std::string_view text, char separator, bool haveBrackets = false);

/// Reads a member's name or its number.
template <typename E>
std::optional<E> StringToEnum(std::string_view text) {
  if (const auto number = ParseInt(text)) return EnumFromInt<E>(*number);
  return ParseEnum<E>(Trim(text));
}

}  // namespace Marbeck::ScriptsData::ConvertTool

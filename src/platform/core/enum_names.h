#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/fwd.h"

// The member names of any `enum class` with values in 0..127, read from the compiler. An enumeration with one member
// beyond that range declares `constexpr E EnumOutlier(E) { return E::Member; }` beside itself.
namespace Marbeck::Platform {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

namespace Detail {

inline constexpr int kEnumValueLimit = 128;

/// The member's name out of a signature that ends in "= Enum::Member]"; empty for "= (Enum)7]".
std::string_view MemberNameIn(std::string_view signature);

template <auto kValue>
const char* Signature() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... kValues>
std::vector<EnumEntry<E>> ListMembers(std::integer_sequence<int, kValues...>) {
  std::vector<EnumEntry<E>> members;
  int value = 0;
  for (const char* signature : {Signature<static_cast<E>(kValues)>()...}) {
    if (const auto name = MemberNameIn(signature); !name.empty()) members.push_back({static_cast<E>(value), name});
    ++value;
  }
  if constexpr (requires { EnumOutlier(E{}); }) {
    members.push_back({EnumOutlier(E{}), MemberNameIn(Signature<EnumOutlier(E{})>())});
  }
  return members;
}

}  // namespace Detail

/// Every member, in order of value.
template <class E>
std::span<const EnumEntry<E>> EnumMembers() {
  static const auto members = Detail::ListMembers<E>(std::make_integer_sequence<int, Detail::kEnumValueLimit>{});
  return members;
}

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
  for (const auto& member : EnumMembers<E>()) {
    if (member.value == value) return member.name;
  }
  return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& member : EnumMembers<E>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

template <class E>
std::optional<E> EnumFromInt(int number) {
  for (const auto& member : EnumMembers<E>()) {
    if (static_cast<int>(member.value) == number) return member.value;
  }
  return std::nullopt;
}

}  // namespace Marbeck::Platform

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// A JSON value whose objects keep their key order. Reading never fails: a wrong kind gives the fallback.
class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  /// Deeper documents are refused.
  static constexpr int kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  Json(const Json&);
  Json(Json&&) noexcept;
  /// By value, since `other` may be a part of this.
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json MakeObject(std::initializer_list<Member> members = {});

  /// Reads standard JSON; `error`, if given, says what is wrong with a text that is refused.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// The same, allowing the comments of hand-written assets.
  static std::optional<Json> ParseWithComments(std::string_view text, std::string* error = nullptr);
  /// Compact standard JSON.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInt() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsFloat() const { return std::holds_alternative<double>(value_); }
  bool IsNumber() const { return IsInt() || IsFloat(); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  bool AsBool(bool fallback = false) const;
  /// Any number, truncated and saturated.
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  /// These three are empty for another kind.
  const std::string& AsString() const;
  const Array& Items() const;
  const Object& Members() const;

  /// Null when this is no object or lacks the key.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// The member, or a JSON null.
  const Json& operator[](std::string_view key) const;

  /// These make the value an empty array or object first if it is something else.
  Array& EditItems();
  Object& EditMembers();
  /// Replaces the member in place or appends it.
  Json& Set(std::string_view key, Json value);
  void Erase(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace Marbeck::Platform

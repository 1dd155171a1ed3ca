/*
 * Holds a JSON value in a variant and gives lenient access to it. The reading methods fall back to
 * a default or a shared empty value when the kind is wrong, while the Edit methods and Set change
 * the kind to the one they need. Objects are plain vectors of members, so lookup is a linear
 * search and order is kept.
 */
#include "platform/core/json.h"

#include <algorithm>
#include <limits>

namespace Marbeck::Platform {
namespace {

template <class T, class Variant>
const T& GetOrEmpty(const Variant& value) {
  // One constant per type lives until the program ends, so a reference to it can be returned.
  static const T kEmpty;
  const T* held = std::get_if<T>(&value);
  return held ? *held : kEmpty;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
  value_ = std::move(other.value_);
  return *this;
}

Json Json::MakeObject(std::initializer_list<Member> members) {
  return Object(members);
}

bool Json::AsBool(bool fallback) const {
  return IsBool() ? std::get<bool>(value_) : fallback;
}

int Json::AsInt(int fallback) const {
  using Limits = std::numeric_limits<int>;
  // Goes through 64 bits first: 2.9 gives 2, and 1e300 gives the largest int.
  return static_cast<int>(std::clamp<std::int64_t>(AsInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  using Limits = std::numeric_limits<std::int64_t>;
  if (!IsFloat()) return IsInt() ? std::get<std::int64_t>(value_) : fallback;
  const double number = std::get<double>(value_);
  // The 64-bit maximum rounds up to 2^63 as a double, hence `>=`. Casting a double outside the
  // range is undefined, so both ends are handled before the cast; a NaN fails both comparisons and
  // gives the minimum.
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  return number > static_cast<double>(Limits::min()) ? static_cast<std::int64_t>(number) : Limits::min();
}

float Json::AsFloat(float fallback) const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(AsDouble(fallback), -kLargest, kLargest));
}

double Json::AsDouble(double fallback) const {
  if (IsInt()) return static_cast<double>(std::get<std::int64_t>(value_));
  return IsFloat() ? std::get<double>(value_) : fallback;
}

const std::string& Json::AsString() const {
  return GetOrEmpty<std::string>(value_);
}

const Json::Array& Json::Items() const {
  return GetOrEmpty<Array>(value_);
}

const Json::Object& Json::Members() const {
  return GetOrEmpty<Object>(value_);
}

const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, value] : Members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) {
  return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

Json::Array& Json::EditItems() {
  return IsArray() ? std::get<Array>(value_) : value_.emplace<Array>();
}

Json::Object& Json::EditMembers() {
  return IsObject() ? std::get<Object>(value_) : value_.emplace<Object>();
}

Json& Json::Set(std::string_view key, Json value) {
  // On a value that is no object Find gives null, and EditMembers then replaces it with an empty
  // object. The returned reference lasts only until the member vector reallocates or shifts.
  if (Json* member = Find(key)) return *member = std::move(value);
  return EditMembers().emplace_back(std::string(key), std::move(value)).second;
}

void Json::Erase(std::string_view key) {
  // The check matters because EditMembers would turn another kind into an object.
  if (IsObject()) std::erase_if(EditMembers(), [&](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
  // Kinds must match too, so 1 and 1.0 differ, as do objects whose members are in another order.
  return value_ == other.value_;
}

}  // namespace Marbeck::Platform

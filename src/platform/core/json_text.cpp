/*
 * Converts between JSON text and Json by way of nlohmann's library. For reading, the parser sends
 * events to TreeBuilder, which keeps the unfinished containers on a stack; a finished value is
 * added to the innermost one, or becomes the result when none is open. For writing, ToLibrary
 * rebuilds the value as a library tree, which is then dumped.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace Marbeck::Platform {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a Json from the parser's events, without recursion. Of two members with one key the later holds.
class TreeBuilder final : public nlohmann::json_sax<Library> {
 public:
  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // The parser reports non-negative integers here. One that exceeds the signed range, such as
    // 9223372036854775808, becomes a double and may lose digits.
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(Library::binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object{}); }
  bool start_array(std::size_t) override { return Open(Json::Array{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The name waits in its own container, so it survives while a nested value is being built.
    open_.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Library::exception& problem) override {
    const std::string_view message = problem.what();
    // Drops the library's bracketed exception tag up to the first space. Without a space, npos + 1
    // wraps to 0 and the whole message stays.
    error = message.substr(message.find(' ') + 1);
    return false;
  }

  Json result;
  std::string error;

 private:
  struct Container {
    Json value;
    std::string key;
    // Maps a key to its index in the members, which spares a linear search for each new member.
    std::map<std::string, std::size_t> places;
  };

  bool Open(Json container) {
    // Returning false stops the parser without a parse_error event, so this message stays. With 64
    // containers open, the next is refused.
    if (open_.size() >= Json::kMaxDepth) {
      error = "nested too deeply";
      return false;
    }
    open_.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    Json finished = std::move(open_.back().value);
    // The container must leave the stack first, or Add would put it into itself.
    open_.pop_back();
    return Add(std::move(finished));
  }

  bool Add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (Container& parent = open_.back(); parent.value.IsArray()) {
      parent.value.EditItems().push_back(std::move(value));
    } else {
      Json::Object& members = parent.value.EditMembers();
      const auto [place, isNew] = parent.places.try_emplace(parent.key, members.size());
      if (isNew) members.emplace_back(parent.key, nullptr);
      // For {"a":1,"b":2,"a":3} the second "a" overwrites the first in place, giving a = 3 before
      // b = 2.
      members[place->second].second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
};

std::optional<Json> Read(std::string_view text, bool allowComments, std::string* error) {
  TreeBuilder builder;
  // The `true` demands that the whole text is consumed, so trailing text is refused.
  if (Library::sax_parse(text, &builder, Library::input_format_t::json, true, allowComments)) {
    return std::move(builder.result);
  }
  if (error) *error = builder.error;
  return std::nullopt;
}

Library ToLibrary(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInt()) return value.AsInt64();
  if (value.IsFloat()) return value.AsDouble();
  if (value.IsString()) return value.AsString();
  Library container = value.IsArray() ? Library::array() : value.IsObject() ? Library::object() : Library();
  // Items and Members are empty for other kinds, so at most one of these loops does anything.
  for (const Json& item : value.Items()) container.push_back(ToLibrary(item));
  for (const auto& [key, member] : value.Members()) container[key] = ToLibrary(member);
  return container;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  return Read(text, false, error);
}

std::optional<Json> Json::ParseWithComments(std::string_view text, std::string* error) {
  return Read(text, true, error);
}

std::string Json::Dump() const {
  // An indent of -1 keeps it on one line, and `replace` substitutes invalid UTF-8, which would
  // otherwise throw.
  return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

}  // namespace Marbeck::Platform

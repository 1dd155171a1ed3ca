/*
 * Fills a component from template settings, or copies one component's fields into another, by
 * running Describe with a Fields that acts by its mode. When reading, a visited field goes through
 * Take to the Load for its type, and Visit refuses the members that no field took. When copying,
 * one Describe collects the addresses of the source's fields and a second fills the target from
 * them, matched by order alone. A fault doesn't stop a read; the first one is kept and returned at
 * the end.
 */
#include "platform/core/fields.h"

#include <fmt/core.h>

#include <utility>

namespace Marbeck::Platform {
namespace {

/// Reads one number for all axes, or a list of `least` to all of them; axes not given keep their values.
template <int kSize>
bool ReadNumbers(const Json& value, glm::vec<kSize, float>& vector, std::size_t least) {
  if (value.IsNumber()) {
    vector = glm::vec<kSize, float>(value.AsFloat());
    return true;
  }
  const Json::Array& items = value.Items();
  // The whole list is checked before anything is written, so a refused one leaves the vector
  // untouched. With `least` 2, a Vec3 given [4, 5] keeps its z.
  if (items.size() < least || items.size() > kSize || !std::ranges::all_of(items, &Json::IsNumber)) return false;
  for (std::size_t axis = 0; axis < items.size(); ++axis) vector[static_cast<int>(axis)] = items[axis].AsFloat();
  return true;
}

}  // namespace

std::optional<std::string> Fields::Read(Component& component, const Json& settings, SceneObject& root) {
  Fields fields(Mode::Read);
  fields.object_ = &component.Object();
  fields.root_ = &root;
  bool enabled = component.Enabled();
  fields.Visit(settings, [&] {
    fields("enabled", enabled);
    component.SetEnabled(enabled);
    component.Describe(fields);
  });
  return fields.fault_;
}

void Fields::Copy(Component& from, Component& to, Remap remap) {
  Fields fields(Mode::Collect);
  from.Describe(fields);
  fields.mode_ = Mode::Copy;
  fields.remap_ = std::move(remap);
  to.Describe(fields);
}

void Fields::Reject(std::string_view reason) {
  if (!fault_) fault_ = current_.empty() ? std::string(reason) : fmt::format("field \"{}\" {}", current_, reason);
}

const Json* Fields::Take(std::string_view name) {
  current_ = name;
  const Json* value = settings_->Find(name);
  // A member that is null still counts as taken, so it isn't reported as unknown, but the field
  // keeps its value.
  if (value) taken_.push_back(value);
  return value && !value->IsNull() ? value : nullptr;
}

void Fields::Visit(const Json& settings, const std::function<void()>& describe) {
  if (!settings.IsObject()) return Reject("must be an object");
  const Json* outer = std::exchange(settings_, &settings);
  // Records nest, so only the entries added from here on belong to this object.
  const std::size_t outerTaken = taken_.size();
  const std::string outerName = current_;
  describe();
  for (const auto& [name, value] : settings.Members()) {
    if (std::find(taken_.begin() + outerTaken, taken_.end(), &value) != taken_.end()) continue;
    current_ = name;
    Reject("is unknown");
  }
  // A Reject after a nested record must name the record's field, not the last one inside it.
  current_ = outerName;
  taken_.resize(outerTaken);
  settings_ = outer;
}

SceneObject* Fields::Locate(const Json& path) {
  if (!path.IsString() || !object_) {
    Reject("must be the path of an object");
    return nullptr;
  }
  const std::string_view text = path.AsString();
  if (SceneObject* direct = object_->Find(text)) return direct;

  const std::size_t slash = text.find('/');
  const std::string_view first = text.substr(0, slash);
  const std::string_view rest = slash == text.npos ? std::string_view{} : text.substr(slash + 1);
  // The nearest match wins, so that each copy of a reused template finds its own objects.
  for (SceneObject* scope = object_; scope != root_->Parent(); scope = scope->Parent()) {
    // An object with the right first name doesn't end the search unless the rest of the path is
    // found below it: for "Panel/Title", a Panel without a Title sends the loop one parent up,
    // until root_ has been tried.
    const SceneObject* start = scope->FindDescendant(first);
    if (!start && scope->Name() == first) start = scope;
    if (SceneObject* match = start ? start->Find(rest) : nullptr) return match;
  }
  Reject(fmt::format("names \"{}\", which doesn't exist", text));
  return nullptr;
}

Component* Fields::Counterpart(Component* component) const {
  if (!component) return nullptr;
  const auto& originals = component->Object().Components();
  const auto& copies = remap_(&component->Object())->Components();
  if (originals.size() != copies.size()) return nullptr;
  // Components are paired by position: the third on the original object gives the third on its
  // copy.
  return copies[std::ranges::find(originals, component, &std::unique_ptr<Component>::get) - originals.begin()].get();
}

void Fields::Load(const Json& value, bool& field) {
  if (!value.IsBool()) return Reject("must be true or false");
  field = value.AsBool();
}

void Fields::Load(const Json& value, int& field) {
  // A 2.0 is held as a float and so refused, while an integer too large for int is saturated by
  // AsInt.
  if (!value.IsInt()) return Reject("must be a whole number");
  field = value.AsInt();
}

void Fields::Load(const Json& value, float& field) {
  if (!value.IsNumber()) return Reject("must be a number");
  field = value.AsFloat();
}

void Fields::Load(const Json& value, std::string& field) {
  if (!value.IsString()) return Reject("must be a text");
  field = value.AsString();
}

void Fields::Load(const Json& value, Vec2& field) {
  if (!ReadNumbers(value, field, 2)) Reject("must be a number or a list of two");
}

void Fields::Load(const Json& value, Vec3& field) {
  if (!ReadNumbers(value, field, 2)) Reject("must be a number or a list of two or three");
}

void Fields::Load(const Json& value, Vec4& field) {
  // AsString is empty for a list or number, which ParseColor turns down, so those reach
  // ReadNumbers. Three numbers leave the alpha as it was.
  if (const auto color = ParseColor(value.AsString())) {
    field = *color;
  } else if (!ReadNumbers(value, field, 3)) {
    Reject("must be \"#rrggbb\", \"#rrggbbaa\" or a list of four numbers");
  }
}

}  // namespace Marbeck::Platform

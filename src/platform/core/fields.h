#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/json.h"

namespace Marbeck::Platform {

/// Visits a component's settings, to fill them from a template or to copy them into a clone:
///
///     void Describe(Fields& fields) override {
///       fields("speed", speed_);
///       fields.Required("Title", title_);
///     }
///
/// A field is a bool, int, float, string, vector (`[x, y]`, `[x, y, z]` or one number for all), colour ("#rrggbb",
/// "#rrggbbaa" or `[r, g, b, a]`), enumeration (by name), `const Json*` (kept for the runtime's life), a record with
/// its own `Describe`, a std::vector or std::optional of these, or a Handle to an object or component.
/// A Handle is written as a path from the component's object ("" is that object); the path's first name may also be
/// that of any object below it or, failing that, elsewhere in the same template or scene.
/// Always visit the same fields in the same order.
class Fields {
 public:
  using Remap = std::function<SceneObject*(SceneObject*)>;

  /// Reads `settings` into a component of `object`, which is part of the tree under `root`. Gives the first fault.
  static std::optional<std::string> Read(Component& component, const Json& settings, SceneObject& root);
  /// Reads `settings` into a record that has a `Describe` and no handles. Gives the first fault.
  template <class Record>
  static std::optional<std::string> ReadRecord(Record& record, const Json& settings) {
    Fields fields(Mode::Read);
    fields.Load(settings, record);
    return fields.fault_;
  }
  /// Copies between two components of one class; `remap` gives the counterpart of each object referred to.
  static void Copy(Component& from, Component& to, Remap remap);

  /// A setting that keeps its value when the template doesn't give it.
  template <class T>
  void operator()(std::string_view name, T& field) {
    switch (mode_) {
      case Mode::Read:
        if (const Json* value = Take(name)) Load(*value, field);
        break;
      case Mode::Collect:
        sources_.push_back(&field);
        break;
      case Mode::Copy:
        field = *static_cast<const T*>(sources_.at(nextSource_++));
        Retarget(field);
        break;
    }
  }

  /// A reference that must resolve. When the template doesn't give it, it is the object called `name`.
  template <class T>
  void Required(std::string_view name, Handle<T>& field) {
    (*this)(name, field);
    if (mode_ == Mode::Read && !Has(name)) Load(Json(name), field);
  }

  /// Whether settings are being read from a template, rather than copied.
  bool IsReading() const { return mode_ == Mode::Read; }
  bool Has(std::string_view name) const { return settings_ && settings_->Has(name); }
  /// Refuses the template because of the field visited last.
  void Reject(std::string_view reason);

 private:
  enum class Mode { Read, Collect, Copy };

  explicit Fields(Mode mode) : mode_(mode) {}

  const Json* Take(std::string_view name);
  void Visit(const Json& settings, const std::function<void()>& describe);
  SceneObject* Locate(const Json& path);
  Component* Counterpart(Component* component) const;

  void Load(const Json& value, bool& field);
  void Load(const Json& value, int& field);
  void Load(const Json& value, float& field);
  void Load(const Json& value, std::string& field);
  void Load(const Json& value, Vec2& field);
  void Load(const Json& value, Vec3& field);
  void Load(const Json& value, Vec4& field);
  void Load(const Json& value, const Json*& field) { field = &value; }
  void Load(const Json& value, Handle<SceneObject>& field) { field = Locate(value); }
  template <class T>
  void Load(const Json& value, Handle<T>& field) {
    const SceneObject* object = Locate(value);
    field = object ? object->Get<T>() : nullptr;
    if (object && !field) Reject("names an object that lacks the component");
  }
  template <class T>
  void Load(const Json& value, std::vector<T>& field) {
    if (!value.IsArray()) return Reject("must be a list");
    field.clear();
    for (const Json& item : value.Items()) {
      T element{};
      Load(item, element);
      field.push_back(std::move(element));
    }
  }
  template <class T>
  void Load(const Json& value, std::optional<T>& field) {
    Load(value, field.emplace());
  }
  template <class T>
  void Load(const Json& value, T& field) {
    if constexpr (std::is_enum_v<T>) {
      const auto member = ParseEnum<T>(value.AsString());
      if (!member) return Reject("is no member of its enumeration");
      field = *member;
    } else {
      Visit(value, [&] { field.Describe(*this); });
    }
  }

  void Retarget(Handle<SceneObject>& field) { field = remap_(field); }
  template <class T>
  void Retarget(Handle<T>& field) {
    field = static_cast<T*>(Counterpart(field));
  }
  template <class T>
  void Retarget(std::vector<T>& field) {
    if constexpr (std::is_class_v<T>) {
      for (T& item : field) Retarget(item);
    }
  }
  template <class T>
  void Retarget(std::optional<T>& field) {
    if (field) Retarget(*field);
  }
  template <class T>
  void Retarget(T& field) {
    if constexpr (requires { field.Describe(*this); }) {
      // A record is copied onto itself, which retargets the handles inside it.
      Fields inner(Mode::Collect);
      field.Describe(inner);
      inner.mode_ = Mode::Copy;
      inner.remap_ = remap_;
      field.Describe(inner);
    }
  }

  Mode mode_;

  const Json* settings_ = nullptr;
  SceneObject* object_ = nullptr;
  SceneObject* root_ = nullptr;
  std::vector<const Json*> taken_;
  std::string current_;
  std::optional<std::string> fault_;

  std::vector<const void*> sources_;
  std::size_t nextSource_ = 0;
  Remap remap_;
};

}  // namespace Marbeck::Platform

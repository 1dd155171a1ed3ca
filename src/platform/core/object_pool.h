#pragma once

#include <deque>

#include "platform/core/component.h"

namespace Marbeck::Platform {

/// Reuses instances of templates. It is known by its object's name, and each template by the last part of its own:
/// `"ObjectPool": {"templates": [{"template": "Race/CoinProp", "preload": 20}]}` spawns "CoinProp".
class ObjectPool : public Component {
 public:
  /// How one template is pooled.
  struct Rule {
    void Describe(Fields& fields);

    std::string templateName;
    int preload = 0;
    /// The most instances at once; 0 for no limit.
    int limit = 0;
    /// At the limit, reuses the oldest live instance instead of giving nothing.
    bool recycle = false;
    /// Idle instances beyond this many are destroyed after `cullDelay` seconds; 0 keeps all.
    int cullAbove = 0;
    float cullDelay = 60;
  };

  /// The active pool of that name, or null.
  static ObjectPool* Find(std::string_view name);

  void Describe(Fields& fields) override;
  void AddRule(Rule rule);

  /// The longest-idle instance or a new one, active. Null at the limit, and for an unknown template, which is logged.
  SceneObject* Spawn(std::string_view templateName);
  /// The same, placed before it is activated.
  SceneObject* Spawn(std::string_view templateName, Vec3 position, Quat rotation = kNoRotation);
  /// Deactivates the instance for reuse. One that isn't out of this pool is logged and ignored.
  void Despawn(SceneObject& instance);

 private:
  struct Shelf {
    Rule rule;
    std::string name;
    int made = 0;
    std::deque<Handle<SceneObject>> idle;
    std::vector<Handle<SceneObject>> live;
  };

  void OnCreated() override;
  SceneObject* Take(std::string_view templateName);
  SceneObject* Make(Shelf& shelf);
  void ScheduleCull(Shelf& shelf);

  std::vector<Rule> rules_;
  bool reparent_ = true;
  std::deque<Shelf> shelves_;
};

}  // namespace Marbeck::Platform

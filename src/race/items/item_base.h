#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class BoxCollider;
}

namespace Marbeck::ScriptsGameScene {

class PropControl;

/// Something laid along the road. Cars find it by a collider tagged "Item" on one of its children.
class ItemBase : public Component {
 public:
  /// The item that a collider belongs to, or null.
  static ItemBase* Of(const BoxCollider& collider);

  void Describe(Fields& fields) override;

  /// The item has just been placed.
  virtual void Init() {}
  /// A car touches the item; null when a magnet has pulled it in.
  virtual void GetItem(PropControl* /*propCon*/) {}
  /// The item is going back to the pool.
  virtual void Reset() {}
  virtual void UseAbsorbAnim(SceneObject& /*target*/) {}

  /// The item's row in the prop table, or 0.
  int id = 0;

 protected:
  /// What the prop table pays for this item.
  int CoinValue() const;
};

/// A pickup, which a magnet can pull.
class PropsBase : public ItemBase {
 public:
  void Init() override { isUseAbsorbing = false; }
  void UseAbsorbAnim(SceneObject& target) override;

  bool isUseAbsorbing = false;

 protected:
  /// The item stays with its group until that is behind the player.
  void Hide() { Object().SetActive(false); }
  /// Adds the item's coins to the race's.
  void AddValueByID() const;

 private:
  Routine UseAbsorb(Handle<SceneObject> target);
};

}  // namespace Marbeck::ScriptsGameScene

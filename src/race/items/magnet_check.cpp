/*
 * Starts the pull on an item whose collider enters the field, with this object as the target.
 */
#include "race/items/magnet_check.h"

#include "platform/physics/box_collider.h"
#include "race/items/item_base.h"

namespace Marbeck::ScriptsGameScene {

void MagnetCheck::OnCreated() {
  Get<BoxCollider>()->entered.Connect(this, [this](BoxCollider& other) {
    // Traffic cars and tutorial triggers inherit an empty `UseAbsorbAnim`, so they stay put.
    if (ItemBase* item = ItemBase::Of(other)) item->UseAbsorbAnim(Object());
  });
}

void MagnetCheck::SetMagnetType(MagnetType type) {
  Get<BoxCollider>()->SetSize(type == MagnetType::Big ? Vec3(30, 5, 30) : Vec3(20, 5, 20));
}

}  // namespace Marbeck::ScriptsGameScene

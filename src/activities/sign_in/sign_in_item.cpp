/*
 * Puts a day's gifts into the child slots of "Contents" in order: with two gifts and three slots
 * the third is hidden, and gifts beyond the last slot aren't shown.
 */
#include "activities/sign_in/sign_in_item.h"

namespace Marbeck::ScriptsUIScene {

void SignInItem::ShowGifts(const std::vector<SignInGift>& gifts) const {
  const SceneObject& slots = Part("Contents");
  for (int i = 0; i < slots.ChildCount(); ++i) {
    const std::string& slot = slots.Child(i)->Name();
    SetShown(slot, i < std::ssize(gifts));
    if (i >= std::ssize(gifts)) continue;
    SetIcon(slot + "/IconImage", gifts[i].icon);
    SetText(slot + "/CountText", "+" + std::to_string(gifts[i].count));
  }
}

}  // namespace Marbeck::ScriptsUIScene

/*
 * Checks a whole setting before writing any of it, then applies it to a tutorial trigger or a
 * mystery box; other items are left as they are.
 */
#include "race/items/item_other_info.h"

#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "race/items/guide_item.h"
#include "race/items/pickups.h"

namespace Marbeck::ScriptsGameScene {

void ItemOtherInfo::SetOtherInfoOfTrans(const SceneObject& item, std::string_view info) const {
  if (info.empty()) return;
  const std::vector<std::string_view> pieces = Split(info, '&');
  const std::optional<int> id = ParseInt(pieces.front());
  const std::optional<int> value = ParseInt(pieces.back());
  // The count matters because a lone "5" is both first and last piece and would parse twice.
  if (pieces.size() != 2 || !id || !value) return Log::Error("{} can't read the setting '{}'.", item.Name(), info);

  if (auto* guide = item.Get<GuideItem>()) {
    // A number outside the enum keeps the present step: 1 gives `Right`, 9 changes nothing.
    guide->curStep = EnumFromInt<GameGuideStep>(*value).value_or(guide->curStep);
  } else if (auto* box = item.Get<RandomProp>()) {
    box->id = *id;
    box->propId = *value;
  }
}

}  // namespace Marbeck::ScriptsGameScene

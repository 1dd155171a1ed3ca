#pragma once

#include "data/enums.h"
#include "data/namespaces.h"

namespace Marbeck::ScriptsUI {

/// The offers that can open by themselves. `HuiKuiBigGift` is the limited gift, `ZeranJiaZhu` the role pack and
/// `ZeranZhaohuan` the hero summon.
enum class AutomaticGiftName {
  DoubleCoin,
  OneKeyToFullLevel,
  HuiKuiBigGift,
  ZeranJiaZhu,
  ZeranZhaohuan,
  NewPlayerGift
};

/// Counts the entries into the lobby, the level map and the hero detail, and opens the offer that is due.
class AutoGiftChecker {
 public:
  // Each counts one more entry into its screen, and opens the gift that is then due.
  static void CountMainInterfaceEntry();
  static void CountLevelSelectEntry();
  static void CountModelUpgradeEntry();

  static int iEnterMainInterfaceTimes();
  static int iEnterLevelSelectTimes();
  static int iEnterModelUpgradeTimes();

  /// Whether the gift is due at entry number `curTimes`.
  static bool AutoGiftCheck(AutomaticGiftName giftName, int curTimes);
  /// The frequency rule alone: the first entry only for 0, all others for 1, else every `a`th from the first on.
  static bool AutoGiftCheck(int a, int curTimes);
  /// Whether the gift would be due at the next entry.
  static bool ForeseeAutoGiftCheck(AutomaticGiftName giftName);
  /// The first entry into the level map is still to come, and would open the double-coin gift.
  static bool IsGiftWaitingOnLevelMap();

  /// The edition has no automatic gifts.
  static bool IsNoAutoGiftVer();
  /// The discount gift may open.
  static bool CTypeGiftBagEnabled();
  /// The hero summon is due at the next entry into the lobby.
  static bool bIsRandomModel();
  static int MaxModelLevelOpenOneKeyToFull();
  /// The sign-in count is one of the limited gift's days.
  static bool DateLimitedCheck();
  /// The player owns every hero.
  static bool CheckGetedAllZerandorState();
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/enums.h"
#include "data/namespaces.h"
#include "platform/core/json.h"

namespace Marbeck::ScriptsPublic {

/// Grants rewards: jewels through the server's wallet, everything else straight into the profile.
class VelmoraWalletItem {
 public:
  static void AddItem(ItemType itemType, int amount, std::string_view source, std::string_view occasion);
  /// `occasion` names what the jewels pay for (the day and the turn, the level, the month, the purchase), never the
  /// time: one occasion always makes the same business number, and two never make one. The grant reaches the disk
  /// with the profile's next save, so that progress changed before it, and saved together, goes with it.
  static void AddJewel(int amount, std::string_view source, std::string_view occasion);
};

/// Spends jewels through the server's wallet, after the changes asked for before.
class VelmoraWalletSpend {
 public:
  /// True when the spend succeeded at once or was started. The actions are skipped once `owner` is gone; pass none,
  /// and capture handles, to hear of it even after a scene change. `offer` names what is bought: a purchase of an
  /// offer whose last spend has no answer yet sends that spend again. `goods` are given by the wallet's giver of
  /// their kind when the spend applies, before `onSuccess`, even after a restart; where they can no longer be given,
  /// the jewels come back and `onFail` runs. `onShort`, if given, runs in place of `onFail` when the server refuses
  /// for its balance, which the local count need not have shown.
  static bool SpendJewel(int amount, std::string subject, std::string_view offer, const Referable* owner,
                         std::function<void()> onSuccess, std::function<void()> onFail = {},
                         std::function<void()> onShort = {}, Json goods = {});
};

}  // namespace Marbeck::ScriptsPublic

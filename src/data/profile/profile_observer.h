#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums.h"

namespace Marbeck::ScriptsData {

/// What the profile needs of the online account.
class ProfileAccount {
 public:
  virtual ~ProfileAccount() = default;

  /// The account of the stored login session; empty for a guest.
  virtual std::string Account() { return {}; }
  virtual void QueueSaveCurrentPlayerData() {}
  virtual void FlushSaveCurrentPlayerData() {}
  // The profile may still be under construction when these are called.
  /// The account's file was missing, unreadable or another account's, and has been filled from the template.
  virtual void SaveFileReset(const std::string& /*account*/) {}
  /// A file written before files named their account exactly now belongs to this one.
  virtual void SaveFileClaimed(const std::string& /*fileName*/, const std::string& /*account*/) {}
};

/// What the profile tells the achievement bookkeeping.
class ProfileAchievements {
 public:
  virtual ~ProfileAchievements() = default;

  virtual void Check(AchievementType /*type*/, int /*amount*/) {}
  virtual void RefreshIds(const std::vector<int>& /*ids*/) {}
  virtual void RefreshAlreadyDone(const std::vector<int>& /*claimedIds*/) {}
};

/// What the profile needs of the host-settings bridge.
class ProfileHost {
 public:
  virtual ~ProfileHost() = default;

  /// Nothing while the bridge doesn't exist.
  virtual std::optional<PayVersionItemType> Edition() { return std::nullopt; }
};

/// What the profile tells the shop.
class ProfileShop {
 public:
  virtual ~ProfileShop() = default;

  virtual void RefreshDoubleCoinShow() {}
};

}  // namespace Marbeck::ScriptsData

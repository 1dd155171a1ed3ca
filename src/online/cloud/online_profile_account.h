/*
 * Hands the profile's questions about its account and its saves to static functions elsewhere, so
 * the class keeps no state of its own.
 */
#pragma once

#include "data/profile/profile_observer.h"
#include "online/account/velmora_auth_session.h"
#include "online/cloud/known_copies.h"
#include "online/cloud/velmora_user_data_client.h"

namespace Marbeck::ScriptsPublic {

/// Ties the profile to the stored session and its cloud copy.
class OnlineProfileAccount : public ProfileAccount {
 public:
  std::string Account() override { return VelmoraAuthSession::Account(); }
  // Without an active client and a stored session this does nothing, and neither does the flush.
  void QueueSaveCurrentPlayerData() override { VelmoraUserDataClient::QueueSaveCurrentPlayerData(); }
  void FlushSaveCurrentPlayerData() override { VelmoraUserDataClient::FlushSaveCurrentPlayerData(); }
  void SaveFileReset(const std::string& account) override { KnownCopies::Forget(account); }
  void SaveFileClaimed(const std::string& fileName, const std::string& account) override {
    KnownCopies::TakeOver(fileName, account);
  }
};

}  // namespace Marbeck::ScriptsPublic

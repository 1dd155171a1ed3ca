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
  void QueueSaveCurrentPlayerData() override { VelmoraUserDataClient::QueueSaveCurrentPlayerData(); }
  void FlushSaveCurrentPlayerData() override { VelmoraUserDataClient::FlushSaveCurrentPlayerData(); }
  void SaveFileReset(const std::string& fileName) override { KnownCopies::Forget(fileName); }
};

}  // namespace Marbeck::ScriptsPublic

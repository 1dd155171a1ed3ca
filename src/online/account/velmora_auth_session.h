#pragma once

#include <string>
#include <string_view>

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// The current login, kept in the protected credential storage; an absent entry reads as empty.
class VelmoraAuthSession {
 public:
  static std::string Account();
  static std::string Token();
  static std::string UserId();
  static bool HasStoredSession();

  static void SaveLogin(std::string_view account, std::string_view token, std::string_view userId);
  static void Clear();
};

}  // namespace Marbeck::ScriptsPublic

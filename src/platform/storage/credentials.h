#pragma once

#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace Marbeck::Platform {

/// A service of secret texts by key, kept in the system keyring when one answers and in a sealed file otherwise.
class Credentials {
 public:
  Credentials();

  /// Empty when there is no such entry.
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Delete(std::string_view key);

  /// Stores the changes made so far, all or none.
  bool Commit();

 private:
  Json entries_;
};

}  // namespace Marbeck::Platform

#pragma once

#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace Marbeck::Platform {

/// A service of small values by key that outlive the app; they are written by Save, which the app also calls when it
/// quits.
class Preferences {
 public:
  Preferences();

  // A key that is missing or holds another kind of value gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void Save();

 private:
  Json values_;
  std::string savedText_;
};

}  // namespace Marbeck::Platform

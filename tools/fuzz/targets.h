#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Marbeck::Fuzz {

/// One way in for bytes from outside.
struct Target {
  std::string_view name;
  /// Sound inputs to start from.
  std::vector<std::string> (*seeds)();
  /// Throws std::runtime_error when a promise is broken, unless it crashes first.
  void (*run)(std::string_view input);
  /// The most values changed in one go. A slow target must try many at once.
  int boldness;
};

extern const Target kSaveFile, kServerAnswers, kBackendRequests, kCloudCopy, kServerInGame, kHostMessages;

std::span<const Target* const> Targets();
const Target* FindTarget(std::string_view name);

void Require(bool promiseKept, std::string_view promise);

}  // namespace Marbeck::Fuzz

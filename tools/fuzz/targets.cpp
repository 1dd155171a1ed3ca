/*
 * Keeps the list of fuzz targets, finds one by name, and turns a broken promise into the exception
 * that a target's run reports it with.
 */
#include "tools/fuzz/targets.h"

#include <algorithm>
#include <stdexcept>

namespace Marbeck::Fuzz {

std::span<const Target* const> Targets() {
  static constexpr const Target* kTargets[] = {&kSaveFile,  &kServerAnswers, &kBackendRequests,
                                               &kCloudCopy, &kServerInGame,  &kHostMessages};
  return kTargets;
}

const Target* FindTarget(std::string_view name) {
  // Every call of Targets() returns a new span over the same static array, so the iterators can be
  // compared.
  const auto found = std::ranges::find(Targets(), name, &Target::name);
  return found == Targets().end() ? nullptr : *found;
}

void Require(bool promiseKept, std::string_view promise) {
  if (!promiseKept) throw std::runtime_error("A promise is broken: " + std::string(promise));
}

}  // namespace Marbeck::Fuzz

/*
 * Requests merely set a flag, which the end of the frame turns into one signal, however many there
 * were.
 */
#include "platform/core/unused_assets.h"

#include <utility>

#include "platform/core/service.h"

namespace Marbeck::Platform {

void UnusedAssets::Unload() {
  Service<UnusedAssets>().isAsked_ = true;
}

Signal<>& UnusedAssets::Unloading() {
  return Service<UnusedAssets>().unloading_;
}

void UnusedAssets::UnloadIfAsked() {
  // Clearing the flag first keeps a request made during the signal for the next frame.
  if (std::exchange(isAsked_, false)) unloading_.Raise();
}

}  // namespace Marbeck::Platform

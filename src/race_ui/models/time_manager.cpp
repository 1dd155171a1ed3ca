/*
 * Adds up frame time outside pauses; TextureAnim derives its offsets from the sum.
 */
#include "race_ui/models/time_manager.h"

#include "platform/core/time.h"
#include "race/flow/race_time.h"

namespace Marbeck::ScriptsGameScene {

void TimeManager::OnFrame() {
  if (!IsRacePaused()) realTotaleTime_ += Time::Delta();
}

}  // namespace Marbeck::ScriptsGameScene

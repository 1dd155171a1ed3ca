/*
 * Clones a template, places it, and lets a routine wake it after the delay and count it out again
 * later. The count limits effects on weak devices only, but is kept on all.
 */
#include "race_ui/effects/scene_particle_controller.h"

#include "ui/shell/quality_setting.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr int kMostEffectsOnWeakDevice = 13;
constexpr float kEffectSeconds = 2;

}  // namespace

void SceneParticleController::PlayParticleItemGame(std::string_view screen, Vec3 pos, SceneObject* parentTran,
                                                   float delay) {
  const bool isWeak = QualitySetting::deviceQualityLevel() == DeviceQualityLevel::Low;
  // While 13 effects are counted, a further one is dropped, not queued.
  if (isWeak && particleCount_ >= kMostEffectsOnWeakDevice) return;
  SceneObject* effect = screens.ShowScreen(screen, &Object());
  if (!effect) return;
  if (parentTran) effect->SetParent(parentTran);
  // World position, so it is set after the parent.
  effect->SetPosition(pos);
  ++particleCount_;
  StartRoutine(IEPlay(effect, delay));
}

// An effect plays when it wakes, and removes itself when it is done.
Routine SceneParticleController::IEPlay(Handle<SceneObject> effect, float delay) {
  effect->SetActive(false);
  co_await WaitSeconds(delay);
  // The effect may have been destroyed during the wait, for instance with its parent; the count
  // below still has to drop.
  if (effect) effect->SetActive(true);
  co_await WaitSeconds(delay + kEffectSeconds);
  --particleCount_;
}

}  // namespace Marbeck::ScriptsGameScene

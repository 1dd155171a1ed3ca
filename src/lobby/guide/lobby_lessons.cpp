/*
 * Decides from the profile whether a lobby lesson is due, and stages a lesson's step with the
 * guide, the dimmer and the hero camera.
 */
#include "lobby/guide/lobby_lessons.h"

#include "data/profile/player_data.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "platform/core/layers.h"
#include "ui/navigation/actor_camera_controller.h"
#include "ui/navigation/translucent_ui_mask_manager.h"

namespace Marbeck::ScriptsUI::LobbyLessons {
namespace {

constexpr int kAboveDimmerDepth = 4;

// The level must match exactly: a step still pending at level 4 is not due if its lesson belongs
// to level 3.
bool IsPendingAt(UIGuideType step, int level) {
  PlayerData& profile = PlayerData::Instance();
  return profile.GetUIGuideState(step) && profile.GetCurrentChallengeLevel() == level;
}

}  // namespace

bool IsUpgradeDue() {
  return GlobalConst::Instance().IsSignIn && IsPendingAt(UIGuideType::CharaterDetailGuide, kUpgradeLevel);
}

bool IsLentHeroDue() {
  return IsPendingAt(UIGuideType::LeftRoleGuide, kLentHeroLevel);
}

void ShowWithBubble(UIGuideType step) {
  UIGuideControllor* guide = UIGuideControllor::Instance();
  if (!guide) return;
  // The step goes first, because showing it hides the bubble and would take away one that was
  // already up.
  guide->Show(step);
  guide->ShowBubbleTipByID(static_cast<int>(step));
}

void SpotlightHero() {
  TranslucentUIMaskManager::Instance()->SetLayer(LayerIndex(NamedLayer::FirstDialog));
  ActorCameraController1::Instance()->SetCameraDepth(kAboveDimmerDepth);
}

}  // namespace Marbeck::ScriptsUI::LobbyLessons

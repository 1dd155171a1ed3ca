/*
 * Fills the story race's result panel and plays its entrance. ShowWin and ShowLoss share
 * ShowOutcome, which switches the bright or gray parts, writes the score and poses the hero; a win
 * then adds coins and drops. ShowLevelModeAni is a separate routine that slides the halves in and
 * lands the stars, so a caller can wait for its end.
 */
#include "race_ui/ending/level_result_panel.h"

#include <fmt/core.h>

#include "data/game_gui.h"
#include "data/tables/reward_data.h"
#include "platform/core/tween.h"
#include "platform/render/particles/particle_system.h"
#include "platform/ui/text.h"
#include "race/flow/car_manager.h"
#include "ui/boxes/side_panels.h"
#include "ui/icons/data_sprite.h"
#include "ui/models/animator_manager.h"
#include "ui/shell/quality_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kHeroScale = 45;
constexpr float kStarStartScale = 1.8f;
constexpr float kStarHoverSeconds = 0.2f;
constexpr float kStarLandSeconds = 0.3f;
constexpr float kStarRestSeconds = 0.5f;

/// The time counts in a race won against the clock and in an elimination race that was lost; else the place.
std::string ScoreText(bool isWin) {
  const CarManager& race = *CarManager::Instance();
  // The mode that shows a time depends on the outcome. A LimitTime race won in 83.7 seconds reads
  // "83(s)", as the cast cuts the fraction off, while the same race lost reads "Rank" with the
  // place.
  const bool isTimed = race.gameLevelModel == (isWin ? GameLevelModel::LimitTime : GameLevelModel::Weedout);
  return isTimed ? fmt::format("{}(s)", static_cast<int>(race.playerUseTime)) : fmt::format("Rank {}", race.finalRank);
}

}  // namespace

void LevelResultPanel::ShowWin(const LevelRewards& rewards) {
  ShowOutcome(true);
  SetText("textLevelCoinCount", rewards.coins);
  SetProps(rewards);
}

void LevelResultPanel::SetProps(const LevelRewards& rewards) const {
  const std::vector<SceneObject*>& slots = Part("Drops").Children();
  // The shorter list sets the limit, so drops beyond the last slot aren't displayed, and slots
  // without a drop are left as they are.
  for (std::size_t i = 0; i < std::min(slots.size(), rewards.drops.size()); ++i) {
    const auto [item, count] = rewards.drops[i];
    slots[i]->SetActive(true);
    slots[i]->Find<Text>("Count")->text = fmt::format("x{}", count);
    ScriptsUI::SetIcon(*slots[i]->Find("Icon"), RewardData::Instance().GetIconName(static_cast<int>(item)));
  }
}

void LevelResultPanel::ShowLoss() {
  ShowOutcome(false);
  SetText("textLevelCoinCount", 0);
}

void LevelResultPanel::ShowOutcome(bool isWin) {
  Object().SetActive(true);
  for (const char* part : {"starBGLight", "barLight", "WinPS"}) SetShown(part, isWin);
  for (const char* part : {"starBGGray", "barGray"}) SetShown(part, !isWin);
  SetText("NextButton/Label", isWin ? "Next level" : "Level info");
  SetIcon("titleSprite", isWin ? "text_crosslevel" : "again_word");
  SetText("textLevelScoreCount", ScoreText(isWin));
  PlaySound(isWin ? SoundName::Win : SoundName::Lose);
  ShowHero(isWin);
}

void LevelResultPanel::ShowHero(bool isWin) {
  const GameGUI& templates = GameGUI::Instance();
  SceneObject* model = screens_.ShowScreen(templates.character[templates.indxPlayer], &Part("tranCharacterParent"));
  // Without a model the panel still shows the result, only with no hero.
  if (!model) return;
  model->SetLocalScale(Vec3(kHeroScale));
  model->SetLayerRecursively(LayerIndex(NamedLayer::MainActor));
  AnimatorManager& hero = *model->GetInChildren<AnimatorManager>();
  hero.Init();
  isWin ? hero.Show() : hero.Sulk();
}

Routine LevelResultPanel::ShowLevelModeAni(int starCount) {
  SidePanels& halves = *Get<SidePanels>();
  halves.Park();
  halves.SlideIn();
  // The stars wait for a fixed time rather than for a signal from the sliding halves.
  co_await WaitSeconds(GlobalConst::PlayTime);
  co_await ShowStartEffect(starCount);
}

Routine LevelResultPanel::ShowStartEffect(int starCount) {
  const SceneObject& stars = Part("Stars");
  // Each landing is awaited, so the stars come one after another. With three stars in the panel
  // and a count of 2, children 0 and 1 land and the third keeps its front as it was.
  for (int i = 0; i < std::min(starCount, stars.ChildCount()); ++i) co_await LandStar(*stars.Child(i)->Find("Front"));
  if (starCount > 0 && QualitySetting::IsHighQuality()) co_await WaitSeconds(kStarRestSeconds);
}

Routine LevelResultPanel::LandStar(SceneObject& star) {
  star.SetActive(true);
  star.SetLocalScale(Vec3(kStarStartScale));
  co_await WaitSeconds(kStarHoverSeconds);
  // The tween isn't awaited. It takes 0.3 seconds and runs inside the 0.5 second rest below, so a
  // star has been down for 0.2 seconds when the next one appears.
  Tweens::Scale(star, 1.0f, kStarLandSeconds).SetEase(Ease::InOutBack);
  PlaySound(SoundName::Star);
  star.Find<ParticleSystem>("UI_XingXing")->Play();
  co_await WaitSeconds(kStarRestSeconds);
}

}  // namespace Marbeck::ScriptsUI

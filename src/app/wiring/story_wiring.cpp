/*
 * Routes calls from the shell, the shop and the race to the currency bar, the level screens and
 * the tutorial. The adapters look up their target on each call; without an instance they drop the
 * call or return null. GuideOnTrack differs, because it resumes the game in that case.
 */
#include "app/wiring/story_wiring.h"

#include "lobby/currency/property_display_controllor.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "lobby/levels/level_info_controllor.h"
#include "lobby/levels/lock_tip_controllor.h"
#include "race/flow/game_controller.h"
#include "race/presenters/race_boxes.h"
#include "shop/shop_links.h"
#include "ui/links/lobby_view.h"

namespace Marbeck {
namespace {

class PropertyDisplayBar : public CurrencyBar {
 public:
  void ChangeLayer() override {
    if (auto* bar = PropertyDisplayControllor::Instance()) bar->ChangeLayer();
  }
  void EnsureVisible() override {
    if (auto* bar = PropertyDisplayControllor::Instance()) bar->EnsureVisible();
  }
};

class LevelBoxes : public LevelScreens {
 public:
  void SetLevelBoxModelIndex(int index) override {
    // The index isn't remembered here, so a box that is created later doesn't receive it.
    if (auto* box = LevelInfoControllor::Instance()) box->SetModelIndex(index);
  }
  void InitLevelBox(int level) override {
    if (auto* box = LevelInfoControllor::Instance()) box->InitData(level);
  }
  void InitUnlockTip() override {
    if (auto* tip = LockTipControllor::Instance()) tip->InitData(LockTipType::UnlockTip);
  }
};

class LevelBoxUnderShop : public ShopLevelBox {
 public:
  SceneObject* RightColumn() override {
    const auto* box = LevelInfoControllor::Instance();
    // The order of the tests matters: the box must exist before IsActive is asked, and be active
    // before its column is handed out.
    return box && box->IsActive() ? &box->Part("RightContent") : nullptr;
  }
};

class GuideAfterGifts : public ShopTutorial {
 public:
  void Show(UIGuideType step) override {
    if (auto* guide = UIGuideControllor::Instance()) guide->Show(step);
  }
};

class GuideOnTrack : public RaceTutorial {
 public:
  void ShowGuide(UIGuideType step, int bubbleId) override {
    auto* guide = UIGuideControllor::Instance();
    // Without a guide no step can be shown, so the game goes on at once.
    if (!guide) return GameController::Instance()->ResumeGame();
    guide->Show(step);
    // The bubble follows Show, so it is set on the step that has just been opened.
    guide->ShowBubbleTipByID(bubbleId);
  }
};

}  // namespace

void WireStory() {
  Provide<CurrencyBar, PropertyDisplayBar>();
  Provide<LevelScreens, LevelBoxes>();
  Provide<ShopLevelBox, LevelBoxUnderShop>();
  Provide<ShopTutorial, GuideAfterGifts>();
  Provide<RaceTutorial, GuideOnTrack>();
}

}  // namespace Marbeck

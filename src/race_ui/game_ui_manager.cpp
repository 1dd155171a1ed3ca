/*
 * Builds the race scene's boxes in two batches. Init starts a routine that creates the few boxes
 * the start needs, raises the global ready flag, and goes on with the rest. The flag therefore
 * vouches for the first batch only: code that waits for it may find a box of the second batch
 * still absent.
 */
#include "race_ui/game_ui_manager.h"

#include "ui/navigation/event_layer_controller.h"
#include "ui/shell/loading_page.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UISceneModuleType;

// A box that has to exist when the ready flag goes up belongs in this list, not in the later one.
// The mask has no module, and the named fields let its entry skip that one and still set
// staysActive.
constexpr BoxStep kBoxesForTheStart[] = {
    {.field = "translucentUIMaskManager", .canvas = &BoxManager::CanvasMask, .staysActive = true},
    {.field = "gamePlayerUIControllor", .canvas = &BoxManager::UICanvas, .module = GamePlayerUI, .staysActive = true},
    {"gameSkillControl", &BoxManager::UICanvas, GameSkill},
};

constexpr BoxStep kLaterBoxes[] = {
    {"dialogBox", &BoxManager::ThirdCanvas},
    {"uIGuideControllor", &BoxManager::ThirdCanvas, UIGuide},
    {"hintInGameControllor", &BoxManager::UICanvas, HintInGame},
    {"gameResumeControllor", &BoxManager::UICanvas, GameResume},
    {"propertyDisplayControllor", &BoxManager::FirstCanvas, PropertyDisplay},
    {"shopControllor", &BoxManager::FirstCanvas, Shop},
    {"gamePauseControllor", &BoxManager::FirstCanvas, GamePause},
    {"gameRankControler", &BoxManager::FirstCanvas, GameRank},
    {"gameRebornControllor", &BoxManager::FirstCanvas, GameReborn},
    {"gameEndingScoreControllor", &BoxManager::FirstCanvas, GameEndingScore},
    {"characterDetailControllor", &BoxManager::FirstCanvas, CharacterDetail},
    {"levelGiftControllor", &BoxManager::FirstCanvas, LevelGift},
    {"protectShieldControllor", &BoxManager::FirstCanvas, ProtectShield},
    {"gamePassedGfitControllor", &BoxManager::SecondCanvas, GamePassedGfit},
    {"oneKeyToFullLevelControllor", &BoxManager::SecondCanvas, OneKeyToFullLevel},
    {"shopSecondSureControllor", &BoxManager::SecondCanvas, ShopSecondSure},
    {"strengthControllor", &BoxManager::SecondCanvas, Strength},
    {"giftPackageControllor", &BoxManager::ThirdCanvas, GiftPackage},
};

}  // namespace

void GameUIManager::Init() {
  LoadingPage::BootOnFirstEntry(SceneType::GameScene);
  StartRoutine(UIBoxInit());
  EventLayerController::Instance()->Init();
}

Routine GameUIManager::UIBoxInit() {
  curBoxType = GamePlayerUI;
  co_await CreateBoxes(kBoxesForTheStart);
  // Stands between the two batches: placed above the first it would announce a HUD that isn't made
  // yet, and placed below the second it would hold the start back for eighteen more boxes.
  GlobalConst::Instance().IsUIReady = true;
  co_await CreateBoxes(kLaterBoxes);
}

}  // namespace Marbeck::ScriptsUI

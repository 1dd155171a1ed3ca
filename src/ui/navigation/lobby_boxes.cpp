/*
 * Lists the lobby's boxes as data: the field of the template, the canvas it is made under and the
 * module it answers to. The lobby's manager passes the list to `CreateBoxes`, which walks it from
 * top to bottom. `IsModuleInitialized` searches the same list to tell a box that is still to come
 * from one that the lobby does not make here. A new row therefore adds a box and also makes its
 * module refuse to show until that box exists. Layers, dimmer and touches are not set here but in
 * the module table.
 */
#include "ui/navigation/lobby_boxes.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UISceneModuleType;

// The dimmer comes first and the main interface second, both left active, so the backdrop is ready
// before any dialog exists. The dimmer has no module, so `BoxOf` cannot return it.
// `phoneNumberInputControllor` shares the frame of the row directly above it, so moving either row
// changes which boxes are made together. A module should have one row, since a later box replaces
// the earlier one in the manager's map. `AccountLogin` has no row because its box is made on
// demand.
constexpr BoxStep kSteps[] = {
    {.field = "translucentUIMaskManager", .canvas = &BoxManager::CanvasMask, .staysActive = true},
    {.field = "mainInterfaceControllor", .canvas = &BoxManager::UICanvas, .module = MainInterface, .staysActive = true},
    {"levelSelectControllor", &BoxManager::UICanvas, LevelSelect},
    {"uIGuideControllor", &BoxManager::ThirdCanvas, UIGuide},
    {"propertyDisplayControllor", &BoxManager::FirstCanvas, PropertyDisplay},
    {"signInControllor", &BoxManager::SecondCanvas, SignIn},
    {"levelInfoControllor", &BoxManager::FirstCanvas, LevelInfo},
    {"characterDetailControllor", &BoxManager::FirstCanvas, CharacterDetail},
    {"activityControllor", &BoxManager::FirstCanvas, Activity},
    {"shopControllor", &BoxManager::FirstCanvas, Shop},
    {"doubleCoinControllor", &BoxManager::FirstCanvas, DoubleCoin},
    {"strengthControllor", &BoxManager::FirstCanvas, Strength},
    {"newPlayerGiftControllor", &BoxManager::FirstCanvas, NewPlayerGift},
    {"threeStarControllor", &BoxManager::FirstCanvas, ThreeStar},
    {"fourStarControllor", &BoxManager::FirstCanvas, FourStar},
    {"passGiftControllor", &BoxManager::FirstCanvas, PassGift},
    {"discountGiftControllor", &BoxManager::FirstCanvas, DiscountGift},
    {"removeAdsController", &BoxManager::FirstCanvas, RemoveAds},
    {"monthCardGiftControllor", &BoxManager::FirstCanvas, MonthCardGift},
    {"monthCardGiftRewardControllor", &BoxManager::FirstCanvas, MonthCardGiftReward},
    {"settingControllor", &BoxManager::SecondCanvas, Setting},
    {"zerandorZhaohuanControllor", &BoxManager::SecondCanvas, ZerandorZhaohuan},
    {"exitGameControllor", &BoxManager::SecondCanvas, ExitGame},
    {"oneKeyToFullLevelControllor", &BoxManager::SecondCanvas, OneKeyToFullLevel},
    {"complainControllor", &BoxManager::SecondCanvas, Complain},
    {"turnplateControllor", &BoxManager::SecondCanvas, Turnplate},
    {"smashEggControllor", &BoxManager::SecondCanvas, SmashEgg},
    {"convertCenterControllor", &BoxManager::SecondCanvas, ConvertCenter},
    {"exchangeActivityControllor", &BoxManager::SecondCanvas, ExchangeActivity},
    {"luckyNumbersController", &BoxManager::SecondCanvas, LuckyNumbers},
    {"gamePlayingActivity", &BoxManager::SecondCanvas, GamePlayingActivity},
    {"clearanceRedPaper", &BoxManager::SecondCanvas, ClearanceRedPaper},
    {"achievementControllor", &BoxManager::SecondCanvas, Achievement},
    {"zerandorFamilyControllor", &BoxManager::SecondCanvas, ZerandorFamily},
    {"dailyMissionControllor", &BoxManager::SecondCanvas, DailyMission},
    {"shopSecondSureControllor", &BoxManager::SecondCanvas, ShopSecondSure},
    {"lockTipControllor", &BoxManager::SecondCanvas, LockTip},
    {"huaFeiManager", &BoxManager::ThirdCanvas, HuaFeiDisplay},
    {"historicRecordManager", &BoxManager::ThirdCanvas, HistoricHuaFeiDisplay},
    {.field = "phoneNumberInputControllor",
     .canvas = &BoxManager::ThirdCanvas,
     .module = PhoneNumberInput,
     .sharesFrame = true},
    {"giftPackageControllor", &BoxManager::ThirdCanvas, GiftPackage},
    {"signInRewardControllor", &BoxManager::ThirdCanvas, SignInReward},
    {"turnplateAwardControllor", &BoxManager::ThirdCanvas, TurnplateAward},
    {"awardItemBoxControllor", &BoxManager::ThirdCanvas, AwardItemBox},
    {"dailyMissionRewardControllor", &BoxManager::ThirdCanvas, DailyMissionReward},
    {"gamePassedGfitControllor", &BoxManager::ThirdCanvas, GamePassedGfit},
    {"commonGift", &BoxManager::ThirdCanvas, CommonGift},
    {"commonGiftAward", &BoxManager::ThirdCanvas, CommonGiftAward},
};

}  // namespace

// The table is static, so the span stays valid for as long as the routine that walks it.
std::span<const BoxStep> LobbyBoxes() {
  return kSteps;
}

}  // namespace Marbeck::ScriptsUI

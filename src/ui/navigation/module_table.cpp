/*
 * Holds for each module the dimmer's style and the layer that takes touches once the module is
 * current. Small helpers build the usual styles at compile time, and `RowOf` is the one lookup
 * behind the input controller, the dimmer and the boxes' layers. A box's own layer is derived from
 * the touch column, so changing that cell moves the box as well as its touches.
 */
#include "ui/navigation/module_table.h"

#include <utility>

namespace Marbeck::ScriptsUI {
namespace {

using Module = UISceneModuleType;
using enum EventLayer;
using enum MaskType;

// `SignIn` opened from `MainInterface` shows the effect: its dimmer cell is kept, so the backdrop
// stays clear, while touches move to `FirstDialog`.
constexpr auto kKept = std::nullopt;

// The number serves twice: `Dim(ImageBG, 13)` puts the backdrop on layer 13 and gives its canvas
// sorting order 13.
constexpr DimmerStyle Dim(MaskType maskType, int layer) {
  return {.maskType = maskType, .layer = layer, .canvasOrder = layer};
}

// The backdrop still dims; only the touch area on the picture is switched off.
constexpr DimmerStyle WithoutCollider(DimmerStyle style) {
  style.hasCollider = false;
  return style;
}

/// For the screens that fill the window: whatever is dimmed fades out.
constexpr DimmerStyle Clear(int canvasOrder) {
  // `ImageBG` switches the dark veil off, so only the picture has to fade. The kept layer does no
  // harm to a picture that ends up transparent.
  return {.maskType = ImageBG, .layer = kKept, .canvasOrder = canvasOrder, .hasCollider = false, .dims = false};
}

// In the dimmed rows the number and the dialog layer rise together, from 11 with `FirstDialog` to
// 14 with `FourthDialog`, and a new row should keep that pairing. Two rows differ: `GiftPackage`
// leaves its backdrops on the background layer and uses 14 only for sorting, and `UIGuide` takes
// its touches on `Guide`.
constexpr std::pair<Module, ModuleRow> kRows[] = {
    {Module::AccountLogin, {WithoutCollider(Dim(Both, 14)), FourthDialog}},
    {Module::MainInterface, {Clear(5), UI}},
    {Module::LevelSelect, {Clear(5), UI}},
    {Module::PropertyDisplay, {Clear(5), kKept}},
    {Module::Activity, {Dim(ImageBG, 11), FirstDialog}},
    {Module::CharacterDetail, {Dim(ImageBG, 12), SecondDialog}},
    {Module::Shop, {Dim(ImageBG, 13), ThirdDialog}},
    {Module::Strength, {Dim(ImageBG, 13), ThirdDialog}},
    {Module::LevelInfo, {Dim(ImageBG, 11), FirstDialog}},
    {Module::DoubleCoin, {Dim(BlackBG, 11), FirstDialog}},
    {Module::Setting, {WithoutCollider(Dim(ImageBG, 11)), FirstDialog}},
    {Module::ZerandorZhaohuan, {Dim(ImageBG, 13), ThirdDialog}},
    {Module::ExitGame, {Dim(ImageBG, 11), FirstDialog}},
    {Module::LockTip, {Dim(ImageBG, 11), FirstDialog}},
    {Module::OneKeyToFullLevel, {Dim(Both, 13), ThirdDialog}},
    {Module::Complain, {Dim(ImageBG, 11), FirstDialog}},
    {Module::Turnplate, {Dim(ImageBG, 12), SecondDialog}},
    {Module::SmashEgg, {Dim(ImageBG, 12), SecondDialog}},
    {Module::ConvertCenter, {Dim(ImageBG, 12), SecondDialog}},
    {Module::ExchangeActivity, {Dim(ImageBG, 12), SecondDialog}},
    {Module::SignIn, {kKept, FirstDialog}},
    {Module::ZerandorFamily, {Dim(BlackBG, 11), FirstDialog}},
    {Module::Achievement, {WithoutCollider(Dim(ImageBG, 12)), SecondDialog}},
    {Module::DayTask, {kKept, FirstDialog}},
    {Module::DailyMission, {Dim(ImageBG, 11), FirstDialog}},
    {Module::ShopSecondSure, {Dim(Both, 14), FourthDialog}},
    {Module::PlayerLevel, {Dim(ImageBG, 14), FourthDialog}},
    {Module::LuckyNumbers, {Dim(ImageBG, 12), SecondDialog}},
    {Module::GamePlayingActivity, {Dim(ImageBG, 12), SecondDialog}},
    {Module::ClearanceRedPaper, {Dim(ImageBG, 12), SecondDialog}},
    {Module::HuaFeiDisplay, {Dim(ImageBG, 13), ThirdDialog}},
    {Module::HistoricHuaFeiDisplay, {Dim(ImageBG, 13), ThirdDialog}},
    {Module::PhoneNumberInput, {Dim(ImageBG, 13), ThirdDialog}},
    {Module::GiftPackage, {DimmerStyle{Both, LayerIndex(NamedLayer::UIBackground), 14}, FourthDialog}},
    {Module::SignInReward, {Dim(Both, 12), SecondDialog}},
    {Module::TurnplateAward, {Dim(Both, 13), ThirdDialog}},
    {Module::DailyMissionReward, {Dim(Both, 13), ThirdDialog}},
    {Module::AwardItemBox, {Dim(Both, 13), ThirdDialog}},
    {Module::CommonGift, {Dim(Both, 13), ThirdDialog}},
    {Module::CommonGiftAward, {Dim(Both, 13), ThirdDialog}},
    {Module::NewPlayerGift, {Dim(Both, 13), ThirdDialog}},
    {Module::ThreeStar, {Dim(BlackBG, 11), FirstDialog}},
    {Module::FourStar, {Dim(BlackBG, 11), FirstDialog}},
    {Module::PassGift, {Dim(BlackBG, 11), FirstDialog}},
    {Module::PassReward, {kKept, kKept}},
    {Module::DiscountGift, {Dim(Both, 13), ThirdDialog}},
    {Module::LevelGift, {Dim(BlackBG, 11), FirstDialog}},
    {Module::ProtectShield, {Dim(BlackBG, 11), FirstDialog}},
    {Module::MonthCardGift, {Dim(Both, 13), ThirdDialog}},
    {Module::MonthCardGiftReward, {Dim(Both, 13), ThirdDialog}},
    {Module::GamePlayerUI, {Clear(-1), UI}},
    {Module::GamePause, {Dim(BlackBG, 11), FirstDialog}},
    {Module::GameRank, {Dim(BlackBG, 11), FirstDialog}},
    {Module::GameReborn, {Dim(BlackBG, 11), FirstDialog}},
    {Module::GameEndingScore, {Dim(ImageBG, 11), FirstDialog}},
    {Module::GamePassedGfit, {Dim(Both, 13), ThirdDialog}},
    {Module::HintInGame, {kKept, Nothing}},
    {Module::GameResume, {Clear(5), Nothing}},
    {Module::GameSkill, {Clear(5), Nothing}},
    {Module::UIGuide, {Dim(Both, 14), Guide}},
    {Module::RemoveAds, {Dim(Both, 13), ThirdDialog}},
};

}  // namespace

ModuleRow RowOf(UISceneModuleType module) {
  for (const auto& [key, row] : kRows) {
    // The first match wins, so a second row for the same module would never be read.
    if (key == module) return row;
  }
  // A module without a row gets two absent halves, so making it current changes neither dimmer nor
  // input.
  return {};
}

int BoxLayerOf(UISceneModuleType module) {
  // There are two fallbacks. A row without an event layer, such as that of `PropertyDisplay`, is
  // looked up as `UI`; a value that names no layer ends at the index of `UI`.
  return FindLayer(EnumName(RowOf(module).eventLayer.value_or(UI))).value_or(LayerIndex(NamedLayer::UI));
}

}  // namespace Marbeck::ScriptsUI

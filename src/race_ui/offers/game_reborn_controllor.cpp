/*
 * Offers a revive that is free or paid with items, and otherwise leads to the race's result. Show
 * decides which kind it is, and the later steps rely on that decision. A free revive goes straight
 * from the button to RebornCall. A paid one goes through PayWithItems to the wallet, whose goods
 * of kind "Revive" come back to the handler registered in Init, and that calls RebornCall. While
 * the payment runs, the box takes no other input.
 */
#include "race_ui/offers/game_reborn_controllor.h"

#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "online/collect_info_event.h"
#include "online/commerce/wallet_goods.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/flow/game_data.h"
#include "shop/offers/pay_json_data.h"
#include "ui/navigation/box_manager.h"
#include "ui/tool_controller.h"

namespace Marbeck::ScriptsUI {
namespace {

using Event = CollectInfoEvent::EventType;

constexpr OfferButtons kButtons{.cancel = {-95, -165}, .buy = {72, -165}, .buyAlone = {0, -164.4f}};
constexpr int kLastBeginnerLevel = 2;
constexpr float kLabelXBesideIcon = 9;
constexpr std::string_view kReviveGoods = "Revive";

bool IsBeginnerLevel() {
  PlayerData& profile = PlayerData::Instance();
  return !profile.IsWuJinGameMode() && profile.GetSelectedLevel() <= kLastBeginnerLevel;
}

void Report(GiftEventType step) {
  CollectInfoEvent::SendGiftEvent(Event::Gift_Reborn, step);
}

}  // namespace

GameRebornControllor::GameRebornControllor() : OfferBox(kButtons, "RebornButton") {}

void GameRebornControllor::Init() {
  RegisterInstance();
  OnSilentClick("RebornButton", [this] { RebornBtnOnClick(); });
  OnSilentClick("UpgradeButton", [this] { UpgradeBtnOnClick(); });
  OnSilentClick("CancelButton", [this] { CloseBtnOnClick(); });
  OnSilentClick("CloseButton", [this] { CloseBtnOnClick(); });
  // A revive is for the car that waits in this box: an answer that comes after it has closed gives the jewels back.
  WalletGoods::Register(
      std::string(kReviveGoods),
      [this](const Json&) {
        if (!IsOpen()) return false;
        RebornCall();
        return true;
      },
      this);
}

void GameRebornControllor::Show() {
  OfferBox::Show();
  PlayerData& profile = PlayerData::Instance();
  isGuideReborn = profile.GetUIGuideState(UIGuideType::GameRebornGuide);
  // The profile counts the revives used and the offer sets the allowance: with an allowance of 3,
  // a count of 2 is still free and a count of 3 is not.
  const bool hasFreeRevives = profile.GetFreeRebornTimes() < PayJsonData::Instance().GetFreeRebornTimes();
  bIsFreeReborn = hasFreeRevives || IsBeginnerLevel() || isGuideReborn;
  FillOffer(bIsFreeReborn ? PayType::FreeReborn : PayType::Reborn);
  ShowCost();
  RefreshTipsNum();
  Report(GiftEventType::Activate);
  Report(GiftEventType::Show);

  // The guide points at the button itself, so the button's own finger would be a second one.
  if (SceneObject* finger = Part("RebornButton").Find("FingerGuide")) finger->SetActive(!isGuideReborn);
  if (isGuideReborn) UIGuideControllor::Instance()->Show(UIGuideType::GameRebornGuide);
}

void GameRebornControllor::ShowCost() const {
  PayJsonData& offers = PayJsonData::Instance();
  const bool costsItems = !bIsFreeReborn && offers.GetUsePropsState(PayType::Reborn);
  SetShown("imageCostType", costsItems);
  if (costsItems) SetIcon("imageCostType", offers.GetPropsCostIcon(PayType::Reborn));
  SceneObject& label = Part("RebornButton/Label");
  // Without a cost icon the label moves back to the middle; it has to be reset because the same
  // box may have shown an icon before.
  label.SetLocalPosition({costsItems ? kLabelXBesideIcon : 0, label.LocalPosition().y, 0});
}

// A hero lent for the race goes back as it is left, so there is nothing of the player's to upgrade.
void GameRebornControllor::RefreshTipsNum() const {
  PlayerData& profile = PlayerData::Instance();
  const int modelId = profile.GetSelectedModel();
  const int affordableLevels = profile.IsSelectedModelLent() ? 0 : ToolController::GetTipCounnt(modelId);
  SetShown("Upgrade", IDTool::GetModelLevel(modelId) < ModelData::Instance().GetMaxLevel(modelId));
  SetIcon("Upgrade/Hero", ModelData::Instance().GetPlayerIcon(modelId));
  SetShown("goTips", affordableLevels != 0);
  SetText("goTips/CountText", affordableLevels);
}

void GameRebornControllor::Hide() {
  AudioManger::Instance().StopSound(SoundName::ZerandorDeath);
  OfferBox::Hide();
}

void GameRebornControllor::CloseBtnOnClick() {
  if (!TakesInput()) return;
  // The back key comes here too, so it gives up the revive just as the close button does.
  Close();
  CarManager::Instance()->SetFinalRank();
  GameController::Instance()->ShowEndGame();
}

void GameRebornControllor::UpgradeBtnOnClick() const {
  if (!TakesInput()) return;
  PlaySound(SoundName::ButtonClick);
  // The hero types count from 1 and this index from 0: type 3 becomes index 2. The box isn't
  // closed, so the revive is still on offer afterwards.
  CharacterDetailControllor::Instance()->SetModelIndex(GameData::Instance()->selectedModelType - 1);
  ShowModule(UISceneModuleType::CharacterDetail);
}

void GameRebornControllor::RebornBtnOnClick() {
  PlaySound(SoundName::ButtonClick);
  Reborn();
}

void GameRebornControllor::Reborn() {
  // The check is repeated for each call, because a payment's retry enters here without a button
  // press.
  if (!TakesInput()) return;
  // The free case has to come first, as the paid offer may be set to cost items at the same time.
  if (bIsFreeReborn) return RebornCall();
  if (PayJsonData::Instance().GetUsePropsState(PayType::Reborn)) return PayWithItems();
  Report(GiftEventType::Click);
}

void GameRebornControllor::PayWithItems() {
  PayJsonData& offers = PayJsonData::Instance();
  const ItemType item = offers.GetPropsCostType(PayType::Reborn);
  const auto reportGift = [item] {
    // A price in anything but coins is reported as jewels.
    CollectInfoEvent::SendGiftEvent(item == ItemType::Coin ? Event::Gift_Coin : Event::Gift_Jewel, GiftEventType::Auto);
  };
  // Nothing is revived here. The goods name the handler from Init, which runs RebornCall when the
  // wallet hands them over.
  payment_.Pay({.price = {item, offers.GetPropsCostCount(PayType::Reborn)},
                .subject = "Reborn",
                .detail = "REBORN_" + std::to_string(PlayerData::Instance().GetSelectedLevel()),
                .goods = Json::MakeObject({{"kind", kReviveGoods}}),
                .owner = this,
                .onShort = reportGift,
                .onNoAnswer = NoAnswerNotice(),
                .offersGift = true,
                .retry = [self = Handle(this)] {
                  // The box may be gone by the time of the retry, so it is reached through a
                  // handle.
                  if (self) self->Reborn();
                }});
}

void GameRebornControllor::RebornCall() {
  // Hiding comes first, so the car drives on with the box out of the way.
  Hide();
  PlayerData& profile = PlayerData::Instance();
  // A revive given by the guide or a beginner level doesn't use up the allowance. In level 1 the
  // count stays as it is, while from level 3 on a free revive outside the guide adds to it.
  if (bIsFreeReborn && !isGuideReborn && !IsBeginnerLevel()) {
    profile.AddFreeRebornTimes();
  }
  GameController::Instance()->Reborn();
  // Reported only after the revive, and only for one that was paid for.
  if (!bIsFreeReborn) Report(GiftEventType::Pay);
}

}  // namespace Marbeck::ScriptsUI

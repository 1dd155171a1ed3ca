/*
 * Sells all of a hero's remaining levels for one sum in jewels. InitData has to run before Show,
 * because it sets the hero and the price that Show displays and GetOnClick charges. Granting does
 * not depend on the box: RegisterGoods gives the wallet a handler that works from the model id
 * stored with the goods, while the box's own onPaid does no more than close it.
 */
#include "lobby/heroes/one_key_to_full_level_controllor.h"

#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/heroes/hero_purchase.h"
#include "online/collect_info_event.h"
#include "online/commerce/wallet_goods.h"
#include "shop/offers/pay_json_data.h"
#include "shop/shop_currency_presentation.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr OfferButtons kButtons{.cancel = {-50, -122}, .buy = {128, -122}, .buyAlone = {100, -122}};

void Report(GiftEventType step) {
  CollectInfoEvent::SendGiftEvent(CollectInfoEvent::EventType::Gift_OneKeyFullLevel, step);
}

/// Raises the hero who was paid for.
constexpr std::string_view kFullUpgradeGoods = "FullUpgrade";

void PayCallBack(int modelId) {
  PlayerData::Instance().SetOneKeyToFullLevelGetedState(true);
  // The top level is worked out when the payment is answered, from the hero's type, so any id of
  // that hero leads to the same result. GrantHero changes nothing if the hero is there already.
  GrantHero(IDTool::GetModelId(IDTool::GetModelType(modelId), ModelData::Instance().GetMaxLevel(modelId)));
  // Saves after both changes, so that the flag and the hero go into the same save.
  PlayerData::Instance().SaveData();
  Report(GiftEventType::Pay);
}

}  // namespace

OneKeyToFullLevelControllor::OneKeyToFullLevelControllor() : OfferBox(kButtons) {}

void OneKeyToFullLevelControllor::RegisterGoods() {
  WalletGoods::Register(std::string(kFullUpgradeGoods), [](const Json& goods) {
    // Zero or a negative id names no hero, and is refused before the profile is touched.
    if (goods["model"].AsInt() <= 0) return false;
    PayCallBack(goods["model"].AsInt());
    return true;
  });
}

void OneKeyToFullLevelControllor::Init() {
  RegisterInstance();
  OnButton("BuyButton", [this] { GetOnClick(); });
  OnButton("CancelButton", [this] { Hide(); });
  OnButton("CloseButton", [this] { Hide(); }, SoundName::CloseBtClick);
}

void OneKeyToFullLevelControllor::InitData(int id) {
  modelId = id;
  // For a hero at level 2 of 5 this adds the prices of levels 3, 4 and 5; at the maximum it is 0.
  // The sum stays as it is until the next InitData.
  fullUpgradeDiamondCost = CalculateFullUpgradeDiamondCost(id);
}

void OneKeyToFullLevelControllor::Show() {
  const auto* detail = CharacterDetailControllor::Instance();
  if (GlobalConst::InLobby() && detail && detail->modelListContainer->ActiveSelf()) {
    detail->modelListContainer->SetActive(false);
    // Remembers that this box hid the models, so that Hide does not switch on a list that was
    // already off.
    hidesCharacterDetailModel = true;
  }
  OfferBox::Show();
  bOneKeyToFullLevelBoxIsHidden = false;
  SetText("NameText", ModelData::Instance().GetName(modelId));
  SetIcon("IconImage", ModelData::Instance().GetPlayerIcon(modelId));
  FillOffer(PayType::OneKey2FullLV);
  SetBuyLabel(ShopCurrencyPresentation::GetFullUpgradeButtonText(fullUpgradeDiamondCost));
  SetText("Title", PayJsonData::Instance().GetGiftTitle(PayType::OneKey2FullLV));
  HideBuyEffectForReview();
  Report(GiftEventType::Show);
}

void OneKeyToFullLevelControllor::Hide() {
  OfferBox::Hide();
  bOneKeyToFullLevelBoxIsHidden = true;
  // The flag is cleared as it is read, so a second Hide leaves the models alone.
  if (std::exchange(hidesCharacterDetailModel, false)) {
    CharacterDetailControllor::Instance()->modelListContainer->SetActive(true);
  }
}

void OneKeyToFullLevelControllor::GetOnClick() {
  Report(GiftEventType::Click);
  // By the time the wallet answers, the box may be gone, closed or offering another hero.
  const auto onPaid = [box = Handle(this), paidId = modelId] {
    if (box && box->IsOpen() && box->modelId == paidId) box->Hide();
  };
  // The goods carry the hero's id from before the upgrade; PayCallBack turns it into the id at the
  // top level.
  payment_.Pay({.price = {ItemType::Jewel, fullUpgradeDiamondCost},
                .subject = "Full Upgrade",
                .detail = "FULL_UPGRADE_" + std::to_string(modelId),
                .goods = Json::MakeObject({{"kind", kFullUpgradeGoods}, {"model", modelId}}),
                .onPaid = onPaid,
                .onShort = [this] { GiveWayToGift(); },
                .onNoAnswer = NoAnswerNotice(),
                .offersGift = true});
}

void OneKeyToFullLevelControllor::GiveWayToGift() {
  // Hiding comes first, so the detail box has its models back before it gives way in turn.
  Hide();
  if (auto* detail = CharacterDetailControllor::Instance()) detail->GiveWayToOffer();
}

}  // namespace Marbeck::ScriptsUI

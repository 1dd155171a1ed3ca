/*
 * Offers to summon a hero for the price of its first step. InitData stores the hero's id and fills
 * in the texts, portrait and price, and Show and Hide swap the box with the lobby's heroes. The
 * buy button passes the stored id to BuyNextLevel, which looks the price up again and reports the
 * new id if the box still exists.
 */
#include "lobby/heroes/zerandor_zhaohuan_controllor.h"

#include "data/tables/model_data.h"
#include "lobby/heroes/hero_purchase.h"
#include "lobby/heroes/zerandor_item.h"
#include "platform/ui/pointer_handler.h"
#include "shop/offers/pay_ui_configurator.h"
#include "ui/links/lobby_view.h"

namespace Marbeck::ScriptsUI {

void ZerandorZhaohuanControllor::Init() {
  RegisterInstance();
  OnButton("BuyButton", [this] { ZhaohuanZerandor(); });
  OnButton("CloseButton", [this] { Hide(); }, SoundName::CloseBtClick);
}

void ZerandorZhaohuanControllor::InitData(int id) {
  modelId = id;
  const ModelData& heroes = ModelData::Instance();
  SetText("Info", "Call " + heroes.GetName(id));
  SetIcon("RoleSprite", heroes.GetRoleIcon(id));
  Part<ZerandorItem>("Portrait").SetIconImage(heroes.GetPlayerIcon(id));

  // At level 0 this is the price of summoning, not of an upgrade.
  const auto [currency, amount] = HeroPrice::OfNextLevel(id);
  SetText("BuyButton/Row/Label", amount);
  if (currency == "Coin") {
    SetIcon("BuyButton/Row/Icon", "coin_icon");
  } else if (currency == "Jewel" || currency == "ZeranMuCard" || currency == "ZeranFuCard") {
    SetIcon("BuyButton/Row/Icon", "jewel_icon");
  }
}

void ZerandorZhaohuanControllor::Show() {
  Service<LobbyView>().HideHeroes();
  OfferBox::Show();
  PayUIConfigurator::PayUIConfig(PayType::ZeranZhaohuan, {.btArea = &Part<TouchArea>("BuyButton")});
  HideBuyEffectForReview();
}

void ZerandorZhaohuanControllor::Hide() {
  Service<LobbyView>().ShowHeroes();
  OfferBox::Hide();
}

void ZerandorZhaohuanControllor::ZhaohuanZerandor() {
  // The callback may hold a plain `this`, because BuyNextLevel calls it only while its handle to
  // the box is still valid.
  BuyNextLevel(this, {.modelId = modelId,
                      .subject = "Call Role",
                      .detailPrefix = "ZERANDOR_",
                      .offerState = "Pop up automatically",
                      .sound = SoundName::ButtonClick,
                      .onBought = [this](int boughtId) { CompleteZhaohuanZerandor(boughtId); }});
}

void ZerandorZhaohuanControllor::CompleteZhaohuanZerandor(int boughtId) {
  // While the wallet was asked, the box may have been closed, or opened again for another hero.
  if (IsOpen() && boughtId == modelId + 1) Hide();
}

}  // namespace Marbeck::ScriptsUI

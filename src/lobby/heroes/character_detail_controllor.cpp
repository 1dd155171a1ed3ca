/*
 * Fills the box for the hero that the base class has picked, and handles buying, the full upgrade
 * and closing. `Show` rereads the profile and brings the hero on stage through the base, which
 * calls back into `SetButtonData` for the texts, bars and buttons. When a hero's model changes in
 * the profile, the base's event leads to `UpgradeModel`, which selects the hero and fills the box
 * again. In a race the hero can't be changed, and closing updates the revive view instead of the
 * lobby.
 */
#include "lobby/heroes/character_detail_controllor.h"

#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "lobby/guide/lobby_lessons.h"
#include "lobby/heroes/hero_purchase.h"
#include "lobby/heroes/one_key_to_full_level_controllor.h"
#include "lobby/home/main_interface_controllor.h"
#include "lobby/lobby_links.h"
#include "online/collect_info_event.h"
#include "platform/render/particles/particle_system.h"
#include "platform/text/numbers.h"
#include "platform/ui/button.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/offers/pay_json_data.h"
#include "ui/boxes/side_panels.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr Vec3 kBuyAlone{0, -185, 0};
constexpr Vec3 kBuyBesideFullUpgrade{-75, -185, 0};
constexpr const char* kAutoGiftCall = "DelayCheckAutoGift";

void DelayCheckAutoGift() {
  AutoGiftChecker::CountModelUpgradeEntry();
}

}  // namespace

void CharacterDetailControllor::Init() {
  RegisterInstance();
  Get<SidePanels>()->Park();
  HeroCarouselBox::Init();
  // Silent, because the handler plays the click itself; the same goes for "BackButton".
  OnSilentClick("BuyButton", [this] { ZaohuanOnClick(); });
  OnClick("OneKeyToFullButton", [this] { OneKeyToFullOnClick(); });
  OnSilentClick("BackButton", [this] { BackOnClick(); });
}

void CharacterDetailControllor::Show() {
  // Drops a call left over from an earlier showing, so that at most one gift check is waiting.
  // `Hide` cancels it too, so a box closed early never counts as an entry.
  CancelCalls(kAutoGiftCall);
  // The profile may have changed while the box was closed, so the ids are read again before
  // anything is drawn from them.
  RefreshModelStateDataFromPlayerData();
  Service<LobbyView>().HideHeroes();
  Service<CurrencyBar>().ChangeLayer();
  UIBoxBase::Show();
  modelListContainer->SetActive(true);
  // While the tutorial's step for this box is pending, the panels jump into place instead of
  // sliding.
  if (PlayerData::Instance().GetUIGuideState(UIGuideType::CharaterDetailGuide)) {
    Get<SidePanels>()->JumpIn();
  } else {
    Get<SidePanels>()->SlideIn();
  }
  ShowCurrentHero();
  CallAfter(GlobalConst::PlayTime, DelayCheckAutoGift, kAutoGiftCall);
  AllowTurning(GlobalConst::InLobby());
  if (GlobalConst::InRace()) ShowModule(UISceneModuleType::PropertyDisplay);
  PlaySound(SoundName::UpgredeUi);
  // The guide's copy of the button carries the starter hero's price and count, so the step is
  // shown only over that hero.
  if (LobbyLessons::IsUpgradeDue() && ShownId() == LobbyLessons::kStarterHeroId) {
    LobbyLessons::ShowWithBubble(UIGuideType::CharaterDetailGuide);
  }
}

// Covers both ways of turning, the swipe area and the arrows. Each arrow loses its touches as well
// as its interactable state.
void CharacterDetailControllor::AllowTurning(bool isAllowed) const {
  SetShown("SlideArea", isAllowed);
  for (const char* arrow : {"LeftButton", "RightButton"}) {
    SetTouchable(arrow, isAllowed);
    Part<Button>(arrow).SetInteractable(isAllowed);
  }
}

void CharacterDetailControllor::Hide() {
  CancelCalls(kAutoGiftCall);
  Get<SidePanels>()->SlideOut();
  HideModule(UISceneModuleType::CharacterDetail);
  if (GlobalConst::InRace()) {
    HideModule(UISceneModuleType::PropertyDisplay);
    // A race ends here, so the lobby's hero and the currency bar's layer are left alone.
    return Service<ReviveView>().RefreshTipsNum();
  }
  // Hands over the index, so that the lobby goes on with the hero last shown here.
  if (auto* lobby = MainInterfaceControllor::Instance()) lobby->SetModelIndex(modelIndex);
  Service<CurrencyBar>().ChangeLayer();
}

// Differs from `BackOnClick` only in its sound.
void CharacterDetailControllor::Back() {
  PlaySound(SoundName::CloseBtClick);
  CloseToMainInterface();
}

void CharacterDetailControllor::BackOnClick() {
  PlaySound(SoundName::ButtonClick);
  CloseToMainInterface();
}

void CharacterDetailControllor::CloseToMainInterface() {
  // The box hides itself before the manager is asked to restore the lobby screen. `Hide` reads
  // `modelIndex`, so it is the step that passes the hero on.
  Hide();
  if (auto* manager = UIManager::Instance()) manager->RestoreMainInterfaceAfterModalClose("CharacterDetail");
}

void CharacterDetailControllor::GiveWayToOffer() {
  // Does nothing in a race, or when another module has already come up over this box.
  if (!GlobalConst::InLobby() || CurrentModule() != UISceneModuleType::CharacterDetail) return;
  CloseToMainInterface();
  Service<LobbyView>().ShowHeroes();
}

void CharacterDetailControllor::SetButtonData() {
  SetModelInfo(ShownId());
  SetUpgradeCount();
  const bool isAtMax = IsShownAtMaxLevel();
  // The full upgrade is offered only for an owned hero below the maximum level, and only while its
  // offer is active.
  const bool offersFullUpgrade =
      IsShownOwned() && !isAtMax && PayJsonData::Instance().GetIsActivedState(PayType::OneKey2FullLV);
  SetShown("MaxLevel", isAtMax);
  SetShown("BuyButton", !isAtMax);
  SetShown("OneKeyToFullButton", offersFullUpgrade);
  // At the maximum there is no next level to price, and the buy button is already hidden.
  if (isAtMax) return;
  // The buy button moves 75 units to the left to make room for the second button, and back to the
  // middle without it.
  Part("BuyButton").SetLocalPosition(offersFullUpgrade ? kBuyBesideFullUpgrade : kBuyAlone);
  ShowPrice(HeroPrice::OfNextLevel(ShownId()), IsShownOwned() ? "Buy" : "Refit");
}

void CharacterDetailControllor::SetModelInfo(int modelId) const {
  const ModelData& heroes = ModelData::Instance();
  SetText("Title", ShownTitle());
  ShowStat("RunSpeed", heroes.GetRunSpeed(modelId), heroes.GetNextRunSpeed(modelId), heroes.GetMaxRunSpeed(modelId));
  ShowStat("Acceleration", heroes.GetAcceleration(modelId), heroes.GetNextAcceleration(modelId),
           heroes.GetMaxAcceleration(modelId));
  ShowStat("ShapeTime", heroes.GetShapeTime(modelId), heroes.GetNextShapeTime(modelId),
           heroes.GetMaxShapeTime(modelId));
  SetText("SkillName", heroes.GetLevelSkill(modelId));
  SetText("SkillInfo", heroes.GetLevelSkillDesc(modelId));
  SetText("SkillLevel", "Level：" + std::to_string(heroes.GetSkillLevel(modelId)));
  SetIcon("SkillIcon", heroes.GetLevelSkillIcon(modelId));
}

// Fills one row, whose name is the path of its parts. A value of 5 with 6 to come and a maximum of
// 10 fills the bars to 0.5 and 0.6, and the text joins both values with an arrow; at the maximum
// level the text has the current value alone. `maximum` must not be 0, as both bars divide by it.
void CharacterDetailControllor::ShowStat(std::string_view row, float current, float next, float maximum) const {
  const std::string path = std::string(row) + '/';
  SetText(path + "Value", FormatFloat(current) + (IsShownAtMaxLevel() ? "" : "->" + FormatFloat(next)));
  Part<ProgressBarNoMask>(path + "Bar/CurLevel").SetProgress(current / maximum);
  Part<ProgressBarNoMask>(path + "Bar/NextLevel").SetProgress(next / maximum);
}

void CharacterDetailControllor::ZaohuanOnClick() {
  PlaySound(SoundName::ButtonClick);
  UpgradeModelEvent();
}

void CharacterDetailControllor::UpgradeModelEvent() {
  BuyNextLevel(this, {.modelId = ShownId(),
                      .subject = "Upgrade Role",
                      .detailPrefix = "CHAR_UPGRADE_",
                      .offerState = "Pop up automatically",
                      .beforeOffer = [this] { GiveWayToOffer(); },
                      .onBought = [this](int modelId) { CompleteUpgradeModelEvent(modelId); }});
}

// Picks a sound by the level reached. The skill's level is tested first, so its sound wins if it
// is also the maximum; other levels get no sound from here, but the particles play for each.
void CharacterDetailControllor::CompleteUpgradeModelEvent(int modelId) const {
  const int level = IDTool::GetModelLevel(modelId);
  if (level == ModelData::Instance().GetSkillLevel(modelId)) {
    PlaySound(SoundName::UpgredeMidLevel);
  } else if (level == ModelData::Instance().GetMaxLevel(modelId)) {
    PlaySound(SoundName::UpgredeMaxLevel);
  }
  Part<ParticleSystem>("UpgradeParticle").Play();
  Part<ParticleSystem>("UpgradeBtnParticle").Play();
}

// Reached through the event that the base connects in `Init`, so a change made outside this box
// also selects its hero. The selection is stored before the base refreshes the box.
void CharacterDetailControllor::UpgradeModel(int modelId) {
  PlayerData::Instance().SetSelectedModel(modelId);
  HeroCarouselBox::UpgradeModel(modelId);
}

void CharacterDetailControllor::OneKeyToFullOnClick() const {
  auto* box = OneKeyToFullLevelControllor::Instance();
  if (!box) return;
  // The box is given its hero before it is shown. Without an instance nothing opens, and no event
  // is sent.
  box->InitData(ShownId());
  ShowModule(UISceneModuleType::OneKeyToFullLevel);
  CollectInfoEvent::SendGiftEvent(CollectInfoEvent::EventType::Gift_OneKeyFullLevel, GiftEventType::Activate);
}

}  // namespace Marbeck::ScriptsUI

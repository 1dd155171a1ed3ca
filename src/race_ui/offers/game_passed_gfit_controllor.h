#pragma once

#include <deque>

#include "online/collect_info_event.h"
#include "shop/offer_box.h"

namespace Marbeck::ScriptsUI {

/// Follows a won story race: presents the reward of each new star, and then the level's paid bags.
class GamePassedGfitControllor : public OfferBox, public Registered<GamePassedGfitControllor> {
 public:
  GamePassedGfitControllor();

  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override {}

  /// Stores the race's stars if they beat the level's record, and grants the reward of each new one.
  void SaveData();
  void SetBoxTitle(std::string title) const { SetText("Title", std::move(title)); }

 private:
  struct Bag {
    PayType offer;
    CollectInfoEvent::EventType event;
  };

  bool HasStarLeft() const { return iCurStarCount <= iStarCount; }
  void CollectBags();
  void ShowNextGift();
  void SetStarGiftBox();
  void SetPassedGiftBox();
  void ShowClosedGift(std::string title, std::string_view icon);

  void GetOnClick();
  Routine ShowAwardItemIE();
  void PassStar();
  void CloseOnClick();
  void ShowGuideIfDue() const;

  int iCurLevel = 0;
  int iStarCount = 0;
  /// The star whose reward is presented next.
  int iCurStarCount = 1;
  bool IsShowingItems = false;
  std::deque<Bag> bagsToCome_;
  /// The bag shown last.
  PayType passGameGiftJsonTpye = PayType::RewardsGift3Stars;
  CollectInfoEvent::EventType bagEvent_ = CollectInfoEvent::EventType::Gift_3Start;
};

}  // namespace Marbeck::ScriptsUI

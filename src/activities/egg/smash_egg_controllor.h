#pragma once

#include "activities/draws/daily_draw_box.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsUIScene {

/// The golden egg, which gives up one prize for each free hit of the hammer.
class SmashEggControllor : public DailyDrawBox, public Registered<SmashEggControllor> {
 public:
  void Init() override;
  void Back() override;

 private:
  void ShowCoolDown() override;
  void SetCanSmash(bool isCanSmash) const;
  void SetData() const;
  void SmashEggOnCick();
  Routine Smash();
  void ShowWholeEgg() const;
  void GetReward();
  Json DrawPrize() override;
  void GrantPrize(const Json& prize, std::string_view occasion) override;
  void StopTurnShow() override;
  /// The prize was confirmed; a real-world one needs a number to go to.
  void GetPhoneNumber() const;
  void SendInfo() const;

  int rewardIndex = 0;
  bool isSmashing = false;
};

}  // namespace Marbeck::ScriptsUIScene

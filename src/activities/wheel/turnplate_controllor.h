#pragma once

#include "activities/draws/daily_draw_box.h"
#include "activities/server/activity_server_client.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsUIScene {

/// The prize wheel. A turn draws its prize first, and the wheel then comes to rest on it.
class TurnplateControllor : public DailyDrawBox, public Registered<TurnplateControllor> {
 public:
  TurnplateControllor();

  void Init() override;
  void Show() override;

  /// Makes the lobby's badge count the turns that the player's points would pay for.
  void SetTurnTimes() const;

  ActivityServerClient server;

 private:
  void ShowCoolDown() override;
  void ShowPrizes() const;
  void ShowNoTurnHint();
  void SetControlsEnabled(bool isEnabled) const;

  void StartTurnplate();
  /// The weights of the sectors for this turn.
  std::vector<int> InitProbabilityData() const;
  void CreateAwardId();
  Routine Spin();
  void TurnWheel(float from, float to) const;
  Json DrawPrize() override;
  void GrantPrize(const Json& prize, std::string_view occasion) override;
  void DealWithAwardData();
  void CompleteShowAwardCall();
  void StopTurnShow() override;

  int AwardId = 0;
  bool bCompleteGetProbability = false;
  bool bIsRolling = false;
};

}  // namespace Marbeck::ScriptsUIScene

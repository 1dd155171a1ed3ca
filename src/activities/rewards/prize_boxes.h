#pragma once

#include <functional>
#include <string>

#include "platform/core/service.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// Shows one prize that was already granted. Only its button leaves it.
class PrizeBox : public UIBoxBase {
 public:
  using AwardHander = std::function<void()>;

  void Init() override;
  void Show() override;
  void Hide() override;

 protected:
  void Fill(std::string_view icon, std::string name, std::string count, AwardHander handler);

 private:
  void GetButtonOnClick();

  AwardHander AwardEvent;
};

/// The prize of the egg smash and of the egg exchange.
class AwardItemBoxControllor : public PrizeBox, public Registered<AwardItemBoxControllor> {
 public:
  void Init() override;
  void InitData(int rewardId, int count, AwardHander handler = {});
};

/// The prize of one sector of the wheel.
class TurnplateAwardControllor : public PrizeBox, public Registered<TurnplateAwardControllor> {
 public:
  void Init() override;
  void InitData(int id, AwardHander handler);
};

/// The reward of a daily mission.
class DailyMissionRewardControllor : public PrizeBox, public Registered<DailyMissionRewardControllor> {
 public:
  void Init() override;
  void InitData(std::string_view iconName, int count);
};

}  // namespace Marbeck::ScriptsUIScene

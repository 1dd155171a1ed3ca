#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class Text;
}

namespace Marbeck::ScriptsUI {

/// The HUD's remaining time, which gives way to a big pulsing digit for the last ten seconds.
class HudClock : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows the clock in the endless run and in an elimination race.
  void SetUp();

 private:
  void OnFrame() override;

  void ShowTime(bool isShown);
  void StartTimeDown();
  Routine IETimeDown();
  void FollowPause();
  void SoundAlarm() const;
  void ShowDigit(int seconds) const;
  void StopTimeDown();

  Handle<SceneObject> clock_;
  Handle<Text> textTime;
  Handle<Text> timeDownText;
  bool isShowTime = false;
  bool isAlarmDue_ = false;
  bool wasPaused_ = false;
};

}  // namespace Marbeck::ScriptsUI

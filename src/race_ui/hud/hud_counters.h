/*
 * Polls speed and place but waits for an event to change the coins.
 */
#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class Text;
}

namespace Marbeck::ScriptsUI {

/// The HUD's speed, place and coins.
class HudCounters : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFrame() override;

  void ShowRank();
  void CoinCountChange(int coinNum);
  void ShowCoins(int count);

  Handle<Text> speedText;
  Handle<Text> rankText;
  Handle<Text> rankDescText;
  Handle<Text> textCoinCount;
  // The number on the label, which trails the race's coins while the count is animated.
  int iCoinCount = 0;
  int checkRankCount = 0;
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// The step of a gift box that is being reported.
enum class GiftEventType { Activate, Auto, Show, Click, Pay };

/// The game's analytics hooks. Only the level notifications go anywhere: to the host.
class CollectInfoEvent {
 public:
  enum class EventType {
    SignIn,
    Turnplate,
    ConvertCenter = 3,
    Shop,
    DailyMission,
    Achievement,
    Complain,
    Activity,
    Pay,
    Pay_Success,
    Pay_Fail,
    Level_,
    Level_Quit,
    Player_WakeUp,
    Player_Upgrade,
    Strength_Buy,
    Dead,
    Gift_5Start,
    Gift_ZeranBrother,
    Gift_BuyJewel,
    Gift_Coin,
    Gift_DoubleCoin,
    Gift_LimitTime,
    Gift_Jewel,
    Gift_3Start,
    Gift_Light,
    Gift_NewPlayerGet,
    Gift_OneKeyFullLevel,
    Gift_Reborn,
    Gift_Shield,
    Gift_Strengh,
    Gift_4Star,
    Prop_SpeedUp,
    Prop_Shield,
    Prop_FlyBomb,
    Guide,
    Loading,
    Gift_MonthCardGift,
    Reward_MonthCard,
    CommonGift,
  };
  /// Names and values in turn.
  using Params = std::vector<std::string>;

  static void SendEvent(EventType /*eventType*/, const Params& /*event_params*/ = {}) {}
  static void SendEvent(std::string_view /*eventName*/, const Params& /*event_params*/ = {}) {}
  static void SendGiftEvent(EventType /*eventType*/, GiftEventType /*type*/, const Params& /*event_params*/ = {}) {}
  static void SendEventWithCount(EventType /*eventType*/, std::string_view /*count*/,
                                 const Params& /*event_params*/ = {}) {}

  static void StartLevel(int level);
  static void FailLevel(int level);
  static void FinishLevel(int level);
};

}  // namespace Marbeck::ScriptsPublic

#pragma once

#include "data/namespaces.h"
#include "platform/core/enum_names.h"

// The names and numbers of these members appear in tables, save files and host messages.
namespace Marbeck::ScriptsData {

/// What the profile counts. `Strength` is stamina and `Jewel` is shown as diamonds.
enum class ItemType {
  Coin = 1,
  Jewel,
  Strength,
  DoubleCoin,
  FlyBomb,
  ProtectShield,
  SpeedUp,
  ChangeToRobot,
  AddTime,
  Apple,
  Pear,
  Banana,
  Grape,
  Ginseng,
  Ganoderma,
  Magnet,
  ExtraPower,
  ColorEgg,
  Score,
};

/// An endless run or a story level.
enum class GameMode { WuJin, Level };

/// The offers.
enum class PayType {
  NewPlayerGift = 1,
  MultiCoin,
  RewardsGift3Stars,
  RewardsGift4Stars,
  PowerGift,
  CoinGift,
  Jewel20Gift,
  JewelGift,
  RewardsGift5Stars,
  DiscountGift,
  CharactersGift,
  OneKey2FullLV,
  InnerGameGift,
  Reborn,
  SheildGift,
  MonthCardGift,
  MirtaneGift,
  Shop,
  FreeInnerGameGift,
  FreeReborn,
  ZeranZhaohuan,
  RemoveAds = 1000,
};

constexpr PayType EnumOutlier(PayType) {
  return PayType::RemoveAds;
}

/// The editions.
enum class PayVersionItemType { LiBaoBai, LiBaoHei, ShenHe, Mirtane, QuorvanShenHe, QuorvanTuiGuang, Telvoss };

/// The sales channels.
enum class ChannelItemType { SDK, Default };

/// The mobile carriers.
enum class PlatformItemType { YiDong, DianXin, LianTong };

enum class MissionType { LimitTime, Ranking, Coin, Crash, Item, BeHitByItem, SpeedUp, CrashCar };

enum class EditItemType { PickupProp, RoadProp, Obstacle, Traffic, Other };

enum class LuckyNumbersType { One, Six, Eight, OneSixEight };

enum class DailyMissionType { UseProp, ClassModel, LevelModel };

/// What a chain of achievements counts.
enum class AchievementType {
  CollectCoin_Total = 1,
  CollectJewel_Total,
  UsePropCount_Total,
  Role_Count_Total,
  AnyRole_Level,
  Level_Star_Count_Total,
  Level_Count,
  WinCountTotal,
  WeedoutWinCount,
  RankWinCount,
  LimitTimeWinCount,
  DealMeatWinCount,
};

/// The tutorial's steps.
enum class UIGuideType {
  LevelInfoGuide = 1,
  MainInterfaceUpgradeGuide,
  MainInterfaceStartGameGuide,
  CharaterDetailGuide,
  GameRebornGuide,
  GameEndingScoreNextGuide,
  GameEndingScoreCloseGuide,
  GamePlayerUILeftGuide,
  GamePlayerUIRightGuide,
  GamePlayerUIUseCurPropGuide,
  GamePlayerUIUseFlyBmobGuide,
  GamePlayerUIUseSpeedupGuide,
  GamePlayerUIShowTextGuide,
  LeftRoleGuide,
};

/// The screens and boxes of both scenes. The numbers 22 and 36 are not used.
enum class UISceneModuleType {
  AccountLogin,
  MainInterface,
  LevelSelect,
  PropertyDisplay,
  Activity,
  CharacterDetail,
  Shop,
  Strength,
  LevelInfo,
  DoubleCoin,
  Setting,
  ZerandorZhaohuan,
  ExitGame,
  LockTip,
  OneKeyToFullLevel,
  Complain,
  Turnplate,
  SmashEgg,
  ConvertCenter,
  ExchangeActivity,
  SignIn,
  ZerandorFamily,
  Achievement = 23,
  DayTask,
  DailyMission,
  ShopSecondSure,
  PlayerLevel,
  LuckyNumbers,
  GamePlayingActivity,
  ClearanceRedPaper,
  HuaFeiDisplay,
  HistoricHuaFeiDisplay,
  PhoneNumberInput,
  GiftPackage,
  SignInReward,
  TurnplateAward = 37,
  DailyMissionReward,
  AwardItemBox,
  CommonGift,
  CommonGiftAward,
  NewPlayerGift,
  ThreeStar,
  FourStar,
  PassGift,
  PassReward,
  DiscountGift,
  LevelGift,
  ProtectShield,
  MonthCardGift,
  MonthCardGiftReward,
  GamePlayerUI,
  GamePause,
  GameRank,
  GameReborn,
  GameEndingScore,
  GamePassedGfit,
  HintInGame,
  GameResume,
  GameSkill,
  UIGuide,
  RemoveAds,
};

}  // namespace Marbeck::ScriptsData

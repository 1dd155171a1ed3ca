/*
 * Checks when AutoGiftChecker lets a gift open by itself. The fixture restarts into a state in
 * which every gift is due, a test changes one condition, and the gifts that are then withheld are
 * compared with an expected list. Offers, profile, edition and the checker's entry counts are
 * shared state behind singletons and static calls, so the reset has to come before the change.
 * Further tests follow the counts of screen entries and the forecast made from them.
 */
#include "data/profile/player_data.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/offers/pay_json_data.h"
#include "tests/support/runtime_test.h"
#include "ui/global_const.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

using enum AutomaticGiftName;
using Checker = AutoGiftChecker;
using testing::ElementsAre;

constexpr int kOpenLevel = 10;
constexpr PayType kOffers[] = {PayType::MultiCoin,      PayType::OneKey2FullLV, PayType::MirtaneGift,
                               PayType::CharactersGift, PayType::ZeranZhaohuan, PayType::NewPlayerGift};
// Withheld() walks this list and its result is compared as a vector, so an expected list has to
// name its gifts in this order.
constexpr AutomaticGiftName kGifts[] = {DoubleCoin,  OneKeyToFullLevel, HuiKuiBigGift,
                                        ZeranJiaZhu, ZeranZhaohuan,     NewPlayerGift};

PlayerData& Player() {
  return PlayerData::Instance();
}

PayJsonData& Offers() {
  return PayJsonData::Instance();
}

// Needs a PlatformSetting in the scene; MakeEveryGiftDue adds one, so it has to run first.
void SetEdition(PayVersionItemType edition) {
  PlatformSetting::Instance()->payVersionType = edition;
}

class AutoGifts : public RuntimeTest {
 protected:
  /// A fresh start at which every gift is due at its first entry, each priced in diamonds so that it can be bought.
  void MakeEveryGiftDue(bool hasMetHeroes = true, bool hasEndedTutorial = true) {
    CrashAndRestart();
    Scene::Create("PlatformSetting").Add<PlatformSetting>();
    for (const PayType offer : kOffers) {
      Offers().SetIsActivedState(offer, true);
      Offers().SetUsePropsState(offer, true);
      // An amount is written type*count: this one is 100 of item type 2, the diamonds.
      Offers().SetPropsCost(offer, "2*100");
      Offers().SetLevelLimitActiveState(offer, true);
      Offers().SetMinLevelToShow(offer, kOpenLevel);
      // A frequency of 3 makes a gift due at entries 1, 4 and 7, which the forecast test relies
      // on.
      Offers().SetParameterA(offer, 3);
    }
    Offers().SetDateLimitActiveState(PayType::MirtaneGift, true);
    // The sign-in count of 3 set below is one of these days, so the date limit lets the gift
    // through.
    Offers().SetSignInDaysToShow(PayType::MirtaneGift, {1, 3, 7});
    Player().ImportJson("{}");
    Player().SetSignInTimes(3);
    Player().SetCurrentChallengeLevel(kOpenLevel);
    if (hasMetHeroes) Player().SetUIGuideToFalse(UIGuideType::LeftRoleGuide);
    if (hasEndedTutorial) Player().SetIsUIGuideEndToTrue();
  }

  // Asks about entry 1, which a frequency of 3 allows, so a gift in the result is held back by
  // some other condition.
  static std::vector<AutomaticGiftName> Withheld() {
    std::vector<AutomaticGiftName> gifts;
    std::ranges::copy_if(kGifts, std::back_inserter(gifts), [](auto gift) { return !Checker::AutoGiftCheck(gift, 1); });
    return gifts;
  }
};

TEST_F(AutoGifts, TheFrequencyPicksTheEntries) {
  const auto dueEntries = [](int a) {
    std::vector<int> entries;
    for (int entry = 1; entry <= 7; ++entry) {
      if (Checker::AutoGiftCheck(a, entry)) entries.push_back(entry);
    }
    return entries;
  };
  EXPECT_THAT(dueEntries(0), ElementsAre(1));
  // A frequency of 1 skips the first entry and takes the later ones, whereas 3 starts with entry 1
  // and then leaves out two at a time.
  EXPECT_THAT(dueEntries(1), ElementsAre(2, 3, 4, 5, 6, 7));
  EXPECT_THAT(dueEntries(3), ElementsAre(1, 4, 7));
}

TEST_F(AutoGifts, EachConditionWithholdsItsOwnGifts) {
  const std::vector<AutomaticGiftName> all(std::begin(kGifts), std::end(kGifts));
  // The "nothing" case proves the baseline: without it, a gift that was never due would look
  // withheld by the change. The two tutorial cases run the whole reset again with other flags. Day
  // 2 isn't among the listed days 1, 3 and 7 and withholds the limited gift; day 12 isn't listed
  // either, yet withholds nothing, since it lies beyond the seventh.
  const struct {
    const char* name;
    std::function<void()> change;
    std::vector<AutomaticGiftName> withheld;
  } cases[] = {
      {"nothing", [] {}, {}},
      {"a level too low",
       [] { Player().SetCurrentChallengeLevel(kOpenLevel - 1); },
       {DoubleCoin, OneKeyToFullLevel, HuiKuiBigGift, ZeranJiaZhu, NewPlayerGift}},
      {"the tutorial's hero step", [this] { MakeEveryGiftDue(false, true); }, {DoubleCoin, NewPlayerGift}},
      {"the tutorial", [this] { MakeEveryGiftDue(true, false); }, all},
      {"double coins owned", [] { Player().SetForeverDoubleCoin(1); }, {DoubleCoin}},
      {"full level bought", [] { Player().SetOneKeyToFullLevelGetedState(true); }, {OneKeyToFullLevel}},
      {"limited gift taken",
       [] { Player().SetHuiKuiBigGiftState(Offers().GetGiftID(PayType::MirtaneGift)); },
       {HuiKuiBigGift}},
      {"starter pack taken", [] { Player().SetHuiKuiMiniGiftState(true); }, {NewPlayerGift}},
      {"one hero lacking", [] { Player().SetModelState({101, 205, 301, 401}); }, {}},
      {"every hero owned", [] { Player().SetModelState({101, 205, 301, 401, 501}); }, {ZeranJiaZhu}},
      {"the lock tip waiting",
       [] { GlobalConst::Instance().ShowModuleType = UISceneModuleType::LockTip; },
       {ZeranJiaZhu}},
      {"an unlisted day", [] { Player().SetSignInTimes(2); }, {HuiKuiBigGift}},
      {"a day after the seventh", [] { Player().SetSignInTimes(12); }, {}},
      {"offers switched off",
       [] { std::ranges::for_each(kOffers, [](PayType offer) { Offers().SetIsActivedState(offer, false); }); }, all},
      {"offers sold only for money",
       [] { std::ranges::for_each(kOffers, [](PayType offer) { Offers().SetUsePropsState(offer, false); }); },
       {DoubleCoin, HuiKuiBigGift, NewPlayerGift}},
      {"a date limit at most",
       [] { std::ranges::for_each(kOffers, [](PayType offer) { Offers().SetLevelLimitActiveState(offer, false); }); },
       {DoubleCoin, OneKeyToFullLevel, ZeranJiaZhu, ZeranZhaohuan, NewPlayerGift}},
      {"ShenHe", [] { SetEdition(PayVersionItemType::ShenHe); }, all},
      {"Mirtane", [] { SetEdition(PayVersionItemType::Mirtane); }, all},
      {"QuorvanShenHe", [] { SetEdition(PayVersionItemType::QuorvanShenHe); }, all},
      {"Telvoss", [] { SetEdition(PayVersionItemType::Telvoss); }, all},
      {"QuorvanTuiGuang", [] { SetEdition(PayVersionItemType::QuorvanTuiGuang); }, {}},
  };
  for (const auto& [name, change, withheld] : cases) {
    // The changes stay in the singletons, so without a new reset one case would leak into the
    // next.
    MakeEveryGiftDue();
    change();
    EXPECT_EQ(Withheld(), withheld) << name;
  }
}

TEST_F(AutoGifts, EntriesCountOnlyWhereAGiftCouldCome) {
  // Enters the three screens once each and returns the running totals in the order main interface,
  // level select, model upgrade.
  const auto enterAll = [] {
    Checker::CountMainInterfaceEntry();
    Checker::CountLevelSelectEntry();
    Checker::CountModelUpgradeEntry();
    return std::vector{Checker::iEnterMainInterfaceTimes(), Checker::iEnterLevelSelectTimes(),
                       Checker::iEnterModelUpgradeTimes()};
  };
  MakeEveryGiftDue();
  Player().SetCurrentChallengeLevel(kOpenLevel - 1);
  Player().SetSignInTimes(2);
  // With the level too low and the day unlisted, only the level select screen still counts.
  EXPECT_THAT(enterAll(), ElementsAre(0, 1, 0));
  Player().SetSignInTimes(3);
  // A listed day is enough for the main interface to count, although the level is still too low.
  EXPECT_THAT(enterAll(), ElementsAre(1, 2, 0));
  Player().SetCurrentChallengeLevel(kOpenLevel);
  EXPECT_THAT(enterAll(), ElementsAre(2, 3, 1));
  SetEdition(PayVersionItemType::ShenHe);
  // Under ShenHe no gift can come, so the totals stay where they were.
  EXPECT_THAT(enterAll(), ElementsAre(2, 3, 1));
}

TEST_F(AutoGifts, AForecastLooksOneEntryAheadOnTheGiftsOwnScreen) {
  MakeEveryGiftDue();
  Checker::CountLevelSelectEntry();
  // One level select entry is counted, so the forecast is about the second, which a frequency of 3
  // leaves out. The two gifts expected below belong to screens not yet entered, where the next
  // entry is the first.
  EXPECT_FALSE(Checker::ForeseeAutoGiftCheck(DoubleCoin));
  EXPECT_FALSE(Checker::ForeseeAutoGiftCheck(NewPlayerGift));
  EXPECT_TRUE(Checker::ForeseeAutoGiftCheck(HuiKuiBigGift));
  EXPECT_TRUE(Checker::ForeseeAutoGiftCheck(OneKeyToFullLevel));
  EXPECT_TRUE(Checker::bIsRandomModel());

  Checker::CountLevelSelectEntry();
  Checker::CountLevelSelectEntry();
  // Three entries are counted now, and the fourth is due again.
  EXPECT_TRUE(Checker::ForeseeAutoGiftCheck(DoubleCoin));

  Player().SetCurrentChallengeLevel(kOpenLevel - 1);
  EXPECT_FALSE(Checker::bIsRandomModel());
}

}  // namespace
}  // namespace Marbeck

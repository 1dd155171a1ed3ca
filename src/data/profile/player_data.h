/*
 * Gives typed access to the profile that ProfileStore holds as JSON. The class keeps no copies of
 * stored values in its own fields, so a getter answers from the current profile, even right after
 * an import or a switch of account. Lists come back as copies: change one and hand it to the
 * setter, or nothing is stored. Item, hero and music setters save by themselves, while the plain
 * ones wait for a save by the caller. The one instance outlives a switch of account, so listeners
 * stay attached and learn of the new contents through ProfileReplacedEvent.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/profile/profile_store.h"
#include "data/tools/singleton_base.h"
#include "platform/core/signal.h"

namespace Marbeck::ScriptsData {

/// Raised with the new value.
template <typename T>
using PlayerDataChangeHandler = Signal<T>;

/// The player's whole progress, with a typed accessor for each stored key.
class PlayerData : public ProfileStore, public SingletonBase<PlayerData> {
 public:
  // Asks the ProfileAccount service whose file to open, so that service has to be in place before
  // the first use of Instance().
  PlayerData();

  /// Replaces the profile by a server copy, saves it locally and raises the three currency events.
  bool ImportJson(std::string_view json);
  // Does nothing when that account's profile is already open; otherwise the old profile is saved
  // first. An empty account means the guest. The only event raised is ProfileReplacedEvent, so a
  // display of coins or heroes has to listen to that one as well.
  void SwitchToAccount(std::string_view account);
  // Takes the account from the ProfileAccount service at the time of the call, so call it after a
  // sign-in has changed the answer there.
  void SwitchToCurrentAuthAccount();
  void SwitchToGuest() { SwitchToAccount({}); }

  /// Drops the listeners that belong to one scene.
  void ClearPlayerDataChangeEvent();

  // Carries the count that was stored, which after a top-up differs from the one passed in. It is
  // raised on every SetItemNum for the type, even when the count stays the same.
  PlayerDataChangeHandler<int> CoinChangeEvent;
  PlayerDataChangeHandler<int> JewelChangeEvent;
  PlayerDataChangeHandler<int> MagnetChangeEvent;
  // An import raises this after ProfileReplacedEvent, so that a listener to both can drop its old
  // count before the new one arrives.
  PlayerDataChangeHandler<int> StrengthChangeEvent;
  // Carries the id of the bought or upgraded hero. UpdateModelState raises it once the list is
  // stored; SetModelState alone raises nothing.
  PlayerDataChangeHandler<int> UpdateModelChangeEvent;
  PlayerDataChangeHandler<int> ShieldChangeEvent;
  PlayerDataChangeHandler<int> FlyBombChangeEvent;
  PlayerDataChangeHandler<int> SpeedUpChangeEvent;
  PlayerDataChangeHandler<int> EggChangeEvent;
  // Hands over the whole list by reference, so a listener that needs it after the call must copy
  // it.
  PlayerDataChangeHandler<const std::vector<int>&> DailyMissionStateChangeEvent;
  // Carries the id now selected, whether the player picked it or a lent hero was given back.
  // ClearPlayerDataChangeEvent leaves this signal alone, so its listeners stay attached from one
  // scene to the next. An import or a switch of account can change the selection without raising
  // it.
  PlayerDataChangeHandler<int> SelectedModelChangeEvent;
  /// An import or a switch of account put another profile in place: whatever was read before is out of date.
  Signal<> ProfileReplacedEvent;

  // Items. Every change saves. A count may go below zero, and stops at the ends of the 32-bit range.
  int GetItemNum(ItemType type);
  // The single way in for item counts: adding and reducing end here too, so the top-up, the event
  // and the save apply to all three.
  void SetItemNum(ItemType type, int count);
  // For coins and jewels the amount also goes to the achievement totals. A reward that should not
  // count there has to use SetItemNum.
  void AddItemNum(ItemType type, int count);
  // Does not check that the player has enough: 5 less 8 is stored as -2 worth of debt plus one,
  // that is -3. The caller compares first.
  void ReduceItemNum(ItemType type, int count);
  // The text forms take the member's name as written in ItemType, and log a name that is not
  // there.
  int GetItemNum(std::string_view type) { return GetItemNum(ItemNamed(type)); }
  void SetItemNum(std::string_view type, int count) { SetItemNum(ItemNamed(type), count); }
  void AddItemNum(std::string_view type, int count) { AddItemNum(ItemNamed(type), count); }
  void ReduceItemNum(std::string_view type, int count) { ReduceItemNum(ItemNamed(type), count); }

  // Heroes. The selection and the owned list are saved and uploaded at once.
  int GetSelectedModel() { return ReadInt("SelectedModel"); }
  // Holds one id for each owned hero type as long as changes go through UpdateModelState; the id
  // carries the level as well as the type.
  std::vector<int> GetModelState() { return ReadList<int>("ModelState"); }
  void SetSelectedModel(int modelId);
  void SetModelState(const std::vector<int>& modelIds);
  /// Records a bought or upgraded hero in place of the owned one of its type.
  void UpdateModelState(int modelId);
  /// While a lent hero races, the player's own, which is selected again once the race is left; else 0. It is kept
  /// with the selection, so that a race left by quitting the app gives the hero back too.
  int GetOwnModelWhileLent() { return ReadInt("OwnModelWhileLent"); }
  // Memory only. Call it before SetSelectedModel, whose save then holds both ids; the other way
  // round, quitting in between would leave the lent hero selected with no own hero to return to.
  // Zero means that none is lent, so it can't serve as a hero's id here.
  void SetOwnModelWhileLent(int modelId) { Write("OwnModelWhileLent", modelId); }
  bool IsSelectedModelLent() { return GetOwnModelWhileLent() != 0; }
  /// Selects the player's own hero again, as it is then, in place of a lent one; nothing when none is lent.
  void GiveBackLentModel();

  // From here on a setter changes memory only, unless it says otherwise; the caller saves.
  bool GetSelectModelIsTestDrive() { return ReadBool("SelectModelIsTestDrive"); }
  // Giving a lent hero back clears this flag too, so it needs no reset of its own on that path.
  void SetSelectModelIsTestDrive(bool state) { Write("SelectModelIsTestDrive", state); }
  void SetIsOldZerandorVersion(bool state) { Write("IsOldZerandorVersion", state); }
  int GetManJiPercent(int zerandorId) { return ParsedInt({"ManJiPercent", std::to_string(zerandorId)}); }
  // JSON keys are text, so the id becomes one: id 3 at 50 is stored as 50 under "ManJiPercent",
  // "3". The percent is stored as given, with no limit at 0 or 100.
  void SetManJiPercent(int zerandorId, int percent) { Write({"ManJiPercent", std::to_string(zerandorId)}, percent); }
  int GetRandomBoxSkill() { return ReadInt({"PlayerSkill", "RandomBox"}); }
  // A number, whereas the other entries under PlayerSkill are flags. Each entry has its own path,
  // so writing one leaves its neighbours alone.
  void SetRandomBoxSkill(int value) { Write({"PlayerSkill", "RandomBox"}, value); }
  bool GetStartFlySkill() { return ReadBool({"PlayerSkill", "StartFly"}); }
  void SetStartFlySkill(bool state) { Write({"PlayerSkill", "StartFly"}, state); }
  bool GetDeadFlySkill() { return ReadBool({"PlayerSkill", "DeadFly"}); }
  void SetDeadFlySkill(bool state) { Write({"PlayerSkill", "DeadFly"}, state); }
  bool GetRoleRelaySkill() { return ReadBool({"PlayerSkill", "RoleRelay"}); }
  void SetRoleRelaySkill(bool state) { Write({"PlayerSkill", "RoleRelay"}, state); }
  bool GetExtraPowerSkill() { return ReadBool({"PlayerSkill", "ExtraPower"}); }
  void SetExtraPowerSkill(bool state) { Write({"PlayerSkill", "ExtraPower"}, state); }

  // Races.
  int GetSelectedLevel() { return ReadInt("SelectedLevel"); }
  // Decides which entry the play and failure counters below use. Count a race before selecting the
  // next level, or the count lands on the wrong one.
  void SetSelectedLevel(int value) { Write("SelectedLevel", value); }
  /// The furthest level that is open, as a story level: a profile or a cloud copy may hold any number.
  int GetCurrentChallengeLevel();
  // Stores the number as it comes; the limit to story levels is applied on reading.
  void SetCurrentChallengeLevel(int value) { Write("CurrentChallengeLevel", value); }
  std::string GetGameMode() { return ReadText("GameMode"); }
  // Compares the stored text itself, so the name of this GameMode member must stay "WuJin" for the
  // test to hold.
  bool IsWuJinGameMode() { return GetGameMode() == "WuJin"; }
  /// Ignores a text that names no game mode.
  void SetGameMode(std::string_view mode);
  // Goes through the member's name, so both forms store the same text and share the check in the
  // text form.
  void SetGameMode(GameMode mode) { SetGameMode(EnumName(mode)); }
  int GetWuJinHighestScroe() { return ReadInt("WuJinHighestScore"); }
  // Overwrites without comparing, so the caller makes sure that the new score is the higher one.
  void SetWuJinHighestScroe(int value) { Write("WuJinHighestScore", value); }
  bool GetIsUnlockWuJinState() { return ParsedBool("IsUnlockWuJin"); }
  void SetIsUnlockWuJinState(bool state) { Write("IsUnlockWuJin", state); }
  int GetFreeRebornTimes() { return ReadInt("FreeRebornTimes"); }
  // Sets the number outright; AddFreeRebornTimes raises it by one and stops at the largest int.
  void SetFreeRebornTimes(int value) { Write("FreeRebornTimes", value); }
  void AddFreeRebornTimes();
  bool GetFirstOneStar() { return ParsedBool("FirstOneStar"); }
  // Stored as text by WriteBoolText, which is why the getter parses it instead of using ReadBool.
  // Change the two together.
  void SetFirstOneStar(bool state) { WriteBoolText("FirstOneStar", state); }
  bool GetFirstTwoStar() { return ParsedBool("FirstTwoStar"); }
  void SetFirstTwoStar(bool state) { WriteBoolText("FirstTwoStar", state); }

  // Lists with an entry for each level. A level that was never written reads as 0, and gaps are filled with zeros.
  std::vector<int> GetLevelStarState() { return ReadList<int>("LevelStarState"); }
  // Replaces the stars of all levels at once; the form with a level changes a single entry.
  void SetLevelStarState(const std::vector<int>& values) { WriteList("LevelStarState", values); }
  int GetLevelStarState(int level) { return LevelEntry("LevelStarState", level); }
  void SetLevelStarState(int level, int stars) { SetLevelEntry("LevelStarState", level, stars); }
  std::vector<std::string> GetLevelMissionState() { return ReadList<std::string>("LevelMissionState"); }
  void SetLevelMissionState(const std::vector<std::string>& entries) { WriteList("LevelMissionState", entries); }
  bool GetLevelMissionState(int level, int missionId);
  /// Adds to the level's completed missions.
  void SetLevelMissionState(int level, const std::vector<int>& missionIds);
  // Takes no level: it answers for the selected one, so the result changes with SetSelectedLevel.
  int GetLevePlayCount() { return LevelEntry("LevelCount", GetSelectedLevel()); }
  /// Counts one more play of the selected level.
  void SetLevelPlayCount() { AddToSelectedLevel("LevelCount", 1); }
  int GetEachLevelFailCount() { return LevelEntry("EachLevelFailCount", GetSelectedLevel()); }
  /// Adds to the selected level's failures.
  void SetEachLevelFailCount(int count) { AddToSelectedLevel("EachLevelFailCount", count); }
  std::vector<int> GetYizeGiftGetedStateArr() { return ReadList<int>("YizeGiftGetedState"); }
  // Only a stored 1 means taken. A level that was never written reads as 0 and so counts as not
  // taken.
  bool GetYizeGiftGetedState(int level) { return LevelEntry("YizeGiftGetedState", level) == 1; }
  // Memory only, so save together with the reward; otherwise quitting could keep one without the
  // other.
  void SetYizeGiftGetedState(int level, bool state) { SetLevelGiftState("YizeGiftGetedState", level, state); }
  std::vector<int> GetPassGameGiftGetedStateArr() { return ReadList<int>("PassGameGiftGetedState"); }
  bool GetPassGameGiftGetedState(int level) { return LevelEntry("PassGameGiftGetedState", level) == 1; }
  // Kept in a list separate from YizeGiftGetedState, so taking one gift of a level leaves the
  // other open.
  void SetPassGameGiftGetedState(int level, bool state) { SetLevelGiftState("PassGameGiftGetedState", level, state); }
  /// Gives both gift lists one more entry when they are shorter than `level`.
  void AddZhiBaoMiZangDataItem(int level);
  void DeleteLevelGiftState();
  void DeleteEndLevelGiftState();

  // The tutorial.
  bool GetNewPlayerState() { return ReadBool("IsNewPlayer"); }
  // One way: the class offers no setter that makes the player new again.
  void SetNewPlayerToFalse() { Write("IsNewPlayer", false); }
  /// True while the step is pending.
  bool GetUIGuideState(UIGuideType step) { return ReadBool({"UIGuide", EnumName(step)}); }
  // The step's name is the key, so renaming a member of UIGuideType detaches it from the state
  // already stored. Steps go from true to false, the opposite of IsUIGuideEnd, which goes to true
  // when the tutorial is over.
  void SetUIGuideToFalse(UIGuideType step) { Write({"UIGuide", EnumName(step)}, false); }
  bool GetIsUIGuideEnd() { return ReadBool("IsUIGuideEnd"); }
  // Independent of the single steps: it neither checks nor clears those that are still pending.
  void SetIsUIGuideEndToTrue() { Write("IsUIGuideEnd", true); }
  bool GetShowRebornGuide() { return ReadBool("ShowRebornGuide"); }
  void SetShowRebornGuide(bool state) { Write("ShowRebornGuide", state); }
  bool GetShowShowUpgradeGuide() { return ReadBool("ShowUpgradeGuide"); }
  void SetShowUpgradeGuide(bool state) { Write("ShowUpgradeGuide", state); }
  bool GetPlayBreathingEffectState() { return ParsedBool("PlayBreathingEffect"); }
  void SetPlayBreathingEffectState(bool state) { Write("PlayBreathingEffect", state); }
  bool GetPlayFingerGuideState() { return ParsedBool("PlayFingerGuide"); }
  void SetPlayFingerGuideState(bool state) { Write("PlayFingerGuide", state); }

  // Sound. The music setters save.
  bool GetSoundState() { return ParsedBool("SoundState"); }
  // Unlike SetMusicState, this does not save.
  void SetSoundState(bool state) { Write("SoundState", state); }
  float GetSoundVolume() { return ParsedFloat("SoundVolume"); }
  // Neither limits the volume nor saves it, whereas SetMusicVolume does both. Pass a value from 0
  // to 1 and save afterwards.
  void SetSoundVolume(float volume) { Write("SoundVolume", volume); }
  bool GetMusicState() { return ParsedBool("MusicState"); }
  float GetMusicVolume() { return ParsedFloat("MusicVolume"); }
  void SetMusicState(bool state);
  // Limits the volume to 0 to 1, so 1.5 is stored as 1, and saves on each call.
  void SetMusicVolume(float volume);
  /// Turns music that is off or silent on again, and says whether it had to.
  bool EnsureMusicEnabledForPlayback(std::string_view musicName);

  // Stamina, sign-in, the egg and the wheel. Dates and ticks are those of DateTime.
  std::int64_t GetStrengthRecoverLT() { return ParsedTicks("StrengthRecoverLT"); }
  // Ticks need 64 bits: one day is 864,000,000,000 of them, far beyond an int.
  void SetStrengthRecoverLT(std::int64_t ticks) { WriteTicks("StrengthRecoverLT", ticks); }
  int GetSignInTimes() { return ReadInt("SignInTimes"); }
  void SetSignInTimes(int value) { Write("SignInTimes", value); }
  std::string GetLastSignInDate() { return ReadText("LastSignInDate"); }
  // The caller supplies the text here, while the egg and wheel dates below are stamped with the
  // present moment.
  void SetLastSignInDate(std::string_view text) { WriteText("LastSignInDate", text); }
  std::string GetLastActivityNoticeDate() { return ReadText("LastActivityNoticeDate"); }
  void SetLastActivityNoticeDate(std::string_view text) { WriteText("LastActivityNoticeDate", text); }
  std::string GetLastSmashDate() { return ReadText("LastSmashDate"); }
  // Takes no argument, so call it at the moment of the event itself; the date can't be set
  // afterwards through this setter.
  void SetLastSmashDate() { WriteNow("LastSmashDate"); }
  std::int64_t GetLastSmashRecoverLT() { return ParsedTicks("SmashRecoverTick"); }
  void SetLastSmashRecoverLT(std::int64_t ticks) { WriteTicks("SmashRecoverTick", ticks); }
  int GetUseSmashTime() { return ParsedInt("UseSmashTime"); }
  // The date, the recovery tick and this count are three separate keys. Setting one never resets
  // the others, so a daily reset has to write each that it needs.
  void SetUseSmashTime(int value) { Write("UseSmashTime", value); }
  std::string GetLastTurnplateDate() { return ReadText("LastTurnplateDate"); }
  void SetLastTurnplateDate() { WriteNow("LastTurnplateDate"); }
  std::int64_t GetLastTurnplateRecoverLT() { return ParsedTicks("TurnplateRecoverTick"); }
  // Has its own key beside the egg's SmashRecoverTick, so the two recoveries run independently.
  void SetLastTurnplateRecoverLT(std::int64_t ticks) { WriteTicks("TurnplateRecoverTick", ticks); }
  int GetUseTurnplateTime() { return ParsedInt("UseTurnplateTime"); }
  void SetUseTurnplateTime(int value) { Write("UseTurnplateTime", value); }
  float GetHuaFeiAmount() { return ParsedFloat("HuaFeiAmount"); }
  void SetHuaFeiAmount(float amount) { Write("HuaFeiAmount", amount); }
  float GetHistoricHuaFeiAmount() { return ParsedFloat("HistoricHuaFeiAmount"); }
  // Not derived from HuaFeiAmount: whoever adds to the one has to add to the other as well.
  void SetHistoricHuaFeiAmount(float amount) { Write("HistoricHuaFeiAmount", amount); }
  std::string GetPhoneNumber() { return ReadText("PhoneNumber"); }
  void SetPhoneNumber(std::string_view text) { WriteText("PhoneNumber", text); }

  // Offers.
  int GetForeverDoubleCoin() { return ParsedInt("ForeverDoubleCoin"); }
  // Memory only, but it also has the ProfileShop service refresh its display, after the write so
  // that the new value is shown.
  void SetForeverDoubleCoin(int value);
  std::vector<int> GetHuiKuiBigGiftState() { return ReadList<int>("HuiKuiBigGiftState"); }
  /// Adds a gift to those taken.
  void SetHuiKuiBigGiftState(int giftId);
  // Looks for the id itself in the list, not for a position: with 2 and 5 stored, 5 is true and 1
  // is false.
  bool CheckHasGetedHuiKuiBigGiftState(int giftId);
  bool GetHuiKuiMiniGiftState() { return ReadBool("HuiKuiMiniGiftState"); }
  void SetHuiKuiMiniGiftState(bool state) { Write("HuiKuiMiniGiftState", state); }
  bool GetZeranBrotherState() { return ReadBool("ZeranBrotherState"); }
  void SetZeranBrotherState(bool state) { Write("ZeranBrotherState", state); }
  bool GetOneKeyToFullLevelGetedState() { return ReadBool("OneKeyToFullLevelState"); }
  void SetOneKeyToFullLevelGetedState(bool state) { Write("OneKeyToFullLevelState", state); }
  bool GetIsGetPlayerLevelGift() { return ParsedBool("IsGetPlayerLevelGift"); }
  // Written as text, unlike the month card flags below, and parsed back by its getter.
  void SetIsGetPlayerLevelGift(bool state) { WriteBoolText("IsGetPlayerLevelGift", state); }
  bool GetIsShowedMonthCardGift() { return ParsedBool("IsShowedMonthCardGift"); }
  void SetIsShowedMonthCardGift(bool state) { Write("IsShowedMonthCardGift", state); }
  bool GetMonthCardGiftState() { return ReadBool("MonthCardGiftState"); }
  void SetMonthCardGiftState(bool state) { Write("MonthCardGiftState", state); }
  bool GetMonthCardGiftAutoRenewState() { return ReadBool("MonthCardGiftAutoRenewState"); }
  void SetMonthCardGiftAutoRenewState(bool state) { Write("MonthCardGiftAutoRenewState", state); }
  bool GetMonthCardGiftRewardsState() { return ReadBool("MonthCardGiftRewardsState"); }
  void SetMonthCardGiftRewardsState(bool state) { Write("MonthCardGiftRewardsState", state); }
  int GetBuyMonthCardDate() { return ReadInt("BuyMonthCardDate"); }
  // A plain number, whereas the sign-in, egg and wheel dates are texts, so the two kinds can't be
  // compared directly.
  void SetBuyMonthCardDate(int value) { Write("BuyMonthCardDate", value); }
  bool GetRemoveAds() { return ParsedBool("RemoveAds"); }
  void SetRemoveAds(bool state) { Write("RemoveAds", state); }
  bool GetCTypeBagState() { return ParsedBool("CTypeBagState"); }
  void SetCTypeBagState(bool state) { Write("CTypeBagState", state); }
  PayType GetCommonGiftType();
  // Stores the member's name, which GetCommonGiftType turns back into a PayType. Reordering the
  // enum is therefore harmless to old profiles, but renaming a member is not.
  void SetCommonGiftType(PayType type) { WriteText({"CommonGift", "GiftType"}, EnumName(type)); }
  bool GetCommonGiftIsBuy() { return ReadBool({"CommonGift", "IsBuy"}); }
  void SetCommonGiftIsBuy(bool state) { Write({"CommonGift", "IsBuy"}, state); }

  // What the host has set. The three types are stored as member names.
  std::string GetPlatformType() { return ReadText("PlatformType"); }
  // The text is stored unchecked, so pass the exact name of a member.
  void SetPlatformType(std::string_view text) { WriteText("PlatformType", text); }
  std::string GetChannelType() { return ReadText("ChannelType"); }
  void SetChannelType(std::string_view text) { WriteText("ChannelType", text); }
  std::string GetPayVersionType() { return ReadText("PayVersionType"); }
  void SetPayVersionType(std::string_view text) { WriteText("PayVersionType", text); }
  bool GetPayVersionEnable() { return ReadBool("PayVersionEnable"); }
  void SetPayVersionEnable(bool state) { Write("PayVersionEnable", state); }
  bool GetIsATypeBagState() { return ParsedBool("IsATypeBag"); }
  void SetIsATypeBagState(bool state) { Write("IsATypeBag", state); }
  bool GetIsBTypeBagState() { return ParsedBool("IsBTypeBag"); }
  void SetIsBTypeBagState(bool state) { Write("IsBTypeBag", state); }
  bool GetIsCTypeBagState() { return ParsedBool("IsCTypeBag"); }
  // The key is "IsCTypeBag", not the "CTypeBagState" of SetCTypeBagState. The two flags are
  // separate, and setting one leaves the other as it was.
  void SetIsCTypeBagState(bool state) { Write("IsCTypeBag", state); }

  // Achievements, an entry for each chain. An index outside a list is logged, reads as 0 and changes nothing.
  std::vector<int> GetAchievementIds() { return ReadList<int>({"Achievement", "Ids"}); }
  void SetAchievementIds(const std::vector<int>& values);
  // Reads the whole list to return one entry. A loop over all chains does better to fetch the list
  // once.
  int GetAchievementIds(int index) { return EntryAt(GetAchievementIds(), index); }
  void SetAchievementIds(int index, int value) {
    // The setter's name is overloaded; the form that takes a list is chosen because it alone fits
    // the type of the `store` parameter.
    SetEntryAt(GetAchievementIds(), index, value, &PlayerData::SetAchievementIds);
  }
  std::vector<float> GetAchievementCurrentNum() { return ReadList<float>({"Achievement", "CurrentNum"}); }
  void SetAchievementCurrentNum(const std::vector<float>& values) { WriteList({"Achievement", "CurrentNum"}, values); }
  float GetAchievementCurrentNum(int index) { return EntryAt(GetAchievementCurrentNum(), index); }
  // The value has to be a float like the entries, since SetEntryAt deduces one type from both; an
  // int parameter here would not compile.
  void SetAchievementCurrentNum(int index, float value) {
    SetEntryAt(GetAchievementCurrentNum(), index, value, &PlayerData::SetAchievementCurrentNum);
  }
  std::vector<int> GetAchievementState() { return ReadList<int>({"Achievement", "State"}); }
  // The lists under Achievement share their index, so a chain added to one needs an entry in the
  // others too.
  void SetAchievementState(const std::vector<int>& values) { WriteList({"Achievement", "State"}, values); }
  int GetAchievementState(int index) { return EntryAt(GetAchievementState(), index); }
  void SetAchievementState(int index, int value) {
    SetEntryAt(GetAchievementState(), index, value, &PlayerData::SetAchievementState);
  }
  std::vector<int> GetAchievementAreadyIsGet() { return ReadList<int>({"Achievement", "AlreadyIsGet"}); }
  void SetAchievementAreadyIsGet(const std::vector<int>& values);
  int GetAchievementAreadyIsGet(int index) { return EntryAt(GetAchievementAreadyIsGet(), index); }
  // Can't lengthen the list: an index equal to its size is refused, so new entries have to go in
  // through the list form.
  void SetAchievementAreadyIsGet(int index, int value) {
    SetEntryAt(GetAchievementAreadyIsGet(), index, value, &PlayerData::SetAchievementAreadyIsGet);
  }

  // Daily missions.
  std::vector<int> GetDailyMissionCurNum() { return ReadList<int>({"DailyMission", "CurNum"}); }
  // Replaces the progress of all missions; the form with an index ends here as well.
  void SetDailyMissionCurNum(const std::vector<int>& values);
  int GetDailyMissionCurNum(int index) { return EntryAt(GetDailyMissionCurNum(), index); }
  void SetDailyMissionCurNum(int index, int value) {
    SetEntryAt(GetDailyMissionCurNum(), index, value, &PlayerData::SetDailyMissionCurNum);
  }
  std::vector<int> GetDailyMissionState() { return ReadList<int>({"DailyMission", "State"}); }
  void SetDailyMissionState(const std::vector<int>& values);
  int GetDailyMissionState(int index) { return EntryAt(GetDailyMissionState(), index); }
  // Stores through the list setter, so whatever that does besides storing happens for a single
  // entry too.
  void SetDailyMissionState(int index, int value) {
    SetEntryAt(GetDailyMissionState(), index, value, &PlayerData::SetDailyMissionState);
  }
  std::string GetDailyMissionDateTime() { return ReadText({"DailyMission", "DateTime"}); }
  // Kept apart from the mission lists: a new date does not reset them, so the caller writes the
  // fresh lists as well.
  void SetDailyMissionDateTime(std::string_view text) { WriteText({"DailyMission", "DateTime"}, text); }
  std::vector<int> GetDailMissionCurMissionId() { return ReadList<int>({"DailyMission", "CurMissionId"}); }
  void SetDailyMissionCurMissionId(const std::vector<int>& values) {
    WriteList({"DailyMission", "CurMissionId"}, values);
  }

  // The activity centre.
  bool GetLuckyNumbersOneState() { return ReadBool({"LuckyNumbersActivity", "NumberOneState"}); }
  void SetLuckyNumbersOneState(bool state) { Write({"LuckyNumbersActivity", "NumberOneState"}, state); }
  bool GetLuckyNumbersSixState() { return ReadBool({"LuckyNumbersActivity", "NumberSixState"}); }
  void SetLuckyNumbersSixState(bool state) { Write({"LuckyNumbersActivity", "NumberSixState"}, state); }
  bool GetLuckyNumbersEightState() { return ReadBool({"LuckyNumbersActivity", "NumberEightState"}); }
  void SetLuckyNumbersEightState(bool state) { Write({"LuckyNumbersActivity", "NumberEightState"}, state); }
  bool GetLuckyNumbersOneSixEightState() { return ReadBool({"LuckyNumbersActivity", "NumberOneSixEightState"}); }
  // A flag of its own, not worked out from the other three: setting those leaves this one false
  // until it is written.
  void SetLuckyNumbersOneSixEightState(bool state) { Write({"LuckyNumbersActivity", "NumberOneSixEightState"}, state); }
  int GetGamePlayingActivityStage() { return ReadInt({"GamePlayingActivity", "Stage"}); }
  // The stage, the score and the flags of this activity are separate entries, so moving to a new
  // stage leaves the old score in place unless the caller writes it too.
  void SetGamePlayingActivityStage(int value) { Write({"GamePlayingActivity", "Stage"}, value); }
  bool GetGamePlayingActivityAchievie() { return ReadBool({"GamePlayingActivity", "Achievie"}); }
  void SetGamePlayingActivityAchievie(bool state) { Write({"GamePlayingActivity", "Achievie"}, state); }
  bool GetGamePlayingActivityAllAchievie() { return ReadBool({"GamePlayingActivity", "AllAchievie"}); }
  void SetGamePlayingActivityAllAchievie(bool state) { Write({"GamePlayingActivity", "AllAchievie"}, state); }
  int GetGamePlayingActivityScore() { return ReadInt({"GamePlayingActivity", "Score"}); }
  void SetGamePlayingActivityScore(int value) { Write({"GamePlayingActivity", "Score"}, value); }
  bool GetGamePlayingActivityInit() { return ReadBool({"GamePlayingActivity", "Init"}); }
  void SetGamePlayingActivityInit(bool state) { Write({"GamePlayingActivity", "Init"}, state); }
  bool GetClearanceRedInit() { return ReadBool({"ClearanceRedPaper", "IsInit"}); }
  // Marks the lists below as filled. It fills nothing itself, so write the lists before setting
  // it.
  void SetClearanceRedInit(bool state) { Write({"ClearanceRedPaper", "IsInit"}, state); }
  std::vector<int> GetClearanceRedIds() { return ReadList<int>({"ClearanceRedPaper", "Ids"}); }
  void SetClearanceRedIds(const std::vector<int>& values) { WriteList({"ClearanceRedPaper", "Ids"}, values); }
  std::vector<int> GetClearanceRedState() { return ReadList<int>({"ClearanceRedPaper", "State"}); }
  void SetClearanceRedState(const std::vector<int>& values) { WriteList({"ClearanceRedPaper", "State"}, values); }
  int GetClearanceRedState(int index);
  void SetClearanceRedState(int index, int value);
  std::vector<int> GetClearanceRedAlreadyIsGet() { return ReadList<int>({"ClearanceRedPaper", "AlreadyIsGet"}); }
  void SetClearanceRedAlreadyIsGet(const std::vector<int>& values) {
    // Replaces the whole list under its own key; Ids and State keep their lengths, so the caller
    // keeps the three in step.
    WriteList({"ClearanceRedPaper", "AlreadyIsGet"}, values);
  }
  int GetClearanceRedAlreadyIsGet(int index);
  void SetClearanceRedAlreadyIsGet(int index, int value);

 private:
  static ItemType ItemNamed(std::string_view name);
  // Null for a type without an event, so check the result unless the type is known to have one.
  PlayerDataChangeHandler<int>* ChangeEventOf(ItemType type);
  /// The same as `GiveBackLentModel`, in memory only; says whether a hero was lent.
  bool SelectOwnModelAgain();
  /// The owned hero of the hero's type as it is now, or the hero itself when none of its type is owned.
  int OwnedModelOfType(int modelId);

  int LevelEntry(ProfileKey list, int level);
  // One body serves the several lists kept by level; `list` is the key that tells them apart.
  void SetLevelEntry(ProfileKey list, int level, int value);
  // Works on the entry of the level selected at the time of the call, and adds to it instead of
  // replacing it.
  void AddToSelectedLevel(ProfileKey list, int amount);
  // The gift getters test for exactly 1, so a taken gift has to be stored as 1.
  void SetLevelGiftState(ProfileKey list, int level, bool state);

  static bool CheckIndex(int index, std::size_t size);

  // Returns a copy on purpose: callers pass a temporary list that is gone after the call, so a
  // reference into it would dangle. With three entries, index 2 gives the last one and index 3
  // gives T{}, which is 0.
  template <typename T>
  static T EntryAt(const std::vector<T>& values, int index) {
    return CheckIndex(index, values.size()) ? values[index] : T{};
  }

  // Changes its own copy of the list and hands all of it to `store`: with 5, 7, 9, index 1 and
  // value 8, the setter gets 5, 8, 9. The copy is needed because the stored list can't be edited
  // in place.
  template <typename T>
  void SetEntryAt(std::vector<T> values, int index, T value, void (PlayerData::*store)(const std::vector<T>&)) {
    // Checked before the write, so a bad index neither touches memory outside the list nor calls
    // the setter.
    if (!CheckIndex(index, values.size())) return;
    values[index] = value;
    (this->*store)(values);
  }
};

}  // namespace Marbeck::ScriptsData

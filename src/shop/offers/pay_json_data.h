/*
 * Keeps one JSON document of offer settings in memory and wraps its string keys in typed getters
 * and setters. An offer argument becomes an OfferName, which the inline methods pass on, with a
 * fixed field name, to a private reader or to SetProperty. Screens such as PayUIConfigurator read
 * through the shared instance, so a changed value shows the next time they are filled.
 * Construction loads a document, and a change lasts beyond the session only once SaveData has been
 * called.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/tools/singleton_base.h"
#include "platform/core/json.h"
#include "platform/core/math.h"

namespace Marbeck::ScriptsData {

/// An offer's key in the configuration, given as a PayType or as its name.
struct OfferName {
  // Implicit, so a caller can write GetGiftID(PayType::MultiCoin) without naming OfferName. The
  // key is whatever EnumName returns, so that text has to match the one used in the stored
  // documents.
  OfferName(PayType type) : text(EnumName(type)) {}
  // Needed beside the std::string constructor: a literal would otherwise take two user-defined
  // conversions, first to std::string and then to OfferName, and an implicit call allows only one.
  // The pointer must not be null, because a std::string can't be built from that.
  OfferName(const char* name) : text(name) {}
  OfferName(std::string name) : text(std::move(name)) {}

  std::string text;
};

/// The offers of the current edition: which are on, what they hold and cost, and how they are presented.
class PayJsonData : public SingletonBase<PayJsonData> {
 public:
  // Loading happens in the constructor body, after the members exist, so the first caller of the
  // shared instance needs no separate load step before using a getter.
  PayJsonData() { RefreshJsonData(); }

  /// Loads an edition's document from its local copy, which is made from the shipped one on first use.
  void InitData(std::string_view fileName);
  /// Loads the edition stored in the profile.
  void RefreshJsonData();
  /// Setters change memory only; this keeps their changes.
  void SaveData();

  static bool IsValidJsonData(std::string_view text);
  /// Patches the stored document of the edition that the update names; it takes effect when that is next loaded.
  void UpdateJsonData(std::string_view text);

  // What the local copy lacks comes from the shipped document, or else reads as the empty text.
  Json GetProperty(std::string_view key);
  Json GetProperty(OfferName offer, std::string_view field);
  void SetProperty(std::string_view key, Json value);
  // The typed setters for a single offer end here, directly or through a private helper. For
  // example, SetGiftShowTimes(PayType::MultiCoin, 3) arrives as that offer's key, the field
  // "ShowTimes" and the value 3.
  void SetProperty(OfferName offer, std::string_view field, Json value);

  // Decides where buy labels come from: when it is off, PayUIConfigurator takes the label from
  // PayData and looks at neither the host's text nor the offer's ButtonText.
  bool GetIsJsonCtrlBt() { return Switch("JsonCtrlBt"); }
  void SetIsJsonCtrlBt(bool state) { SetProperty("JsonCtrlBt", state); }
  bool GetBtNeedShowCost() { return Switch("BtNeedShowCost"); }
  void SetBtNeedShowCost(bool state) { SetProperty("BtNeedShowCost", state); }
  // When it is on, PayUIConfig puts the buy label, in double quotes, in front of the first hint.
  bool GetHintTextDependOnBt() { return Switch("HintTextDependOnBt"); }
  void SetHintTextDependOnBt(bool state) { SetProperty("HintTextDependOnBt", state); }
  int GetFreeRebornTimes();
  void SetFreeRebornTimes(int times) { SetProperty("FreeRebornTimes", times); }

  // When an offer is made.
  bool GetIsActivedState(OfferName offer) { return Bool(offer, "Active"); }
  // Writes the one flag and leaves the offer's other fields alone, so an offer that is switched
  // off and on again still has its settings.
  void SetIsActivedState(OfferName offer, bool state) { SetProperty(offer, "Active", state); }
  bool GetIsAsReplenishGift(OfferName offer) { return Bool(offer, "AsReplenishGift"); }
  void SetIsAsReplenishGift(OfferName offer, bool state) { SetProperty(offer, "AsReplenishGift", state); }
  int GetGiftID(OfferName offer) { return Int(offer, "GiftID"); }
  void SetGiftID(OfferName offer, int value) { SetProperty(offer, "GiftID", value); }
  int GetParameterA(OfferName offer) { return Int(offer, "ParameterA"); }
  void SetParameterA(OfferName offer, int value) { SetProperty(offer, "ParameterA", value); }
  bool GetLevelLimitActiveState(OfferName offer) { return Bool(offer, "LevelLimitActive"); }
  void SetLevelLimitActiveState(OfferName offer, bool state) { SetProperty(offer, "LevelLimitActive", state); }
  // Returns the stored bound whether or not LevelLimitActive is set. The flag and the bounds are
  // separate fields, so a caller has to test GetLevelLimitActiveState itself before applying them.
  int GetMinLevelToShow(OfferName offer) { return Int(offer, "MinLevelToShow"); }
  void SetMinLevelToShow(OfferName offer, int value) { SetProperty(offer, "MinLevelToShow", value); }
  int GetMaxRoleLevelToShow(OfferName offer) { return Int(offer, "MaxRoleLevelToShow"); }
  void SetMaxRoleLevelToShow(OfferName offer, int value) { SetProperty(offer, "MaxRoleLevelToShow", value); }
  bool GetDateLimitActiveState(OfferName offer) { return Bool(offer, "DateLimitActive"); }
  void SetDateLimitActiveState(OfferName offer, bool state) { SetProperty(offer, "DateLimitActive", state); }
  // Likewise independent of DateLimitActive, which the caller has to check.
  std::vector<int> GetSignInDaysToShow(OfferName offer) { return Ints(offer, "SignInDaysToShow"); }
  void SetSignInDaysToShow(OfferName offer, const std::vector<int>& values) {
    SetInts(offer, "SignInDaysToShow", values);
  }
  int GetGiftShowTimes(OfferName offer) { return Int(offer, "ShowTimes"); }
  void SetGiftShowTimes(OfferName offer, int value) { SetProperty(offer, "ShowTimes", value); }
  /// Empty for an inactive offer.
  std::vector<int> GetLevelsArrayToShow(OfferName offer);
  // Doesn't look at the Active flag, unlike the getter. A list set on an inactive offer therefore
  // reads back as empty until the offer is active. The key is "LevelToShow", without the plural of
  // the method's name.
  void SetLevelsArrayToShow(OfferName offer, const std::vector<int>& values) { SetInts(offer, "LevelToShow", values); }

  // What it holds, in the order of its entries.
  std::string GetContent(OfferName offer) { return Text(offer, "Content"); }
  void SetContent(OfferName offer, std::string_view text) { SetText(offer, "Content", text); }
  std::vector<ItemType> GetGiftItemsTypeArr(OfferName offer);
  std::vector<std::string> GetGiftItemsIconArr(OfferName offer);
  std::vector<std::string> GetGiftItemsNameArr(OfferName offer);
  std::vector<int> GetGiftItemsCountsArr(OfferName offer);

  // What it costs when it is paid with the game's own currencies.
  bool GetUsePropsState(OfferName offer);
  void SetUsePropsState(OfferName offer, bool state) { SetProperty(offer, "UseProps", state); }
  std::string GetPropsCost(OfferName offer) { return Text(offer, "PropsCost"); }
  void SetPropsCost(OfferName offer, std::string_view text) { SetText(offer, "PropsCost", text); }
  ItemType GetPropsCostType(OfferName offer);
  std::string GetPropsCostIcon(OfferName offer);
  int GetPropsCostCount(OfferName offer);

  // How it looks.
  std::string GetGiftTitle(OfferName offer) { return Text(offer, "Title"); }
  void SetGiftTitle(OfferName offer, std::string_view text) { SetText(offer, "Title", text); }
  std::string GetButtonText(OfferName offer) { return Text(offer, "ButtonText"); }
  void SetButtonText(OfferName offer, std::string_view text) { SetText(offer, "ButtonText", text); }
  // PayUIConfig hands this to its callback instead of touching a button, so each box decides how
  // to rearrange itself.
  bool GetNeedShowCancelBt(OfferName offer) { return Bool(offer, "ShowCancelBt"); }
  void SetNeedShowCancelBt(OfferName offer, bool state) { SetProperty(offer, "ShowCancelBt", state); }
  std::string GetCloseBtSprite(OfferName offer) { return Text(offer, "CloseBtSprite"); }
  void SetCloseBtSprite(OfferName offer, std::string_view text) { SetText(offer, "CloseBtSprite", text); }
  Vec3 GetCloseBtScale(OfferName offer);
  // Takes one number although the getter returns a Vec3, so a value that was read can't be passed
  // straight back.
  void SetCloseBtScale(OfferName offer, float scale) { SetProperty(offer, "CloseBtScale", scale); }
  // Becomes the size of the buy button's touch area, independently of how large the button is
  // drawn.
  Vec3 GetNowBuyOnClickArea(OfferName offer);
  void SetNowBuyOnClickArea(OfferName offer, const Vec3& size);
  // The flag and the text are separate fields, so a hint can keep its wording while hidden.
  // PayUIConfig writes the text either way and uses the flag for visibility, though it may show
  // this hint regardless when a price has to be named.
  bool GetHintText1ActiveState(OfferName offer) { return Bool(offer, "HintText1Active"); }
  void SetHintText1ActiveState(OfferName offer, bool state) { SetProperty(offer, "HintText1Active", state); }
  std::string GetHintText1(OfferName offer) { return Text(offer, "HintText1"); }
  void SetHintText1(OfferName offer, std::string_view text) { SetText(offer, "HintText1", text); }
  int GetHint1FontSize(OfferName offer) { return Int(offer, "Hint1FontSize"); }
  void SetHint1FontSize(OfferName offer, int value) { SetProperty(offer, "Hint1FontSize", value); }
  Color GetHintText1Color(OfferName offer) { return ColorOf(offer, "Hint1Color"); }
  void SetHintText1Color(OfferName offer, const Color& color) { SetColor(offer, "Hint1Color", color); }
  Color GetHintText1ShadowColor(OfferName offer) { return ColorOf(offer, "Hint1ShadowColor"); }
  void SetHintText1ShadowColor(OfferName offer, const Color& color) { SetColor(offer, "Hint1ShadowColor", color); }
  Color GetHintText1OutlineColor(OfferName offer) { return ColorOf(offer, "Hint1OutlineColor"); }
  void SetHintText1OutlineColor(OfferName offer, const Color& color) { SetColor(offer, "Hint1OutlineColor", color); }
  bool GetHintText2ActiveState(OfferName offer) { return Bool(offer, "HintText2Active"); }
  void SetHintText2ActiveState(OfferName offer, bool state) { SetProperty(offer, "HintText2Active", state); }
  std::string GetHintText2(OfferName offer) { return Text(offer, "HintText2"); }
  void SetHintText2(OfferName offer, std::string_view text) { SetText(offer, "HintText2", text); }
  int GetHint2FontSize(OfferName offer) { return Int(offer, "Hint2FontSize"); }
  void SetHint2FontSize(OfferName offer, int value) { SetProperty(offer, "Hint2FontSize", value); }
  Color GetHintText2Color(OfferName offer) { return ColorOf(offer, "Hint2Color"); }
  void SetHintText2Color(OfferName offer, const Color& color) { SetColor(offer, "Hint2Color", color); }
  Color GetHintText2ShadowColor(OfferName offer) { return ColorOf(offer, "Hint2ShadowColor"); }
  void SetHintText2ShadowColor(OfferName offer, const Color& color) { SetColor(offer, "Hint2ShadowColor", color); }
  Color GetHintText2OutlineColor(OfferName offer) { return ColorOf(offer, "Hint2OutlineColor"); }
  void SetHintText2OutlineColor(OfferName offer, const Color& color) { SetColor(offer, "Hint2OutlineColor", color); }
  // Not sufficient alone: PayUIConfig also requires ShouldShowDecorativeDescription, so for a
  // DiscountGift the text stays hidden even if this is true.
  bool GetDescText1ActiveState(OfferName offer) { return Bool(offer, "DescText1Active"); }
  void SetDescText1ActiveState(OfferName offer, bool state) { SetProperty(offer, "DescText1Active", state); }
  // The key is spelled "DesctText1" in both getter and setter, and "DesctText2" follows the same
  // pattern. Correcting the spelling in one place would make reads miss what was written,
  // including texts in documents already stored.
  std::string GetDescText1(OfferName offer) { return Text(offer, "DesctText1"); }
  void SetDescText1(OfferName offer, std::string_view text) { SetText(offer, "DesctText1", text); }
  bool GetDescText2ActiveState(OfferName offer) { return Bool(offer, "DescText2Active"); }
  void SetDescText2ActiveState(OfferName offer, bool state) { SetProperty(offer, "DescText2Active", state); }
  std::string GetDescText2(OfferName offer) { return Text(offer, "DesctText2"); }
  void SetDescText2(OfferName offer, std::string_view text) { SetText(offer, "DesctText2", text); }

 private:
  // A value that doesn't convert is logged as an error and reads as zero.
  bool Switch(std::string_view key);
  // The readers take the OfferName by reference because the public method has already converted
  // its argument, so the key text is built once per call.
  bool Bool(const OfferName& offer, std::string_view field);
  // Since a bad value reads as zero, a caller can't tell a stored 0 from one that failed to
  // convert; only the log shows the difference.
  int Int(const OfferName& offer, std::string_view field);
  std::string Text(const OfferName& offer, std::string_view field);
  std::vector<int> Ints(const OfferName& offer, std::string_view field);
  Color ColorOf(const OfferName& offer, std::string_view field);
  // Texts, integer lists and colours pass through these three helpers, whereas a bool, int or
  // float turns into Json right at the SetProperty call.
  void SetText(const OfferName& offer, std::string_view field, std::string_view text);
  void SetInts(const OfferName& offer, std::string_view field, const std::vector<int>& values);
  void SetColor(const OfferName& offer, std::string_view field, const Color& color);

  // Belongs to the one shared instance, so a value set by one caller is seen by the others, even
  // before it is saved.
  Json jsonData;
  Json originalFileJsonData;
  std::string sFilename;
};

}  // namespace Marbeck::ScriptsData

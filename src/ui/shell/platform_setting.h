#pragma once

#include <string>

#include "data/enums.h"
#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/host/host_messages.h"

namespace Marbeck::ScriptsPublic {

/// The bridge to the host: it keeps the settings that the host sends and calls the host back.
class PlatformSetting : public Component, public HostMessageReceiver, public Registered<PlatformSetting> {
 public:
  static PlatformSetting& GetOrCreate();

  void Describe(Fields& fields) override;
  /// A message that is unknown or whose text doesn't parse changes nothing.
  void OnHostMessage(const std::string& name, const std::string& text) override;

  /// `ShenHe`, `Mirtane` and `Telvoss`, which open the endless mode from the start.
  bool IsReviewEdition() const;
  /// The editions without automatic gifts, in which the switches below all read false.
  bool IsNoAotuGiftVer() const;
  bool IsATypeBag() const { return isATypeBag && !IsNoAotuGiftVer(); }
  bool IsBTypeBag() const { return isBTypeBag && !IsNoAotuGiftVer(); }
  bool IsCTypeBag() const { return isCTypeBag && !IsNoAotuGiftVer(); }
  bool PlayBreathingEffect() const { return playBreathingEffect && !IsNoAotuGiftVer(); }
  bool PlayFingerGuide() const { return playFingerGuide && !IsNoAotuGiftVer(); }
  bool IsShowedMonthCardGift() const { return isShowedMonthCardGift && !IsNoAotuGiftVer(); }
  bool MonthCardGiftAutoRenew() const { return monthCardGiftAutoRenew && !IsNoAotuGiftVer(); }
  bool IsOpenCommonGiftType() const { return isOpenCommonGiftType && !IsNoAotuGiftVer(); }

  static void ExitGame();
  static void MoreGame();
  static void AboutInfo();
  /// A JSON object; a fixed one when the host gives none.
  static std::string GetPhoneInfoJsonData();

  PlatformItemType platformType = PlatformItemType::YiDong;
  ChannelItemType channelType = ChannelItemType::SDK;
  PayVersionItemType payVersionType = PayVersionItemType::LiBaoBai;
  std::string telephoneNumber;
  std::string appName = "Zephyrun";
  std::string payButtonText;
  bool showMoreGame = false;
  bool showAboutInfo = false;
  bool isShowComplainBtn = false;
  bool isOpenActivity = false;
  bool isOpenExchangeActivity = false;
  bool isOpenSmashEgg = false;
  bool isOpenLuckyNumbersActivity = false;
  bool isOpenClearanceRedPaper = false;
  bool isOpenGamePlayingActivity = false;

  // As the host sent them, whatever the edition.
  bool isATypeBag = false;
  bool isBTypeBag = false;
  bool isCTypeBag = false;
  bool playBreathingEffect = false;
  bool playFingerGuide = false;
  bool isShowedMonthCardGift = false;
  bool monthCardGiftAutoRenew = false;
  bool isOpenCommonGiftType = false;

 private:
  void OnCreated() override;
  void Init();
};

/// False while there is no bridge yet.
inline bool IsEdition(PayVersionItemType edition) {
  const PlatformSetting* host = PlatformSetting::Instance();
  return host && host->payVersionType == edition;
}

}  // namespace Marbeck::ScriptsPublic

/*
 * Keeps one bridge to the host alive across scenes. `OnCreated` registers it and fills it from the
 * profile; from then on the host's messages overwrite those values through `ApplySettingMessage`.
 * Calls the other way go out by name through `HostActivity`.
 */
#include "ui/shell/platform_setting.h"

#include "data/profile/player_data.h"
#include "data/tools/convert_tool.h"
#include "platform/core/fields.h"
#include "platform/core/scene.h"
#include "platform/host/host_activity.h"
#include "ui/shell/setting_messages.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr const char* kObjectName = "PlatformSetting";
constexpr const char* kUnknownPhone =
    R"({"IMEI":"XXXX", "IMSI":"XXX", "MAC":"XXXX", "versionCode":"1","channelid":"6866023"})";

/// The profile may hold a member's name or its number; anything else leaves the value as it is.
template <class E>
void Restore(E& value, const std::string& stored) {
  value = ConvertTool::StringToEnum<E>(stored).value_or(value);
}

}  // namespace

PlatformSetting& PlatformSetting::GetOrCreate() {
  if (PlatformSetting* existing = Instance()) return *existing;
  return Scene::GetOrCreatePersistent<PlatformSetting>(kObjectName);
}

void PlatformSetting::Describe(Fields& fields) {
  fields("appName", appName);
}

void PlatformSetting::OnCreated() {
  // A second bridge goes before it registers or connects, so the first keeps its settings and
  // stays the one that `Instance` returns.
  if (Instance()) return Object().Destroy();
  RegisterInstance();
  Object().KeepAcrossScenes();
  Object().SetName(kObjectName);
  Init();
  // A replaced profile hasn't seen the host's message about the score activity, so the bridge
  // passes it on.
  PlayerData::Instance().ProfileReplacedEvent.Connect(this, [this] { CarryOverGamePlayingActivity(*this); });
}

void PlatformSetting::Init() {
  PlayerData& profile = PlayerData::Instance();
  // A stored value that names no member leaves the default from the header, here `YiDong`.
  Restore(platformType, profile.GetPlatformType());
  Restore(channelType, profile.GetChannelType());
  Restore(payVersionType, profile.GetPayVersionType());
  isATypeBag = profile.GetIsATypeBagState();
  isBTypeBag = profile.GetIsBTypeBagState();
  isCTypeBag = profile.GetIsCTypeBagState();
  playBreathingEffect = profile.GetPlayBreathingEffectState();
  playFingerGuide = profile.GetPlayFingerGuideState();
  telephoneNumber = "-";
  // These defaults take the same route as the host's messages, so they follow the same rules and
  // `SetCommonGift` can change the profile.
  OnHostMessage("SetCommonGift", "4");
  OnHostMessage("SetOpenCommonGiftType", "false");
}

void PlatformSetting::OnHostMessage(const std::string& name, const std::string& text) {
  ApplySettingMessage(*this, name, text);
}

bool PlatformSetting::IsReviewEdition() const {
  using enum PayVersionItemType;
  return payVersionType == ShenHe || payVersionType == Mirtane || payVersionType == Telvoss;
}

bool PlatformSetting::IsNoAotuGiftVer() const {
  // `QuorvanShenHe` has no automatic gifts either, yet it doesn't count as a review edition. The
  // edition is read at each call, so a later `SetPayVersionType` takes effect at once.
  return IsReviewEdition() || payVersionType == PayVersionItemType::QuorvanShenHe;
}

void PlatformSetting::ExitGame() {
  Service<HostActivity>().Call("OnExitGame");
}

void PlatformSetting::MoreGame() {
  Service<HostActivity>().Call("OnMoreGame");
}

void PlatformSetting::AboutInfo() {
  Service<HostActivity>().Call("OnAboutInfo");
}

std::string PlatformSetting::GetPhoneInfoJsonData() {
  return Service<HostActivity>().Call("GetPhoneInfoJsonData").value_or(kUnknownPhone);
}

}  // namespace Marbeck::ScriptsPublic

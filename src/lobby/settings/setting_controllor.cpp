#include "lobby/settings/setting_controllor.h"

#include "data/profile/player_data.h"
#include "lobby/currency/property_display_controllor.h"
#include "online/account/velmora_auth_session.h"
#include "online/cloud/velmora_user_data_client.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/online_settings.h"
#include "platform/core/log.h"
#include "platform/host/browser.h"
#include "platform/ui/slider.h"
#include "ui/audio/audio_manger.h"
#include "ui/global_const.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/ui_manager.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr Vec3 kRaisedForHostButtons{0, 20, 0};

void MusicVolumeBtDown(float volume) {
  AudioManger::Instance().SetMusicVolume(volume);
}

void SoundVolumeBtDown(float volume) {
  AudioManger::Instance().SetSoundVolume(volume);
}

void PrivacyOnClick() {
  Service<Browser>().Open(ZephyrunPublicInfo::PrivacyUrl());
}

void TermsOnClick() {
  Service<Browser>().Open(ZephyrunPublicInfo::TermsUrl());
}

Routine IESyncAndShowLobby() {
  co_await VelmoraUserDataClient::GetOrCreate().SyncServerFirst();
  Service<LobbyView>().ShowHeroes();
  ShowModule(UISceneModuleType::PropertyDisplay);
  ShowModule(UISceneModuleType::MainInterface);
  if (auto* bar = PropertyDisplayControllor::Instance()) bar->RefreshFromPlayerData();
  VelmoraPaymentClient::GetOrCreate().RefreshWalletBalanceToLocal();
}

void OnLoginSucceededAfterLogout() {
  VelmoraUserDataClient::GetOrCreate().StartRoutine(IESyncAndShowLobby());
}

}  // namespace

void SettingControllor::Init() {
  AdoptVolumes();
  OnProfileReplaced([this] { AdoptVolumes(); });
  Part<Slider>("MusicValueBar").onChanged.Connect(this, MusicVolumeBtDown);
  Part<Slider>("SoundValueBar").onChanged.Connect(this, SoundVolumeBtDown);

  CloseOnClick();
  OnSilentClick("AboutButton", PlatformSetting::AboutInfo);
  OnSilentClick("MoreGameButton", PlatformSetting::MoreGame);
  OnClick("PrivacyButton", PrivacyOnClick);
  OnClick("TermsButton", TermsOnClick);
  OnClick("LogoutButton", [this] { LogoutOnClick(); });
}

void SettingControllor::AdoptVolumes() const {
  PlayerData& profile = PlayerData::Instance();
  AudioManger::Instance().SetMusicVolume(profile.GetMusicVolume());
  AudioManger::Instance().SetSoundVolume(profile.GetSoundVolume());
  Part<Slider>("MusicValueBar").SetValue(profile.GetMusicVolume());
  Part<Slider>("SoundValueBar").SetValue(profile.GetSoundVolume());
}

void SettingControllor::Show() {
  LobbyPopupBox::Show();
  const PlatformSetting& host = PlatformSetting::GetOrCreate();
  SetShown("MoreGameButton", host.showMoreGame);
  SetShown("AboutButton", host.showAboutInfo);
  Part("ContentTran").SetLocalPosition(host.showMoreGame || host.showAboutInfo ? kRaisedForHostButtons : kZero);
  // Starting the music turns a silent volume up again.
  Part<Slider>("MusicValueBar").SetValue(PlayerData::Instance().GetMusicVolume());
}

void SettingControllor::LogoutOnClick() const {
  Log::Info("[VelmoraAuth] Logout button clicked.");
  PlayerData::Instance().SaveData();
  // The upload that the save has queued would find no session any more.
  VelmoraUserDataClient::SendFinalCopy();
  VelmoraAuthSession::Clear();
  PlayerData::Instance().SwitchToGuest();
  GlobalConst::Instance().ShowModuleType = UISceneModuleType::MainInterface;
  Object().SetActive(false);
  UIManager::Instance()->ShowAccountLogin(OnLoginSucceededAfterLogout);
}

}  // namespace Marbeck::ScriptsUI

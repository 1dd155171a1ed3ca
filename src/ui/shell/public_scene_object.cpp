/*
 * Looks after the app's dealings with the device: screen, frame rate, back key and saving. The key
 * is connected on creation, but its presses are dropped until the loading page raises
 * `IsReceiveAndroidBackKeyEvent` for a scene that is ready.
 */
#include "ui/shell/public_scene_object.h"

#include "data/profile/player_data.h"
#include "platform/core/time.h"
#include "platform/host/display.h"
#include "platform/input/input.h"
#include "ui/links/account_steps.h"
#include "ui/links/shell_links.h"
#include "ui/shell/quality_setting.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr int kFramesPerSecond = 30;

}  // namespace

void PublicSceneObject::OnCreated() {
  Service<Display>().SetFullScreen(false);
  Service<Input>().backPressed.Connect(this, &PublicSceneObject::OnBackKey);
}

void PublicSceneObject::Init() {
  Object().KeepAcrossScenes();
  Service<Display>().KeepAwake();
  QualitySetting::Init();
  Time::SetTargetFrameRate(kFramesPerSecond);
}

void PublicSceneObject::OnBackKey() {
  if (IsReceiveAndroidBackKeyEvent) AndroidBackKeyEvent.Raise();
}

void PublicSceneObject::OnAppPause(bool paused) {
  // Coming back restores the rate whichever way the pause went.
  if (!paused) return Time::SetTargetFrameRate(kFramesPerSecond);

  // Behind a checkout page the game keeps running, to see the payment arrive.
  if (Service<AccountSteps>().IsCheckoutActive()) {
    PlayerData::Instance().SaveLocalDataOnly();
  } else {
    // The rate drops only here, so behind a checkout page it stays at 30.
    Time::SetTargetFrameRate(0);
    PlayerData::Instance().SaveData();
  }
  Service<ExchangeActivityStore>().SaveData();
}

void PublicSceneObject::OnDisabled() {
  PlayerData::Instance().SaveLocalDataOnly();
}

}  // namespace Marbeck::ScriptsPublic

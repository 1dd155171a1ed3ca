/*
 * Runs the countdown when the box opens, then resumes the race and hides the box. The Android back
 * key is ignored meanwhile, for three digits of 1.5 seconds each, or 4.5 seconds.
 */
#include "race_ui/countdown/game_resume_controllor.h"

#include "platform/ui/text.h"
#include "race/flow/game_controller.h"
#include "race_ui/countdown/three_two_one.h"
#include "ui/shell/public_scene_object.h"

namespace Marbeck::ScriptsUI {

void GameResumeControllor::Show() {
  UIBoxBase::Show();
  StartRoutine(CountDown());
}

Routine GameResumeControllor::CountDown() {
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = false;
  co_await CountThreeTwoOne(Part<Text>("textCountDown"), 2, 1.2f);
  GameController::Instance()->ResumeGame();
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = true;
  Hide();
}

}  // namespace Marbeck::ScriptsUI

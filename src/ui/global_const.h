#pragma once

#include "data/enums.h"
#include "data/namespaces.h"
#include "data/tools/singleton_base.h"
#include "platform/core/math.h"

namespace Marbeck::ScriptsUI {

/// The lobby and the race. A member's name is the name of its scene.
enum class SceneType { UIScene, GameScene };

/// The state that both scenes share and that outlives them.
class GlobalConst : public SingletonBase<GlobalConst> {
 public:
  /// Seconds that a box takes to slide.
  static constexpr float PlayTime = 0.4f;
  static constexpr Vec3 ShowPos{0, 0, 0};
  static constexpr Vec3 LeftHidePos{-1000, 0, 0};
  static constexpr Vec3 RightHidePos{1000, 0, 0};
  static constexpr Vec3 TopHidePos{0, 1000, 0};
  static constexpr Vec3 BottomHidePos{0, -1000, 0};

  /// The challenge level from which the endless mode is open.
  static int UnlockWujinLevel();
  /// Whether a new player is still to be led to the first race.
  static bool StartGameGuideEnabled();
  /// The number of story levels.
  static int MaxLevel();
  static bool InLobby() { return Instance().SceneName == SceneType::UIScene; }
  static bool InRace() { return Instance().SceneName == SceneType::GameScene; }

  /// True until the first scene has booted.
  bool FirstIn = true;
  /// Today's sign-in has been taken.
  bool IsSignIn = false;
  /// What the lobby opens when it is next entered.
  UISceneModuleType ShowModuleType = UISceneModuleType::MainInterface;
  /// The scene that is loaded, or that the loading page loads next.
  SceneType SceneName = SceneType::UIScene;
  /// The scene's logic is set up.
  bool IsReady = false;
  /// The boxes that the scene starts with exist.
  bool IsUIReady = false;

 private:
  bool missingPlatformSettingWarned = false;
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include <functional>

#include "data/enums.h"
#include "data/namespaces.h"

namespace Marbeck::ScriptsGameScene {

/// The boxes that the race opens.
class RaceBoxes {
 public:
  virtual ~RaceBoxes() = default;

  /// The race's first frame: the boxes may be made now.
  virtual void Init() {}
  /// The revive box, the rank list or the result box.
  virtual void ShowModule(UISceneModuleType /*module*/) {}
  /// Prepares and shows the win or fail banner.
  virtual void ShowHint(bool /*isWin*/, std::function<void()> /*onHidden*/) {}
  /// The gift picked up on the track, with its countdown. The race is paused.
  virtual void ShowLevelGift(PayType /*offer*/, std::function<void()> /*onBought*/) {}
};

/// The tutorial's steps on the track.
class RaceTutorial {
 public:
  virtual ~RaceTutorial() = default;

  /// The race is paused; the guide resumes it.
  virtual void ShowGuide(UIGuideType /*step*/, int /*bubbleId*/) {}
};

}  // namespace Marbeck::ScriptsGameScene

#pragma once

#include <string>
#include <vector>

#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsUI {

/// Stands each hero beside its kart below this object, and shows one pair at a time.
class HeroStage : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Clones the first `modelCount` hero types, switched off, onto this object's layer.
  void Build(int modelCount);
  void ShowOnly(int index);
  /// Lets the shown pair drop onto the stage.
  void DropIn();
  /// The shown hero's next pose of two, or always the second.
  void PlayShow();
  void PlayShow2();

  ScreenCloner screens;

 private:
  /// Where the kart or the hero stands.
  struct Pose {
    void Describe(Fields& fields);
    void Apply(SceneObject& object, int index) const;

    /// By hero type; the last one serves all further types.
    std::vector<Vec3> positions{kZero};
    Vec3 rotation = kZero;
    float scale = 1;
  };

  SceneObject* CloneHero(int index);

  Pose kart_;
  Pose hero_;
  float dropHeight_ = 100;
  float dropSeconds_ = 0.3f;
  std::vector<Handle<SceneObject>> modelTranArr;
  Handle<SceneObject> shown_;
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include <string>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// The track's closed centre line: turns a distance along it and an offset to its left into a place in the world.
class RoadPathManager : public Component, public Registered<RoadPathManager> {
 public:
  void Describe(Fields& fields) override;

  /// Builds the path of the selected race and has its road and scenery made.
  void Init();
  void DestoryResource();

  Vec3 GetPointByLen(float len, float offset) const;
  Vec3 GetPointByPercent(float percent) const;
  /// Looks along the road.
  Quat GetRotationByLen(float len, float offset) const;

  /// Keeps `pathId` and the two model names as the template set them.
  bool isTest = true;
  /// Rebuilds the path at the next frame.
  bool isRefresh = false;
  int pathId = 0;
  std::string pathModelName;
  std::string sceneName;
  int wujinPathId = 1;

  /// The lap length; 0 when the road is broken.
  float pathLen = 0;
  std::vector<Vec3> smoothPointList;
  std::vector<float> pointLenInPath;

 private:
  void OnCreated() override;
  void OnEnabled() override { RegisterInstance(); }
  void OnFrame() override;

  bool ChooseSource();
  void CalPahtLen();
  void LoadPathModel(const std::string& name);
  void LoadSceneModel(const std::string& name);

  Handle<SceneObject> roadModel_;
  Handle<SceneObject> sceneModel_;
};

}  // namespace Marbeck::ScriptsGameScene

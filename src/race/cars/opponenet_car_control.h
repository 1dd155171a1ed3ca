#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

class CarMove;

/// Drives an opponent: swerves round the cars ahead, and now and then for no reason.
class OpponenetCarControl : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  /// Moves a few metres to a side that is free.
  void ChangeOffsetRand();

 private:
  void OnFixedStep() override { CheckForwadCar(); }

  Routine IERandomChangeOffset();
  void CheckForwadCar();
  Vec3 RayOrigin() const;

  /// Logs the lane decisions.
  bool isDebug_ = false;
  Handle<CarMove> carMove_;
  int checkForwarCount_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene

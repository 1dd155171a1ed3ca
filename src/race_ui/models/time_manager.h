#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// The race scene's clock, which stands still during a pause.
class TimeManager : public Component, public Registered<TimeManager> {
 public:
  float RealTotaleTime() const { return realTotaleTime_; }

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnFrame() override;

  float realTotaleTime_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene

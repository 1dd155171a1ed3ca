#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Marbeck::ScriptsUIScene {

/// The ring of bulbs around the wheel, which steps on by one at a pace that follows the spin.
class ChasingLights : public Component {
 public:
  enum class Pace { Idle, Quickening, Slackening };

  void Describe(Fields& fields) override;

  Pace pace = Pace::Idle;

 private:
  static constexpr float kIdleStepSeconds = 0.6f;

  void OnCreated() override;
  void OnEnabled() override { StartRoutine(Chase()); }
  Routine Chase();
  void PlaceBulbs() const;
  void AdjustPace();

  /// The bulbs take these in turn.
  std::vector<Color> colors_;
  int step_ = 0;
  float ShowFlashPointTime = kIdleStepSeconds;
};

}  // namespace Marbeck::ScriptsUIScene

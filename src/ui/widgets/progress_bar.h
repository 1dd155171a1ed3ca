#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

/// Fills its object's image, which is `width` by `Height` when full.
class ProgressBar : public Component {
 public:
  void Describe(Fields& fields) override;
  /// From 0 to 1.
  void SetProgress(float fraction);

  float width = 136;
  float Height = 20;
};

/// Fills its object's image to the right or upwards. Where limits are set, it resizes the image between them instead.
class ProgressBarNoMask : public Component {
 public:
  enum class ChangeType { ChangeX, ChangeY };

  void Describe(Fields& fields) override;
  /// From 0 to 1.
  void SetProgress(float fraction);

  ChangeType changeType = ChangeType::ChangeX;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
};

}  // namespace Marbeck::ScriptsUI

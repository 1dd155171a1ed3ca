#pragma once

#include <string>

#include "platform/render/visual.h"

namespace Marbeck::Platform {

/// A sprite in the world that always faces the camera, such as a pickup's glow. All of one kind are one draw.
class Billboard : public Visual {
 public:
  std::string sprite;  // empty for a soft disc
  Vec2 size{1};
  Vec3 offset = kZero;
  Color color = kWhite;
  bool additive = false;

  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;
};

}  // namespace Marbeck::Platform

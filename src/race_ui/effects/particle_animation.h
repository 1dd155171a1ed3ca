#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// Scrolls the texture of an effect's model by a fixed amount each frame.
class ParticleAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  float scrollXSpeed = 0;
  float scrollYSpeed = 0;
  /// When off, the scroll ends for good once it has gone the texture's width.
  bool isLoop = true;

 private:
  void OnLateFrame() override;
  void OnDisabled() override { Show(Vec2{0}); }
  void Show(Vec2 offset) const;

  Vec2 offset_{0};
};

}  // namespace Marbeck::ScriptsGameScene
